#pragma once

#include <deque>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace nightjar {

/// What the game has asked of the stand-ins, in order, for tests to look at.
class CallLog {
public:
    struct Call {
        std::string service;  // "A" or "B"
        std::string name;
        nlohmann::ordered_json arguments;  // an array
    };

    template <class... Arguments>
    void Record(std::string service, std::string name, const Arguments&... arguments)
    {
        Call call{std::move(service), std::move(name), nlohmann::ordered_json::array()};
        (AddArgument(call, arguments), ...);
        Append(std::move(call));
    }

    void Append(Call call);

    /// For a question that the game asks every frame or for every text: only its first asking is recorded.
    void RecordOnce(std::string service, std::string name, const std::string& argument = {});

    const std::deque<Call>& Calls() const { return calls; }

private:
    using Json = nlohmann::ordered_json;

    template <class Argument>
    static void AddArgument(Call& call, const Argument& argument)
    {
        call.arguments.push_back(Json(argument));
    }

    /// One that was not given is left out.
    template <class Argument>
    static void AddArgument(Call& call, const std::optional<Argument>& argument)
    {
        if (argument) {
            AddArgument(call, *argument);
        }
    }

    std::deque<Call> calls;
    std::set<std::pair<std::string, std::string>> asked;
};

}  // namespace nightjar
