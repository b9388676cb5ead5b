/*
 * Reads frequencies from content as hertz or note names, and finds the frequency at a given share
 * of a sweep. Reading reports a bad entry and puts 440 Hz in its place, which leaves Sweep::At the
 * one point it needs at least.
 */
#include "engine/audio/synth/sweep.h"

#include "engine/math/scalar.h"

#include <cmath>

namespace nightjar {
namespace {

constexpr float kLowestHertz = 10;
constexpr float kHighestHertz = 20000;

float ReadHertz(Reader& reader, const Node& node)
{
    // Notes skip the range check below, since they run from Cb0 at about 15 Hz to B#8 at about
    // 8372 Hz.
    if (const std::optional<int> note = ParseNote(node.text)) {
        return kConcertPitch * SemitonesToRatio(static_cast<float>(*note));
    }
    float hertz = kConcertPitch;
    ReadValue(reader, node, hertz);
    if (hertz < kLowestHertz || hertz > kHighestHertz) {
        reader.Mismatch(node, "a note, or 10 to 20000 hertz");
        return kConcertPitch;
    }
    return hertz;
}

}  // namespace

std::optional<int> ParseNote(std::string_view name)
{
    // A letter's place in this text is its distance from C in semitones; the spaces stand for the
    // black keys.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G' || name.back() < '0' || name.back() > '8') {
        return std::nullopt;
    }
    const int fromA = static_cast<int>(kOctave.find(name.front())) - static_cast<int>(kOctave.find('A'));
    // For "C#3", C lies 9 below A and the octave is one below the fourth, giving -21; the sharp
    // makes it -20.
    const int natural = fromA + 12 * (name.back() - '4');
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (accidental.empty()) {
        return natural;
    }
    if (accidental == "#" || accidental == "b") {
        return natural + (accidental == "#" ? 1 : -1);
    }
    return std::nullopt;
}

float SemitonesToRatio(float semitones)
{
    return std::exp2(semitones / 12);
}

float Sweep::At(float share) const
{
    // Must not be called on an empty sweep, where size() - 1 would wrap round. With three points,
    // a share of 0.75 gives place 1.5, halfway from the second to the third; between 200 and 800
    // Hz that is 400, not 500.
    const float place = Clamp01(share) * static_cast<float>(hertz.size() - 1);
    const auto point = static_cast<std::size_t>(place);
    if (point + 1 == hertz.size()) {
        return hertz.back();
    }
    return hertz[point] * std::pow(hertz[point + 1] / hertz[point], place - static_cast<float>(point));
}

void Codec<Sweep>::Read(Reader& reader, const Node& node, Sweep& value)
{
    value.hertz.clear();
    if (!node.IsList()) {
        value.hertz.push_back(ReadHertz(reader, node));
        return;
    }
    if (node.items.empty()) {
        reader.Mismatch(node, "at least one frequency");
        value.hertz.push_back(kConcertPitch);
    }
    for (const Node& point : node.items) {
        value.hertz.push_back(ReadHertz(reader, point));
    }
}

Node Codec<Sweep>::Write(const Sweep& value)
{
    return WriteValue(value.hertz);
}

}  // namespace nightjar
