// The shape that nearly every content file has, read in one pass over its text: block maps and lists, plain and quoted
// scalars, literal blocks and flow collections. Whatever else a file holds, or anything that might be read in two
// ways, gives up on the whole file, which libyaml then reads; so whatever this gives is what libyaml would have given.

#include "engine/content/yaml.h"

#include <cstdint>

namespace nightjar {
namespace {

/// Thrown wherever the text leaves the shape that is read here.
struct Unusual {};

bool SaysNothing(std::string_view text)
{
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Whether each character is one that a YAML file may hold, none is a line break other than '\n', and no tab, carriage
/// return or byte order mark is there.
bool PlainlyWritten(std::string_view text)
{
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        const unsigned char first = *at;
        if (first < 0x80) {
            if (first < 0x20 ? first != '\n' : first == 0x7f) {
                return false;
            }
            ++at;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        if ((first & 0xe0) == 0xc0) {
            length = 2;
            code = first & 0x1f;
        } else if ((first & 0xf0) == 0xe0) {
            length = 3;
            code = first & 0x0f;
        } else if ((first & 0xf8) == 0xf0) {
            length = 4;
            code = first & 0x07;
        } else {
            return false;
        }
        if (end - at < length) {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((at[i] & 0xc0) != 0x80) {
                return false;
            }
            code = code << 6 | (at[i] & 0x3f);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool printable = (code >= 0xa0 && code <= 0xd7ff) ||
                               (code >= 0xe000 && code <= 0xfffd && code != 0xfeff) ||
                               (code >= 0x10000 && code <= 0x10ffff);
        if (code < kLeast[length] || !printable || code == 0x2028 || code == 0x2029) {
            return false;
        }
        at += length;
    }
    return true;
}

class QuickReader final {
public:
    QuickReader(std::string_view text, std::string_view file) : text(text), file(file) {}

    Node ReadDocument()
    {
        const int indent = NextContent();
        if (indent < 0 || StartsItem()) {
            throw Unusual();
        }
        Node root = BlockMap(indent);
        if (NextContent() >= 0) {
            throw Unusual();
        }
        return root;
    }

private:
    char At(std::size_t offset = 0) const { return pos + offset < text.size() ? text[pos + offset] : '\n'; }
    bool AtEnd() const { return pos >= text.size(); }
    SourceLine Here() const { return {file, line}; }

    static bool Blank(char c) { return c == ' ' || c == '\n'; }

    /// Moves past blank lines and whole-line comments to the first character of the next line with something on it,
    /// and gives its indentation; -1 at the end. At such a character already, it stays there.
    int NextContent()
    {
        while (!AtEnd()) {
            std::size_t first = pos;
            while (first < text.size() && text[first] == ' ') {
                ++first;
            }
            if (first < text.size() && text[first] != '\n' && text[first] != '#') {
                const int indent = Column(first);
                if (indent == 0 && (text.substr(first).starts_with("---") || text.substr(first).starts_with("...") ||
                                    text[first] == '%')) {
                    throw Unusual();
                }
                pos = first;
                return indent;
            }
            SkipLine();
        }
        return -1;
    }

    int Column(std::size_t at) const
    {
        const std::size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 is 0
        return static_cast<int>(at - lineStart);
    }

    /// Each map, list and flow collection goes one deeper.
    void Deeper()
    {
        if (++depth > kDeepest) {
            throw Unusual();
        }
    }

    /// To the start of the next line.
    void SkipLine()
    {
        const std::size_t end = text.find('\n', pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++line;
    }

    /// After a value in a block: only spaces and a comment may be left on its line.
    void EndOfLine()
    {
        while (At() == ' ') {
            ++pos;
        }
        if (At() == '#' && text[pos - 1] == ' ') {
            SkipLine();
            return;
        }
        if (At() != '\n') {
            throw Unusual();
        }
        SkipLine();
    }

    bool StartsItem() const { return At() == '-' && Blank(At(1)); }

    /// A key, plain or quoted, and its colon; the cursor is then past the colon.
    std::string Key()
    {
        if (At() == '"' || At() == '\'') {
            std::string key = Quoted().text;
            if (At() != ':' || !Blank(At(1))) {
                throw Unusual();
            }
            ++pos;
            return key;
        }
        CheckPlainStart();
        const std::size_t start = pos;
        for (; At() != ':' || !Blank(At(1)); ++pos) {
            if (const char c = At(); c == '\n' || (c == '#' && text[pos - 1] == ' ')) {
                throw Unusual();
            }
        }
        const std::string_view key = text.substr(start, pos - start);
        if (key.ends_with(' ') || SaysNothing(key)) {
            throw Unusual();
        }
        ++pos;
        return std::string(key);
    }

    static void AddEntry(Node& map, std::string key, Node value, SourceLine where)
    {
        for (const Node& entry : map.items) {
            if (entry.key == key) {
                throw Unusual();  // for libyaml's reading to complain of
            }
        }
        value.key = std::move(key);
        value.where = where;
        map.items.push_back(std::move(value));
    }

    /// The entries of a map whose keys stand `indent` spaces in, from the key at the cursor.
    Node BlockMap(int indent)
    {
        Deeper();
        Node map = Node::MakeMap(Here());
        for (;;) {
            const SourceLine where = Here();
            std::string key = Key();
            AddEntry(map, std::move(key), ValueAfterKey(indent), where);
            const int next = NextContent();
            if (next < indent) {
                --depth;
                return map;
            }
            if (next > indent || StartsItem() || At() == '-') {
                throw Unusual();
            }
        }
    }

    /// What follows a key of a map `indent` spaces in, up to the start of the line after it.
    Node ValueAfterKey(int indent)
    {
        while (At() == ' ') {
            ++pos;
        }
        if (At() == '\n' || (At() == '#' && text[pos - 1] == ' ')) {
            SkipLine();
            const std::size_t lineStart = pos;
            const int lineBefore = line;
            const int next = NextContent();
            if (next > indent) {
                return StartsItem() ? BlockList(next) : BlockMap(next);
            }
            if (next == indent && StartsItem()) {
                return BlockList(next);
            }
            // Nothing: the next entry is read from its line's start.
            pos = lineStart;
            line = lineBefore;
            return Node{.where = Here()};
        }
        if (At() == '|') {
            return Literal(indent);
        }
        Node value = InlineValue();
        EndOfLine();
        CheckNoContinuation(indent);
        return value;
    }

    /// A plain scalar, a quoted one or a flow collection that begins at the cursor, in a block.
    Node InlineValue()
    {
        const char c = At();
        if (c == '[' || c == '{') {
            return Flow();
        }
        if (c == '\'' || c == '"') {
            Node value = Quoted();
            return value;
        }
        return BlockPlain();
    }

    /// A plain scalar over the rest of the line, before a comment.
    Node BlockPlain()
    {
        const SourceLine where = Here();
        const std::size_t start = pos;
        const std::size_t end = PlainEnd([this](char c) {
            if (c == ':' && Blank(At(1))) {
                throw Unusual();
            }
            return c == '\n' || (c == '#' && text[pos - 1] == ' ');
        });
        pos = end;
        return Scalar(text.substr(start, end - start), where);
    }

    /// Passes over a plain scalar's letters from the cursor until `ends` says that a character ends it, and leaves the
    /// cursor there; `ends` throws at what is left to the full parser. Returns where its last letter ends, as the
    /// blanks after it are not part of it.
    template <typename Ends>
    std::size_t PlainEnd(const Ends& ends)
    {
        CheckPlainStart();
        std::size_t end = pos;
        for (; !ends(At()); ++pos) {
            if (At() != ' ') {
                end = pos + 1;
            }
        }
        return end;
    }

    void CheckPlainStart() const
    {
        const char c = At();
        if (Blank(c) || c == '#' || c == ',' || c == '[' || c == ']' || c == '{' || c == '}' || c == '&' || c == '*' ||
            c == '!' || c == '|' || c == '>' || c == '%' || c == '@' || c == '`' || c == '?' || c == ':' || c == '\'' ||
            c == '"' || (c == '-' && Blank(At(1)))) {
            throw Unusual();
        }
    }

    static Node Scalar(std::string_view value, SourceLine where)
    {
        return SaysNothing(value) ? Node{.where = where} : Node::Scalar(std::string(value), where);
    }

    /// A plain scalar on one line would run on into a line indented further, which this does not read.
    void CheckNoContinuation(int indent)
    {
        const std::size_t lineStart = pos;
        const int lineBefore = line;
        if (NextContent() > indent) {
            throw Unusual();
        }
        pos = lineStart;
        line = lineBefore;
    }

    /// The items of a list whose dashes stand `indent` spaces in, from the dash at the cursor.
    Node BlockList(int indent)
    {
        Deeper();
        Node list = Node::MakeList({}, Here());
        for (;;) {
            if (At(1) != ' ') {
                throw Unusual();
            }
            pos += 2;
            while (At() == ' ') {
                ++pos;
            }
            list.items.push_back(Item(indent));
            const int next = NextContent();
            if (next < indent || (next == indent && !StartsItem())) {
                --depth;
                return list;
            }
            if (next > indent || !StartsItem()) {
                throw Unusual();
            }
        }
    }

    /// A list's item, from its first character after the dash, up to the start of the line after it.
    Node Item(int dashIndent)
    {
        const char c = At();
        if (c == '\n' || c == '#' || c == '|' || c == '-') {
            throw Unusual();
        }
        if (c != '[' && c != '{' && c != '\'' && c != '"' && LooksLikeKey()) {
            return BlockMap(Column(pos));
        }
        Node value = InlineValue();
        EndOfLine();
        CheckNoContinuation(dashIndent);
        return value;
    }

    /// Whether the rest of the line begins a map's entry: a colon before a blank, ahead of any comment.
    bool LooksLikeKey() const
    {
        for (std::size_t at = pos; at < text.size() && text[at] != '\n'; ++at) {
            if (text[at] == '#' && text[at - 1] == ' ') {
                return false;
            }
            if (text[at] == ':' && (at + 1 == text.size() || Blank(text[at + 1]))) {
                return true;
            }
        }
        return false;
    }

    /// A literal block, `|` or `|-`, of a key in a map `indent` spaces in.
    Node Literal(int indent)
    {
        ++pos;
        const bool strip = At() == '-';
        if (strip) {
            ++pos;
        }
        while (At() == ' ') {
            ++pos;
        }
        if (At() != '\n' || AtEnd()) {
            throw Unusual();
        }
        SkipLine();
        std::string value;
        int blockIndent = -1;
        std::size_t emptyLines = 0;
        while (!AtEnd()) {
            std::size_t first = pos;
            while (first < text.size() && text[first] == ' ') {
                ++first;
            }
            const int spaces = static_cast<int>(first - pos);
            const bool empty = first >= text.size() || text[first] == '\n';
            if (blockIndent < 0) {
                if (empty || spaces <= indent) {
                    throw Unusual();  // an empty block, or one that begins with empty lines
                }
                blockIndent = spaces;
            }
            if (empty) {
                if (spaces > blockIndent) {
                    throw Unusual();
                }
                ++emptyLines;
                SkipLine();
                continue;
            }
            if (spaces < blockIndent) {
                break;
            }
            value.append(emptyLines, '\n');
            emptyLines = 0;
            const std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) {
                throw Unusual();
            }
            value.append(text.substr(pos + blockIndent, end - pos - blockIndent)).push_back('\n');
            pos = end + 1;
            ++line;
        }
        if (strip) {
            value.pop_back();
        }
        return Node::Quoted(std::move(value));
    }

    /// A quoted scalar on one line.
    Node Quoted()
    {
        const SourceLine where = Here();
        const char quote = At();
        ++pos;
        std::string value;
        for (;;) {
            const char c = At();
            if (c == '\n') {
                throw Unusual();
            }
            ++pos;
            if (c == quote) {
                if (quote == '\'' && At() == '\'') {
                    value.push_back('\'');
                    ++pos;
                    continue;
                }
                break;
            }
            if (quote == '"' && c == '\\') {
                const char escaped = At();
                ++pos;
                switch (escaped) {
                case '\\':
                case '"':
                case '/':
                    value.push_back(escaped);
                    break;
                case 'n':
                    value.push_back('\n');
                    break;
                case 't':
                    value.push_back('\t');
                    break;
                default:
                    throw Unusual();
                }
                continue;
            }
            value.push_back(c);
        }
        return Node::Quoted(std::move(value), where);
    }

    /// Spaces, line breaks and comments between the parts of a flow collection.
    void FlowSpace()
    {
        for (;;) {
            const char c = At();
            if (AtEnd()) {
                throw Unusual();
            }
            if (c == ' ') {
                ++pos;
            } else if (c == '\n') {
                SkipLine();
            } else if (c == '#' && Blank(text[pos - 1])) {
                const std::size_t end = text.find('\n', pos);
                pos = end == std::string_view::npos ? text.size() : end;
            } else {
                return;
            }
        }
    }

    /// `[...]` or `{...}`, which may run over several lines.
    Node Flow()
    {
        Deeper();
        const SourceLine where = Here();
        const bool isMap = At() == '{';
        const char close = isMap ? '}' : ']';
        ++pos;
        Node node = isMap ? Node::MakeMap(where) : Node::MakeList({}, where);
        FlowSpace();
        if (At() == close) {
            ++pos;
            --depth;
            return node;
        }
        for (;;) {
            if (isMap) {
                const SourceLine keyWhere = Here();
                std::string key = FlowKey();
                FlowSpace();
                if (At() == ',' || At() == '}') {
                    throw Unusual();
                }
                AddEntry(node, std::move(key), FlowItem(), keyWhere);
            } else {
                node.items.push_back(FlowItem());
            }
            FlowSpace();
            if (At() == close) {
                ++pos;
                --depth;
                return node;
            }
            if (At() != ',') {
                throw Unusual();
            }
            ++pos;
            FlowSpace();
            if (At() == close || At() == ',') {
                throw Unusual();
            }
        }
    }

    /// A plain key of a flow map and its colon, which a blank must follow.
    std::string FlowKey()
    {
        const std::size_t start = pos;
        CheckPlainStart();
        for (; At() != ':'; ++pos) {
            const char c = At();
            if (c == '\n' || c == ',' || c == '[' || c == ']' || c == '{' || c == '}' || c == '#') {
                throw Unusual();
            }
        }
        std::string_view key = text.substr(start, pos - start);
        if (!Blank(At(1)) || key.ends_with(' ') || SaysNothing(key)) {
            throw Unusual();
        }
        ++pos;
        return std::string(key);
    }

    Node FlowItem()
    {
        const char c = At();
        if (c == '[' || c == '{') {
            return Flow();
        }
        if (c == '\'' || c == '"') {
            Node value = Quoted();
            while (At() == ' ') {
                ++pos;
            }
            if (At() == ':') {
                throw Unusual();
            }
            return value;
        }
        return FlowPlain();
    }

    /// A plain scalar in a flow collection, on one line.
    Node FlowPlain()
    {
        const SourceLine where = Here();
        const std::size_t start = pos;
        const std::size_t end = PlainEnd([this](char c) {
            if (c == '\n' || c == ',' || c == ']' || c == '}') {
                return true;
            }
            // A colon before a blank or a flow indicator would end it, as a key; one before anything else is part of
            // it.
            const char next = At(1);
            if (c == '[' || c == '{' || (c == '#' && text[pos - 1] == ' ') ||
                (c == ':' && (Blank(next) || next == ',' || next == '?' || next == '[' || next == ']' || next == '{' ||
                              next == '}'))) {
                throw Unusual();
            }
            return false;
        });
        if (At() == '\n') {
            // What follows on the next line must not be more of it.
            pos = end;
            const int lineBefore = line;
            const std::size_t after = pos;
            FlowSpace();
            if (At() != ',' && At() != ']' && At() != '}') {
                throw Unusual();
            }
            pos = after;
            line = lineBefore;
        }
        pos = end;
        return Scalar(text.substr(start, end - start), where);
    }

    static constexpr int kDeepest = 32;

    std::string_view text;
    std::string_view file;
    std::size_t pos = 0;
    int line = 1;
    int depth = 0;
};

}  // namespace

std::optional<Node> ReadCommonYaml(std::string_view text, std::string_view file)
{
    if (text.empty() || text.back() != '\n' || !PlainlyWritten(text)) {
        return std::nullopt;
    }
    try {
        return QuickReader(text, file).ReadDocument();
    } catch (const Unusual&) {
        return std::nullopt;
    }
}

}  // namespace nightjar
