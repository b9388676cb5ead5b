/*
 * Hands out slots and ends a life by raising its slot's generation, so that identities from before
 * no longer match.
 */
#include "engine/base/tracked.h"

#include "engine/base/type_name.h"

namespace nightjar {
namespace {

[[clang::no_destroy]] constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked()
{
    if (freeSlots.empty()) {
        identity.slot = static_cast<std::uint32_t>(Identity::generations.size());
        // Starts at 1, because generation 0 names nothing.
        Identity::generations.push_back(1);
    } else {
        identity.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    identity.generation = Identity::generations[identity.slot];
}

Tracked::~Tracked()
{
    Retire();
}

std::string Tracked::Whereabouts() const
{
    return TypeName(typeid(*this));
}

void Tracked::Retire()
{
    // The destructor retires again after an early Retire; without this check one slot would be
    // freed twice and shared by two objects.
    if (IsAlive()) {
        ++Identity::generations[identity.slot];
        freeSlots.push_back(identity.slot);
    }
}

}  // namespace nightjar
