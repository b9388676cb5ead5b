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
    static constexpr Step kSteps[] = {{1, 0, 1},      {0, 1, 1},       {1, 1, 1.414f}, {-1, 1, 1.414f},
                                      {2, 1, 2.236f}, {-2, 1, 2.236f}, {1, 2, 2.236f}, {-1, 2, 2.236f}};
    std::vector<float> distances(picture.pixels.size());
    std::ranges::transform(picture.pixels, distances.begin(),
                           [](PackedColor pixel) { return pixel.a > 0 ? 0 : kInfinity; });
    const int count = picture.width * picture.height;
    for (const int way : {1, -1}) {
        for (int i = way > 0 ? 0 : count - 1; i >= 0 && i < count; i += way) {
            const int x = i % picture.width;
            const int y = i / picture.width;
            for (const Step& step : kSteps) {
                const int fromX = x - step.x * way;
                const int fromY = y - step.y * way;
                if (fromX >= 0 && fromX < picture.width && fromY >= 0 && fromY < picture.height) {
                    distances[i] = std::min(distances[i], distances[fromY * picture.width + fromX] + step.length);
                }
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
                const int at = (y * kIconOversampling + sample / kIconOversampling) * large.width +
                               x * kIconOversampling + sample % kIconOversampling;
                const float cover = Clamp01(outline * kIconOversampling + 1 - distances[at]);
                sum += distances[at] == 0 ? large.pixels[at].Unpacked().WithAlpha(1) : kInk * cover;
            }
            // Clear pixels are ink too, so that filtering brings in no other colour.
            icon.At(x, y) = (sum.a > 0 ? sum / sum.a : kInk).WithAlpha(sum.a / kSamples);
        }
    }
    return icon;
}

}  // namespace nightjar
