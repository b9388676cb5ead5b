#include "foundation/random/random_picks.h"

#include <numeric>

namespace nightjar::inline Zantric {

int picks::Draw(std::span<const float> weights)
{
    if (weights.empty()) {
        return -1;
    }
    // Below 1, so that the draw cannot pass the last weight. It takes the game's stream, which keeps seeded runs alike.
    constexpr int kSteps = 1 << 24;
    const float share = static_cast<float>(Random::Range(0, kSteps)) / kSteps;

    float left = std::accumulate(weights.begin(), weights.end(), 0.0f) * share;
    for (int index = 0; const float weight : weights) {
        if (left < weight) {
            return index;
        }
        left -= weight;
        ++index;
    }
    return -1;
}

int FrameworkExtensions::GetRandom(std::span<const float> weights)
{
    return weights.empty() ? -1 : std::max(picks::Draw(weights), 0);
}

float FrameworkExtensions::GetRandomArg(std::span<const float> weights)
{
    if (weights.empty()) {
        return -1;
    }
    const int index = picks::Draw(weights);
    return index < 0 ? 0 : weights[index];
}

}  // namespace nightjar::inline Zantric
