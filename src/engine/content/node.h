#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nightjar {

/// A line of a content file.
struct SourceLine {
    std::string_view file;  // kept for the whole run by `RememberFileName`
    int line = 1;
};

std::string_view RememberFileName(std::string name);

/// One value of a content file, with the line it came from: nothing, a scalar, a list, or a map in written order.
struct Node {
    enum class Kind { None, Scalar, List, Map };

    static Node Scalar(std::string text, SourceLine where = {});
    /// A scalar that is text even if it looks like a number.
    static Node Quoted(std::string text, SourceLine where = {});
    static Node MakeList(std::vector<Node> items = {}, SourceLine where = {});
    static Node MakeMap(SourceLine where = {});

    bool IsNone() const { return kind == Kind::None; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const Node* Find(std::string_view wanted) const;
    Node* Find(std::string_view wanted);
    /// Gives a map's entry this value, in its old place or else at the end.
    Node& Set(std::string_view name, Node value);
    void Erase(std::string_view name);

    /// Lays `over` on top of this. Maps are merged entry by entry, unless `over` has a `class` or `extends`
    /// of its own; all else is replaced.
    void Merge(const Node& over);
    /// Merges two maps entry by entry, whatever they hold.
    void MergeEntries(const Node& over);

    /// The value in one line, as a message would quote it.
    std::string Spelling() const;

    /// Whether both say the same, wherever they were written.
    bool operator==(const Node& other) const
    {
        return kind == other.kind && key == other.key && text == other.text && items == other.items;
    }

    Kind kind = Kind::None;
    bool quoted = false;
    /// How many parents above the object that holds this value stands the root of the file it was written in.
    int rootDistance = 0;
    std::string key;  // of a map's entry
    std::string text;
    std::optional<int> enumerator;  // the number behind a name that an enumeration has written
    std::vector<Node> items;
    SourceLine where;
};

}  // namespace nightjar
