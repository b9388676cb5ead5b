/*
 * Instantiates the template under the host, moves the copy's children up into the host and lets
 * the host take over their references. An active host hides the new model for a frame, while an
 * inactive one only rebinds its animator. Joint anchors are noted and restored by a separate pair
 * of calls, in that order.
 */
#include "units/skins/full_skin_change.h"

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

namespace {

void RebindAnimator(const SkinHost& skin)
{
    if (const Ref<Animator> animator = skin.Get<Animator>()) {
        animator->Rebind();
    }
}

/// Hides the new model for the frame in which nothing has posed it yet.
Routine RevealNextFrame(Ref<SkinHost> skin)
{
    skin->ToggleRenderers(false);
    co_await NextFrame();
    skin->ToggleRenderers(true);
    RebindAnimator(*skin);
}

}  // namespace

NIGHTJAR_CLASS(FullSkinChange);

void FullSkinChange::Describe(Type<FullSkinChange>& type)
{
    type.Field("hostTemplate", &FullSkinChange::hostTemplate).Required();
}

void FullSkinChange::ChangeSkinOf(Ref<SkinHost> skin) const
{
    const Ref<SkinHost> copy = Instantiate(hostTemplate, {.parent = skin->GetTransform()});
    Transform& holder = copy->GetTransform();
    // With pose and scale reset, the holder's space matches the host's, so parts that keep their
    // local values below do not move.
    holder.SetLocalPose({}, {});
    holder.SetLocalScale(1.0f);

    if (const Ref<CharacterSkinHost> character = copy.As<CharacterSkinHost>(); character && character->RootBone()) {
        const Transform& authored = hostTemplate.As<CharacterSkinHost>()->RootBone()->GetTransform();
        character->RootBone()->GetTransform().SetLocalPosition(authored.LocalPosition());
    }
    // Bones are found by name, and the old ones last until the frame ends: the new ones must come before them.
    for (int index = 0; holder.ChildCount() > 0; ++index) {
        // Moving a child out shortens the holder's list, so the next is again at 0; children A and
        // B land at 0 and 1.
        Transform& part = holder.Child(0);
        part.SetParent(skin->GetTransform(), Keep::Local);
        part.SetSiblingIndex(index);
    }

    skin->Copy(copy);
    if (skin->GetObject().IsActive()) {
        skin->StartRoutine(RevealNextFrame(skin));
    } else {
        RebindAnimator(*skin);
    }
}

void FullSkinChange::JointInit(Ref<SkinHost> skin)
{
    children = skin->GetAllInChildren<Joint>();
    _connectedAnchor.clear();
    _anchor.clear();
    for (const Ref<Joint>& joint : children) {
        _connectedAnchor.push_back(joint->ConnectedAnchor());
        _anchor.push_back(joint->Anchor());
    }
}

void FullSkinChange::JointFix() const
{
    // The three lists share one index, so a joint destroyed since is skipped and the later ones
    // still get their own anchors.
    for (int index = 0; index < children.Count(); ++index) {
        if (const Ref<Joint> joint = children[index]) {
            joint->SetConnectedAnchor(_connectedAnchor[index]);
            joint->SetAnchor(_anchor[index]);
        }
    }
}

}  // namespace nightjar
