#include "engine/physics/world/triggers.h"

namespace nightjar {

namespace {

constexpr float kLongestSweep = 50;  // metres; anything further is a teleport
constexpr float kBite = 0.02f;       // metres that a fast trigger stands inside what it struck

bool IsMobile(const ColliderProxy& proxy)
{
    return proxy.body || proxy.hasMoved;
}

}  // namespace

void SenseWith(ColliderProxy& trigger, const ColliderIndex& index, ContactBook& contacts)
{
    const ColliderShape& end = trigger.shape;
    ColliderShape start = end;
    start.center = std::exchange(trigger.sweptFrom, end.center).value_or(end.center);

    const Vec3 travel = end.center - start.center;
    const float distance = Length(travel);
    const bool fast = distance > end.Thickness() && distance < kLongestSweep;
    trigger.hasMoved |= distance > kTinyLength;

    Bounds reach = end.GetBounds();
    if (fast) {
        reach.Include(start.GetBounds());
    }
    index.VisitWithin(reach, trigger.touches, [&](const ColliderProxy& other) {
        const bool sameThing = trigger.body ? trigger.body == other.body : &trigger == &other;
        // A zone that is built into a wall has nothing to say of that wall.
        if (sameThing || !(IsMobile(trigger) || IsMobile(other))) {
            return;
        }
        const std::optional<float> share = fast ? FirstTouch(start, travel, other.shape) : std::nullopt;
        Contact contact(trigger, other);
        if (share > 0.0f) {
            contact.share = *share;
            contact.overshoot = travel * std::max(1 - *share - kBite / distance, 0.0f);
            contacts.Note(contact);
        } else if (Overlap(end, other.shape)) {
            contacts.Note(contact);
        }
    });
}

}  // namespace nightjar
