/*
 * Maps an ever-growing index to a place in a list, working out each pass's order afresh instead of
 * storing it. For 3 items, index 7 is place 1 of pass 2.
 */
#include "foundation/collections/cyclic_collection.h"

#include "foundation/random/device_random.h"
#include "foundation/random/random_picks.h"

#include <numeric>

namespace nightjar::inline Zantric {
namespace {

List<int> OrderOfPass(int pass, int count, std::string_view seedName)
{
    List<int> shuffleBuffer(count);
    std::iota(shuffleBuffer.begin(), shuffleBuffer.end(), 0);
    if (pass > 0) {
        // Unsigned, so that adding the pass may wrap around without overflow.
        const std::uint32_t base = HashText(seedName) ^ static_cast<std::uint32_t>(DeviceRandom::Seed());
        FrameworkExtensions::Shuffle(shuffleBuffer, static_cast<int>(base + static_cast<std::uint32_t>(pass)));
    }
    return shuffleBuffer;
}

}  // namespace

int CycledPosition(int index, int count, std::string_view seedName)
{
    if (count == 0) {
        throw Fault("Attempt to access a collection with zero items in it.");
    }
    if (index < 0) {
        throw Fault("Attempt to access a collection with negative index.");
    }
    const int pass = index / count;
    if (pass == 0) {
        return index;
    }
    List<int> order = OrderOfPass(pass, count, seedName);
    // The previous order is read without its own swap. That is sound from three items up, where
    // swapping the first two leaves the last alone.
    if (count > 2 && order.front() == OrderOfPass(pass - 1, count, seedName).back()) {
        std::swap(order[0], order[1]);
    }
    return order[index % count];
}

}  // namespace nightjar::inline Zantric
