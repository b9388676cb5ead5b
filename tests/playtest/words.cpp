/*
 * Splits a script's line into words up front and then hands them out from the left. The
 * constructor does all the splitting, so an unclosed quote fails before any word is taken. The
 * `Take` methods move `next` forward, and the typed ones convert what `Take` gives them.
 */
#include "playtest/words.h"

#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace nightjar::playtest {
namespace {

/// Removes a quoted text from the front of `line`.
std::string Unquote(std::string_view& line)
{
    std::string text;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            // Drops the closing quote as well, so the caller goes on right behind it.
            line.remove_prefix(at + 1);
            return text;
        }
        if (line[at] == '\\' && at + 1 < line.size()) {
            ++at;
            // After a backslash, "n" becomes a line break and any other character stands for
            // itself, so an escaped quote does not end the text.
            text += line[at] == 'n' ? '\n' : line[at];
        } else {
            text += line[at];
        }
    }
    throw Failure("a quote is not closed");
}

template <class Number>
Number Require(std::optional<Number> number, std::string_view what, std::string_view word)
{
    if (!number) {
        throw Failure(fmt::format("\"{}\" will not do as {}", word, what));
    }
    return *number;
}

}  // namespace

Words::Words(std::string_view line)
{
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        if (line.front() == '"') {
            words.push_back({Unquote(line), true});
        } else {
            // A bare word also ends at "#": `wait 2#pause` gives "wait" and "2", and the "#" then
            // stops the loop.
            words.push_back({std::string(line.substr(0, line.find_first_of(" \t#")))});
            line.remove_prefix(words.back().text.size());
        }
    }
}

std::string Words::Take(std::string_view what)
{
    if (AtEnd()) {
        throw Failure(fmt::format("{} is missing", what));
    }
    return words[next++].text;
}

int Words::TakeInt(std::string_view what)
{
    const std::string word = Take(what);
    return Require(ParseInt(word), what, word);
}

float Words::TakeFloat(std::string_view what)
{
    const std::string word = Take(what);
    return Require(ParseFloat(word), what, word);
}

bool Words::TakeIf(std::string_view keyword)
{
    // The test for the end comes first, as it guards the index.
    const bool matches = !AtEnd() && !NextIsQuoted() && words[next].text == keyword;
    next += matches ? 1 : 0;
    return matches;
}

void Words::ExpectEnd() const
{
    if (!AtEnd()) {
        throw Failure(fmt::format("\"{}\" is one word too many", words[next].text));
    }
}

}  // namespace nightjar::playtest
