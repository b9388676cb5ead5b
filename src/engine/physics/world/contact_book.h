#pragma once

#include "engine/physics/world/collider_proxy.h"

namespace nightjar {

/// Two colliders that touch during a step.
struct Contact {
    /// `first` is the trigger, if there is one.
    Contact(const ColliderProxy& first, const ColliderProxy& second);

    std::uint64_t key;  // the same for a pair in every step
    Ref<Collider> first;
    Ref<Collider> second;
    Ref<RigidBody> firstBody;
    Ref<RigidBody> secondBody;

    Vec3 point;
    Vec3 normal;   // from the first to the second
    Vec3 impulse;  // on the second
    /// Near enough to go on touching, but not to begin.
    bool faint = false;
    bool asleep = false;

    float share = 0;  // of a trigger's sweep at which they met
    Vec3 overshoot;   // how far a fast trigger has gone on since

    bool IsTrigger() const { return (key & 1) != 0; }
};

/// Compares each step's contacts with those of the step before, and tells the components: first the exits, then the
/// entries, then the stays. Entries go in the order in which they happened, and otherwise older colliders go first.
class ContactBook {
public:
    /// A pair may be noted many times; its impulses add up.
    void Note(const Contact& contact) { noted.push_back(contact); }
    void Send();

private:
    void MergeNoted();

    std::vector<Contact> noted;
    std::vector<Contact> current;   // by key
    std::vector<Contact> previous;  // by key
    std::vector<const Contact*> entries;
};

}  // namespace nightjar
