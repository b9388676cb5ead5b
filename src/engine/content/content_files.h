#pragma once

#include "engine/content/content.h"

#include <filesystem>
#include <map>

namespace nightjar {

/// The files of the content folders as one tree. Each is parsed once, when it is first asked for.
class ContentFiles {
public:
    ContentFiles(const std::vector<std::filesystem::path>& folders, ContentErrors& errors);

    void Add(std::string path, std::string text);
    void AddExpander(std::string key, Content::Expander expander);

    bool Has(std::string_view id) const;
    List<std::string> IdsIn(std::string_view folder) const;
    std::optional<std::string> ReadText(std::string_view path) const;

    /// A file's top-level map, which stays where it is until it is forgotten. Null if there is none or it is broken.
    const Node* Document(std::string_view id);
    /// Drops a file's map, which is parsed again if it is asked for once more.
    void Forget(std::string_view id);
    /// The same for a file outside the content folders, read anew at each call.
    std::optional<Node> Parse(const std::filesystem::path& path) { return Parse(File{path, path.string()}); }

private:
    struct File {
        std::filesystem::path onDisk;
        std::string shownAs;
        std::optional<std::string> text;  // if it is not on disk
        bool parsed = false;
        std::optional<Node> document;
    };

    static std::optional<std::string> Read(const File& file);
    std::optional<Node> Parse(const File& file);

    ContentErrors& errors;
    std::map<std::string, File, std::less<>> files;  // by path
    std::vector<std::pair<std::string, Content::Expander>> expanders;
};

}  // namespace nightjar
