#pragma once

#include "engine/text/strings.h"
#include "playtest/driver.h"
#include "playtest/words.h"

#include <functional>
#include <map>

#include <nlohmann/json_fwd.hpp>

namespace nightjar::playtest {

/// The words of one kind that scripts may use. Any source file of the driver adds its own by defining one of these:
///
///     const Commands kCommands{{"press", Press}, {"release", Release}};
template <class Handler>
class Vocabulary {
public:
    using Table = std::map<std::string, Handler*>;

    Vocabulary(std::initializer_list<typename Table::value_type> entries) { All().insert(entries); }

    /// Takes the next word and looks it up. `what` is the kind's name in a failure.
    static Handler& Take(Words& words, std::string_view what)
    {
        const std::string word = words.Take(what);
        if (!All().contains(word)) {
            std::vector<std::string> known;
            for (const auto& entry : All()) {
                known.push_back(entry.first);
            }
            throw Failure(fmt::format("\"{}\" is not {}; there are: {}", word, what, Join(known, ", ")));
        }
        return *All().at(word);
    }

private:
    static Table& All()
    {
        static Table table;
        return table;
    }
};

/// One look at the game: whether a condition holds, and what was seen, for the message if that is the wrong answer.
struct Finding {
    bool holds = false;
    std::string seen;
};

using Condition = std::function<Finding()>;

// A handler takes its own arguments from the words, and throws a `Failure` to fail the line.
using Commands = Vocabulary<void(Driver&, Words&)>;
/// What follows `expect` and `until`.
using Conditions = Vocabulary<Condition(Driver&, Words&)>;
/// What follows `print`.
using Reports = Vocabulary<nlohmann::ordered_json(Driver&, Words&)>;

}  // namespace nightjar::playtest
