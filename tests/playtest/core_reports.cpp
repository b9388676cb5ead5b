// What `print` can tell from the engine's core.

#include "engine/content/json.h"
#include "playtest/object_paths.h"
#include "playtest/process_figures.h"
#include "playtest/vocabulary.h"

#include <set>

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

using Json = nlohmann::ordered_json;

// Values pass through the content's own node form first, so a report writes them by the same rules
// as content.
template <class Value>
Json JsonOf(const Value& value)
{
    return ToJsonValue(WriteValue(value));
}

Json PreferencesReport(Driver&, Words&)
{
    // An ordered object keeps the keys in the order in which the preferences are walked.
    // `HashReport` hashes this text, so that order is part of its result.
    Json report = Json::object();
    for (const auto& [key, value] : Preferences::All()) {
        report[key] = std::visit([](const auto& held) { return JsonOf(held); }, value);
    }
    return report;
}

// Calls itself for each child, so the result nests as the transforms do, and inactive objects are
// included with their flag. The arrays are moved into the result to spare a copy of the whole
// subtree at each level.
Json Branch(const Object& object)
{
    Json components = Json::array();
    for (const Component* component : object.Components()) {
        components.push_back(component->GetClass().name);
    }
    Json children = Json::array();
    for (const Transform* child : object.GetTransform().Children()) {
        children.push_back(Branch(child->GetObject()));
    }
    return {{"name", object.Name()},
            {"active", object.IsActive()},
            {"position", JsonOf(object.GetTransform().Position())},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

Json TreeReport(Driver&, Words& words)
{
    // With a path the report is that object's branch alone; without one it is an array with an
    // entry for each scene.
    if (!words.AtEnd()) {
        return Branch(ObjectAt(words.Take("the object")));
    }
    Json report = Json::array();
    for (const Ref<Scene>& scene : Scenes::All()) {
        Json roots = Json::array();
        for (const Transform* root : scene->Roots()) {
            roots.push_back(Branch(root->GetObject()));
        }
        report.push_back({{"scene", scene->Id()}, {"objects", std::move(roots)}});
    }
    return report;
}

// Takes a copy because it sorts, which leaves the caller's samples in frame order. The index is
// rounded down: of 10 samples, 99 percent gives 9 * 99 / 100 = 8, the second largest, and 100
// percent gives 9, the largest. No samples give 0.
float Percentile(std::vector<float> samples, std::size_t percent)
{
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100];
}

// The keys are also the names that the `stat` condition accepts, and it reads each value as a
// double, so a figure added here must be a number. Play time is counted in frames and not by a
// real clock: 450 frames at 90 a second are 5 seconds.
Json StatsReport(Driver& driver, Words&)
{
    const FrameCosts& costs = driver.Costs();
    return {{"frames", Time::Frame()},
            {"levels_won", driver.Score().levelsWon},
            {"deaths", driver.Score().deaths},
            {"falls", driver.Score().falls},
            {"play_s", JsonOf(static_cast<float>(driver.Score().PlayFrames()) /
                              static_cast<float>(driver.Options().framesPerSecond))},
            {"faults", driver.FaultCount()},
            {"sim_ms_p50", JsonOf(Percentile(costs.simulation, 50))},
            {"sim_ms_p99", JsonOf(Percentile(costs.simulation, 99))},
            {"frame_ms_p50", JsonOf(Percentile(costs.whole, 50))},
            {"draw_calls_max", costs.mostDrawCalls},
            {"triangles_max", costs.mostTriangles},
            {"load_ms_p50", JsonOf(Percentile(costs.loads, 50))},
            {"load_ms_max", JsonOf(Percentile(costs.loads, 100))},
            {"first_frame_s", JsonOf(costs.firstFrameAt)},
            {"rss_mb", PeakResidentMegabytes()},
            {"rss_now_mb", ResidentMegabytes()}};
}

// A base class is used whenever one of its kinds is: its fields were read and its code ran.
Json ClassesReport(Driver&, Words&)
{
    std::set<const Class*> used;
    for (const Class* type : Classes::All()) {
        // The flag tested is that of the class the climb began from, not of the base it has
        // reached, so a base is marked even when its own flag is not set.
        for (const Class* kind = type; type->used && kind; kind = kind->base) {
            used.insert(kind);
        }
    }
    // Both lists exist from the start, so an empty one still shows. The sorting needs a second
    // pass, since a base may be listed before the class that marks it.
    Json report{{"used", Json::array()}, {"unused", Json::array()}};
    for (const Class* type : Classes::All()) {
        report[used.contains(type) ? "used" : "unused"].push_back(type->name);
    }
    return report;
}

Json HashReport(Driver& driver, Words& words)
{
    // By default the library throws on text that is not valid UTF-8; with `replace` a preference
    // holding such bytes can still be hashed.
    std::string state = PreferencesReport(driver, words).dump(-1, ' ', false, Json::error_handler_t::replace);
    for (const Object* object : AllObjects()) {
        const Mat4& matrix = object->GetTransform().Matrix();
        state += fmt::format("{} {}", object->Path(), object->IsActive());
        // The raw bytes of the matrix go in, not rounded text, so a difference in the last bit of
        // one float changes the hash. The order of the objects counts as well.
        state.append(reinterpret_cast<const char*>(&matrix), sizeof matrix);
    }
    return fmt::format("{:08x}", HashText(state));
}

Condition StatIsAbove(Driver& driver, Words& words)
{
    const std::string name = words.Take("the figure");
    // The report is built once just to check the name, so an unknown figure fails when the line is
    // read. `StatsReport` takes nothing from the words, which leaves "above" next in line.
    if (!StatsReport(driver, words).contains(name) || !words.TakeIf("above")) {
        throw Failure("expected a figure that `print stats` shows, then \"above\" and a number");
    }
    return [&driver, &words, name, limit = words.TakeFloat("the limit")]() -> Finding {
        const Json value = StatsReport(driver, words)[name];
        // The limit itself is not enough: a figure of 5 is not above 5.
        return {value.get<double>() > limit, "it is " + value.dump()};
    };
}

const Conditions kConditions{{"stat", StatIsAbove}};

const Reports kReports{{"prefs", PreferencesReport},
                       {"tree", TreeReport},
                       {"stats", StatsReport},
                       {"classes", ClassesReport},
                       {"hash", HashReport}};

}  // namespace
}  // namespace nightjar::playtest
