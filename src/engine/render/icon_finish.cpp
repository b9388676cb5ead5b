/*
 * Turns an oversampled picture into a finished icon with an ink line round its shape.
 * `DistancesFromShape` first measures how far each large pixel lies from the shape, and
 * `FinishIcon` uses that to choose between picture, ink and nothing. It then averages each square
 * of samples into one pixel, weighting colours by their cover.
 */
#include "engine/render/icon_finish.h"

namespace nightjar {
namespace {

constexpr Color kInk = Color::FromBytes(23, 26, 51);

/// For each pixel, the distance to the nearest one that shows something: two sweeps that hand distances on by single
/// steps and knight's moves, which is round to within two per cent.
std::vector<float> DistancesFromShape(const Bitmap& picture)
{
    struct Step {
        int x;
        int y;
        float length;
    };
    // Each step leads back to a pixel that the forward sweep has already visited; `way` turns them
    // round for the backward sweep.
    static constexpr Step kSteps[] = {{1, 0, 1},      {0, 1, 1},       {1, 1, 1.414f}, {-1, 1, 1.414f},
                                      {2, 1, 2.236f}, {-2, 1, 2.236f}, {1, 2, 2.236f}, {-1, 2, 2.236f}};
    std::vector<float> distances(picture.pixels.size());
    // The faintest alpha counts as shape. In an empty picture all distances stay infinite, so no
    // ink appears.
    std::ranges::transform(picture.pixels, distances.begin(),
                           [](PackedColor pixel) { return pixel.a > 0 ? 0 : kInfinity; });
    const auto relax = [&](int x, int y, int way) {
        float& distance = distances[y * picture.width + x];
        if (distance == 0) {
            return;
        }
        for (const Step& step : kSteps) {
            const int fromX = x - step.x * way;
            const int fromY = y - step.y * way;
            if (fromX >= 0 && fromX < picture.width && fromY >= 0 && fromY < picture.height) {
                distance = std::min(distance, distances[fromY * picture.width + fromX] + step.length);
            }
        }
    };
    for (const int way : {1, -1}) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                relax(way > 0 ? x : picture.width - 1 - x, way > 0 ? y : picture.height - 1 - y, way);
            }
        }
    }
    return distances;
}

}  // namespace

Bitmap FinishIcon(const Bitmap& large, float outline)
{
    constexpr int kSamples = kIconOversampling * kIconOversampling;
    const std::vector<float> distances = DistancesFromShape(large);
    Bitmap icon(large.width / kIconOversampling, large.height / kIconOversampling);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            Color sum = Color::Clear;
            for (int sample = 0; sample < kSamples; ++sample) {
                // With an oversampling of 2, sample 3 of icon pixel (3, 1) is column 7 of row 3.
                const int at = (y * kIconOversampling + sample / kIconOversampling) * large.width +
                               x * kIconOversampling + sample % kIconOversampling;
                // The extra 1 softens the rim. For an outline of 1, a distance of 2 gives full
                // ink, 2.236 about 0.76, and 3 none.
                const float cover = Clamp01(outline * kIconOversampling + 1 - distances[at]);
                // Pixels of the shape count as opaque, whatever their alpha. Ink is scaled by its
                // cover, so dividing by the summed alpha below gives back an undimmed colour.
                sum += distances[at] == 0 ? large.pixels[at].Unpacked().WithAlpha(1) : kInk * cover;
            }
            // Clear pixels are ink too, so that filtering brings in no other colour.
            icon.At(x, y) = (sum.a > 0 ? sum / sum.a : kInk).WithAlpha(sum.a / kSamples);
        }
    }
    return icon;
}

}  // namespace nightjar
