#pragma once

#include "engine/base/service.h"
#include "engine/math/rotation.h"

#include <cstdint>
#include <ranges>
#include <string_view>

namespace nightjar {

/// A stream of random numbers that depends on its seed alone, whatever the compiler or platform.
///
/// Saved games rely on seeded shuffles coming out the same, so none of these algorithms may change.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();

    /// From 0 to 1, both included.
    float Value();

    /// Both ends are included.
    float Range(float low, float high);

    /// `high` is left out, unless it equals `low`.
    int Range(int low, int high);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    template <std::ranges::random_access_range Items>
    void Shuffle(Items&& items)
    {
        const auto first = std::ranges::begin(items);
        for (int left = static_cast<int>(std::ranges::distance(items)); left > 1; --left) {
            std::ranges::iter_swap(first + (left - 1), first + Range(0, left));
        }
    }

private:
    std::uint64_t state;
};

/// The game's shared stream of random numbers. Whatever is only for show, and may be skipped on some devices, should
/// own a `RandomGenerator` instead, so that it cannot change how a seeded run plays.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    static RandomGenerator& Generator() { return Instance().generator; }
    static void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }

    static float Value() { return Generator().Value(); }
    static float Range(float low, float high) { return Generator().Range(low, high); }
    static int Range(int low, int high) { return Generator().Range(low, high); }
    static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static Quat Rotation() { return Generator().Rotation(); }

    template <std::ranges::random_access_range Items>
    static void Shuffle(Items&& items)
    {
        Generator().Shuffle(items);
    }

private:
    RandomGenerator generator;
};

/// The same number for the same text in every run and on every platform (32-bit FNV-1a).
constexpr std::uint32_t HashText(std::string_view text)
{
    std::uint32_t hash = 0x811c9dc5;
    for (const char byte : text) {
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x01000193;
    }
    return hash;
}

}  // namespace nightjar
