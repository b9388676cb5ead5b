// The words about the publisher stand-ins.

#include "engine/content/yaml.h"
#include "playtest/vocabulary.h"

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

using Json = nlohmann::ordered_json;

/// A call's name, or an event's, and as many of its first arguments as the script cares about; `*` is any one.
class CallPattern {
public:
    explicit CallPattern(std::string_view text) : words(SplitWords(text)) {}

    bool Matches(const CallLog::Call& call) const
    {
        std::vector<std::string> actual{call.name};
        for (const Json& argument : call.arguments) {
            actual.push_back(argument.is_string() ? argument.get<std::string>() : argument.dump());
        }
        return Begins(actual) || (call.name.ends_with("Event") && Begins(std::span(actual).subspan(1)));
    }

private:
    bool Begins(std::span<const std::string> actual) const
    {
        const auto fits = [](const std::string& word, const std::string& value) {
            return word == "*" || word == value;
        };
        return actual.size() >= words.size() && std::ranges::equal(words, actual.first(words.size()), fits);
    }

    std::vector<std::string> words;
};

/// `called PATTERN [then PATTERN]... [times N]`: the calls came in this order, and the whole run of them N times.
Condition WasCalled(Driver& driver, Words& words)
{
    std::vector<CallPattern> patterns;
    do {
        patterns.emplace_back(words.Take("the call"));
    } while (words.TakeIf("then"));
    const std::optional<int> times = words.TakeIf("times") ? std::optional(words.TakeInt("a count")) : std::nullopt;

    return [&driver, patterns, times]() -> Finding {
        std::size_t matched = 0;
        for (const CallLog::Call& call : driver.GetGame().GetPublishers().Log().Calls()) {
            matched += patterns[matched % patterns.size()].Matches(call) ? 1 : 0;
        }
        const int runs = static_cast<int>(matched / patterns.size());
        return {times ? runs == *times : runs > 0,
                fmt::format("it came {} times, and then {} of its calls", runs, matched % patterns.size())};
    };
}

Json Calls(Driver& driver, Words&)
{
    Json calls = Json::array();
    for (const CallLog::Call& call : driver.GetGame().GetPublishers().Log().Calls()) {
        calls.push_back({{"service", call.service}, {"name", call.name}, {"arguments", call.arguments}});
    }
    return calls;
}

/// `publisher "{language: zh}"`: changes some of the stand-ins' answers, written as in a publisher file.
void ChangeAnswers(Driver& driver, Words& words)
{
    ContentErrors errors;
    if (const std::optional<Node> values = ParseYaml(words.Take("the answers"), "the answers", errors)) {
        PublisherAnswers& answers = driver.GetGame().GetPublishers().Answers();
        Reader(errors, "").ReadFields(*values, answers);
    }
    if (errors.Any()) {
        throw Failure(errors.Lines().front());
    }
}

/// `box-event KIND INFO`
void RaiseBoxEvent(Driver& driver, Words& words)
{
    const std::optional<BoxEventKind> kind = ParseEnum<BoxEventKind>(words.Take("the kind"));
    if (!kind) {
        throw Failure("there is no such kind of box event");
    }
    driver.GetGame().GetPublishers().B().RaiseBoxEvent(*kind, words.Take("the info"));
}

const Commands kCommands{{"publisher", ChangeAnswers}, {"box-event", RaiseBoxEvent}};
const Conditions kConditions{{"called", WasCalled}};
const Reports kReports{{"calls", Calls}};

}  // namespace
}  // namespace nightjar::playtest
