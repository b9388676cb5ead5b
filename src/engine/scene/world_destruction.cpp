/*
 * Takes objects and components out of the world in stages. DestroyLater records a sentence with
 * its due time and, if there is no delay, dooms the target at once, which stops its start and
 * repeating steps. RunDestruction collects the sentences that are due and DestroyNow the roots of
 * whole scenes; both hand them to DestroyTogether, which calls the last steps, unlinks and
 * retires. The memory stays until FreeDestroyed.
 */
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace nightjar {

void World::DestroyLater(Ref<Tracked> target, float delay)
{
    if (!target) {
        return;
    }
    sentences.push_back({target, Time::Now() + std::max(delay, 0.0f)});
    // With a delay the target goes on running until its time. A negative delay counts as none.
    if (delay > 0) {
        return;
    }
    if (const Ref<Object> object = target.As<Object>()) {
        object->condemned = true;
        SpreadDoom(*object);
    } else {
        Component::Life& life = target.As<Component>()->life;
        life.condemned = true;
        life.doomed = true;
    }
}

/// Worked out afresh after a change of parent too, since a child may be taken out of a condemned object in time.
void World::SpreadDoom(Object& root)
{
    // Parents come first in this list, so a parent's flag is settled before its children read it.
    for (Object* object : ObjectsUnder(root)) {
        const Transform* parent = object->transform->parent;
        const bool doomed = object->condemned || (parent && parent->life.doomed);
        for (Component* component : object->components) {
            Component::Life& life = component->life;
            life.doomed = doomed || life.condemned;
        }
    }
}

void World::RunDestruction()
{
    // A destroy step may condemn more.
    while (true) {
        std::vector<Tracked*> due;
        // The test also does the collecting: a sentence without a living target is dropped, one
        // that is due is noted in `due` and dropped, and the rest stay. All this is over before a
        // destroy step can add a sentence.
        std::erase_if(sentences, [&](const Sentence& sentence) {
            return !sentence.target || (sentence.due <= Time::Now() && due.emplace_back(sentence.target.Get()));
        });
        if (due.empty()) {
            return;
        }
        DestroyTogether(due);
    }
}

void World::DestroyNow(std::span<Scene* const> scenes)
{
    for (Scene* scene : scenes) {
        scene->loaded = false;
    }
    // What a destroy step makes in an unloaded scene never wakes, so this ends.
    while (true) {
        // Copied out, since Bury removes each destroyed root from the scene's own list.
        std::vector<Tracked*> roots;
        for (const Scene* scene : scenes) {
            for (const Transform* root : scene->roots) {
                roots.push_back(&root->GetObject());
            }
        }
        if (roots.empty()) {
            return;
        }
        DestroyTogether(roots);
    }
}

void World::DestroyTogether(const std::vector<Tracked*>& targets)
{
    std::vector<Object*> dyingObjects;
    std::vector<Component*> dyingComponents;
    const auto condemn = [&](Component& component) {
        // Only the first raising of the flag counts, so a target listed twice, or along with its
        // parent, is destroyed once.
        if (!std::exchange(component.life.dying, true)) {
            dyingComponents.push_back(&component);
        }
    };
    for (Tracked* target : targets) {
        auto* root = dynamic_cast<Object*>(target);
        if (!root) {
            condemn(static_cast<Component&>(*target));
            continue;
        }
        for (Object* object : ObjectsUnder(*root)) {
            if (!std::exchange(object->dying, true)) {
                object->active = false;
                dyingObjects.push_back(object);
                std::ranges::for_each(object->components, [&](Component* component) { condemn(*component); });
            }
        }
    }

    // All of these are marked as dying by now, so this can disable them but not wake them.
    Reconcile(dyingComponents);
    for (const bool wakesFirst : {false, true}) {
        for (Component* component : dyingComponents) {
            // A component that never woke gets no OnDestroy; one that woke gets it even if it was
            // disabled long before.
            if (component->life.woken && component->described->wakesFirst == wakesFirst) {
                Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
            }
        }
    }

    // Comes before the retiring below, so latecomers go while the objects above them are still
    // alive.
    DestroyLatecomers(dyingObjects);
    for (Component* component : dyingComponents) {
        component->Retire();
        component->life.woken = false;
        if (!component->attachedTo->dying) {
            std::erase(component->attachedTo->components, component);
        }
    }
    for (Object* object : dyingObjects) {
        Bury(*object);
    }
    // These lists hold bare pointers, so they must let go before FreeDestroyed releases the
    // memory.
    for (StepList* list : {&physicsSteps, &frameSteps, &afterFrameSteps}) {
        std::erase_if(list->components, std::not_fn(&Component::IsAlive));
        std::erase_if(list->joining, std::not_fn(&Component::IsAlive));
    }
    NoteHierarchyChange();
}

/// Destroys what the last steps of these objects have put under them.
void World::DestroyLatecomers(const std::vector<Object*>& dyingObjects)
{
    std::vector<Tracked*> latecomers;
    for (const Object* object : dyingObjects) {
        for (const Transform* child : object->transform->children) {
            if (!child->GetObject().dying) {
                latecomers.push_back(&child->GetObject());
            }
        }
    }
    if (!latecomers.empty()) {
        // That call looks for latecomers in turn, so this goes on until a round adds none.
        DestroyTogether(latecomers);
    }
}

/// A destroyed tree keeps its shape and its place, so that a late timer can still ask where it was.
void World::Bury(Object& object)
{
    const Transform* parent = object.transform->parent;
    // Only the top of a dying tree leaves its siblings: with B under A under a living P, A is
    // taken out of P's list and B stays in A's. For a root the list is found through the scene, so
    // `scene` is cleared only afterwards.
    if (!parent || !parent->GetObject().dying) {
        SiblingsOf(*object.transform).Remove(object.transform);
    }
    // Also reaches components attached during the last steps, which DestroyTogether had not
    // collected.
    for (Component* component : object.components) {
        component->Retire();
    }
    object.scene = nullptr;
    object.Retire();
}

void World::FreeDestroyed()
{
    // An object takes all its components with it through `storage`; the loop below is for those
    // destroyed singly on a living object.
    std::erase_if(objects, [](const auto& object) { return !object->IsAlive(); });
    for (const auto& object : objects) {
        std::erase_if(object->storage, [](const auto& component) { return !component->IsAlive(); });
    }
}

}  // namespace nightjar
