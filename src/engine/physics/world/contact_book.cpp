/*
 * Turns the contacts noted during a step into enter, stay and exit calls on the components of both
 * sides. Send merges the notes into one contact for each key and compares that list with the one
 * from the step before: exits go out first, then entries, then stays. Both lists must stay sorted
 * by key, since Holds searches them by halves.
 */
#include "engine/physics/world/contact_book.h"

#include "engine/physics/collision.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace nightjar {

namespace {

struct Phase {
    void (Component::*trigger)(Collider&);
    void (Component::*collision)(const Collision&);
};

constexpr Phase kEnter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Phase kStay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Phase kExit{&Component::OnTriggerExit, &Component::OnCollisionExit};

bool Holds(const std::vector<Contact>& contacts, std::uint64_t key)
{
    return std::ranges::binary_search(contacts, key, {}, &Contact::key);
}

void Tell(Collider& collider, Ref<RigidBody> body, const Collision& collision, bool trigger, const Phase& phase)
{
    const auto tell = [&](Object& object) {
        if (!object.IsActive()) {
            return;
        }
        object.Notify("a contact", [&](Component& component) {
            if (component.IsDoomed()) {
                return;
            }
            if (trigger) {
                (component.*phase.trigger)(*collision.other);
            } else {
                (component.*phase.collision)(collision);
            }
        });
    };
    tell(collider.GetObject());
    // A collider on a child reports to its body's object as well; if both are on one object, that
    // object is told once.
    if (body && &body->GetObject() != &collider.GetObject()) {
        tell(body->GetObject());
    }
}

void TellBoth(const Contact& contact, const Phase& phase)
{
    const Collision ofFirst{contact.second, contact.secondBody, contact.point, contact.normal, contact.impulse};
    const Collision ofSecond{contact.first, contact.firstBody, contact.point, -contact.normal, -contact.impulse};
    Tell(*contact.first, contact.firstBody, ofFirst, contact.IsTrigger(), phase);
    Tell(*contact.second, contact.secondBody, ofSecond, contact.IsTrigger(), phase);
}

/// An earlier handler may have taken one of them away: a coin must not be collected twice in one step.
bool BothRemain(const Contact& contact)
{
    const auto remains = [](const Ref<Collider>& collider) {
        return collider && collider->IsRunning() && !collider->IsDoomed();
    };
    return remains(contact.first) && remains(contact.second);
}

/// A fast trigger is told while it stands where it struck, so that its handler finds what is round that spot.
void TellEntry(const Contact& contact)
{
    if (contact.overshoot == Vec3()) {
        TellBoth(contact, kEnter);
        return;
    }
    Transform& mover = contact.firstBody ? contact.firstBody->GetTransform() : contact.first->GetTransform();
    const Vec3 end = mover.LocalPosition();
    mover.Move(-contact.overshoot);
    // Read back after the move, so that the comparison below is exact. With an end of 10 and an
    // overshoot of 2, handlers see the mover at 8; it returns to 10 unless one of them has put it
    // elsewhere.
    const Vec3 spot = mover.LocalPosition();
    TellBoth(contact, kEnter);
    if (mover.LocalPosition() == spot) {
        mover.SetLocalPosition(end);
    }
}

}  // namespace

// The key is the same whichever collider comes first: solids 3 and 5 give 3 * 2^33 + 5 * 2 =
// 25769803786, and one more if the first is a trigger. A pair that turns from solid to trigger
// thus exits as one and enters as the other.
Contact::Contact(const ColliderProxy& first, const ColliderProxy& second)
    : key(std::uint64_t{std::min(first.serial, second.serial)} << 33 |
          std::uint64_t{std::max(first.serial, second.serial)} << 1 | (first.trigger ? 1 : 0)),
      first(first.collider),
      second(second.collider),
      firstBody(first.body),
      secondBody(second.body)
{}

void ContactBook::MergeNoted()
{
    std::swap(previous, current);
    current.clear();
    std::ranges::stable_sort(noted, {}, &Contact::key);
    for (const Contact& contact : noted) {
        // A faint contact can keep a touch going but cannot begin one.
        if (contact.faint && !Holds(previous, contact.key)) {
            continue;
        }
        if (current.empty() || current.back().key != contact.key) {
            current.push_back(contact);
        } else {
            // The same pair may be noted in either order, which flips the sign: 4 from (A, B) and
            // -3 from (B, A) add up to 7.
            current.back().impulse += contact.first == current.back().first ? contact.impulse : -contact.impulse;
        }
    }
    noted.clear();
}

void ContactBook::Send()
{
    MergeNoted();

    for (Contact& contact : previous) {
        if (!Holds(current, contact.key) && contact.first && contact.second) {
            // The contact is last step's, and its impulse no longer acts.
            contact.impulse = {};
            TellBoth(contact, kExit);
        }
    }

    entries.clear();
    for (const Contact& contact : current) {
        if (!Holds(previous, contact.key)) {
            entries.push_back(&contact);
        }
    }
    // Entries go out by rising share, and equal ones stay in key order.
    std::ranges::stable_sort(entries, {}, &Contact::share);
    for (const Contact* contact : entries) {
        if (BothRemain(*contact)) {
            TellEntry(*contact);
        }
    }

    for (const Contact& contact : current) {
        // A sleeping contact sends no stay, yet it remains in the list and so causes no exit.
        if (!contact.asleep && Holds(previous, contact.key) && BothRemain(contact)) {
            TellBoth(contact, kStay);
        }
    }
}

}  // namespace nightjar
