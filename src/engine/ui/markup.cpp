/*
 * Splits text into characters that carry the size and colour in force where they stand. ReadMarkup
 * offers the front of the remaining text to a stack of sizes and then to one of colours, and takes
 * a plain character if neither finds its tag there. The two stacks are independent, so size and
 * colour tags may overlap without nesting.
 */
#include "engine/ui/markup.h"

#include "engine/text/utf8.h"

#include <charconv>

namespace nightjar {
namespace {

constexpr int kLargestSize = 1000;

std::optional<float> ParseSize(std::string_view text)
{
    int size = 0;
    // On failure or overflow the size stays 0 and is rejected below. Parsing stops at the first
    // character that is no digit, so "55px" gives 55.
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size > 0 && size <= kLargestSize ? std::optional(static_cast<float>(size)) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text)
{
    return text.starts_with('#') ? Color::FromHex(text) : Color::FromHex("#" + std::string(text));
}

/// The open tags of one kind.
template <class Value>
struct Tags {
    std::optional<Value> Current() const { return open.empty() ? std::nullopt : open.back(); }

    /// Takes a tag of this kind off the front of `text`, if there is one.
    bool Take(std::string_view& text)
    {
        if (text.starts_with(closing)) {
            text.remove_prefix(closing.size());
            if (!open.empty()) {
                open.pop_back();
            }
            return true;
        }
        if (!text.starts_with(opening)) {
            return false;
        }
        // A value ends at the first of these characters. If that is not ">", as in "<size=5 5>",
        // nothing is taken and the "<" is left to be read as text.
        const std::size_t end = text.find_first_of("<> \n", opening.size());
        if (end != std::string_view::npos && text[end] != '>') {
            return false;
        }
        const std::optional<Value> value = parse(text.substr(opening.size(), end - opening.size()));
        // A senseless value repeats the current one instead of being skipped, so that its end tag
        // has something to pop. In "<size=30>a<size=x>b</size>c" the c is still 30.
        open.push_back(value ? value : Current());
        // A tag without its ">" reaches to the end of the text and is swallowed whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        return true;
    }

    std::string_view opening;
    std::string_view closing;
    std::optional<Value> (*parse)(std::string_view);
    std::vector<std::optional<Value>> open;
};

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text)
{
    Tags<float> sizes{.opening = "<size=", .closing = "</size>", .parse = ParseSize};
    Tags<Color> colors{.opening = "<color=", .closing = "</color>", .parse = ParseColor};
    std::vector<MarkedCharacter> characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        if (!sizes.Take(text) && !colors.Take(text)) {
            characters.push_back({TakeCharacter(text), sizes.Current(), colors.Current()});
        }
    }
    return characters;
}

std::string WithoutMarkup(std::string_view text)
{
    std::string plain;
    for (const MarkedCharacter& marked : ReadMarkup(text)) {
        AppendCharacter(plain, marked.character);
    }
    return plain;
}

}  // namespace nightjar
