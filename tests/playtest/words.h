#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nightjar::playtest {

/// Why a line of a script failed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the left. Double quotes make one word of several, in which a backslash escapes
/// a quote, a backslash or "n"; outside quotes `#` starts a comment. `what` names the missing word in a `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && words[next].quoted; }

    std::string Take(std::string_view what);
    int TakeInt(std::string_view what);
    float TakeFloat(std::string_view what);
    /// Takes the next word only if it is this one, without quotes.
    bool TakeIf(std::string_view keyword);
    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words;
    std::size_t next = 0;
};

}  // namespace nightjar::playtest
