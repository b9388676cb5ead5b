/*
 * Lists the files of the content folders in one map by relative path, and reads them when they are
 * asked for. `Document` parses a file at the first request and keeps the result, even a failed
 * one, until `Forget`. Expanders run during that parse, so one added later does not affect a
 * document that is already held.
 */
#include "engine/content/content_files.h"

#include "engine/content/yaml.h"

#include <fstream>
#include <sstream>

namespace nightjar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEnding = ".yaml";

std::string PathOf(std::string_view id)
{
    return std::string(id).append(kEnding);
}

/// From the working directory if it lies below it, so that an editor can jump to an error.
fs::path Shortened(const fs::path& folder)
{
    std::error_code ignored;
    // From `/game`, the folder `/game/data` is shown as `data`, while `/other` would become
    // `../other` and is shown in full. On failure the result is empty and the folder is shown as
    // given.
    const fs::path relative = fs::proximate(folder, ignored);
    return relative.empty() || *relative.begin() == ".." ? folder : relative;
}

}  // namespace

ContentFiles::ContentFiles(const std::vector<fs::path>& folders, ContentErrors& errors) : errors(errors)
{
    for (const fs::path& folder : folders) {
        const fs::path shownFolder = Shortened(folder);
        std::error_code failure;
        // Advances with `increment`, as `++` would throw on an error. The first failure ends the
        // folder, and the files listed until then stay.
        for (fs::recursive_directory_iterator at(folder, failure), end; !failure && at != end; at.increment(failure)) {
            if (std::error_code ignored; at->is_regular_file(ignored)) {
                const fs::path path = at->path().lexically_relative(folder);
                // A path that occurs in two folders ends up with the file of the later one, so the
                // order of `folders` decides.
                files[path.generic_string()] = {.onDisk = at->path(), .shownAs = (shownFolder / path).generic_string()};
            }
        }
        if (failure) {
            errors.Add({RememberFileName(shownFolder.string())}, "cannot be read: " + failure.message());
        }
    }
}

void ContentFiles::Add(std::string path, std::string text)
{
    File& file = files[path];
    // Replacing a parsed file would destroy the map that callers of `Document` may still point to.
    if (file.parsed) {
        throw Fault(path + " is already loaded");
    }
    file = {.shownAs = std::move(path), .text = std::move(text)};
}

void ContentFiles::AddExpander(std::string key, Content::Expander expander)
{
    expanders.emplace_back(std::move(key), std::move(expander));
}

bool ContentFiles::Has(std::string_view id) const
{
    return files.contains(PathOf(id));
}

List<std::string> ContentFiles::IdsIn(std::string_view folder) const
{
    // The slash keeps the folder `ui` from matching `uikit/a.yaml`. An empty prefix matches all
    // paths.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    List<std::string> ids;
    // The paths are in order, so those that begin with the folder stand together from the first that does.
    for (auto at = files.lower_bound(prefix); at != files.end() && at->first.starts_with(prefix); ++at) {
        if (const std::string& path = at->first; path.ends_with(kEnding)) {
            ids.push_back(path.substr(0, path.size() - kEnding.size()));
        }
    }
    return ids;
}

std::optional<std::string> ContentFiles::ReadText(std::string_view path) const
{
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : Read(found->second);
}

const Node* ContentFiles::Document(std::string_view id)
{
    const auto found = files.find(PathOf(id));
    if (found == files.end()) {
        return nullptr;
    }
    File& file = found->second;
    // `exchange` sets the flag and returns its old state, so just the first call parses. A broken
    // file is thus not reported again at each request.
    if (!std::exchange(file.parsed, true)) {
        file.document = Parse(file);
    }
    return file.document ? &*file.document : nullptr;
}

void ContentFiles::Forget(std::string_view id)
{
    if (const auto found = files.find(PathOf(id)); found != files.end()) {
        // Pointers from `Document` dangle after this. The file itself stays listed, so `Has` still
        // finds it.
        found->second.parsed = false;
        found->second.document.reset();
    }
}

std::optional<std::string> ContentFiles::Read(const File& file)
{
    // Text that was added goes before the disk, so such a file needs no path there.
    if (file.text) {
        return file.text;
    }
    const std::ifstream stream(file.onDisk, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::optional<Node> ContentFiles::Parse(const File& file)
{
    const std::optional<std::string> text = Read(file);
    if (!text) {
        errors.Add({RememberFileName(file.shownAs)}, "cannot be read");
        return std::nullopt;
    }
    std::optional<Node> document = ParseYaml(*text, file.shownAs, errors);
    if (!document) {
        return std::nullopt;
    }
    if (!document->IsMap()) {
        errors.Add(document->where, "expected a map at the top of the file, found " + document->Spelling());
        return std::nullopt;
    }
    // Expanders run in the order they were added, and the key is looked up afresh for each, so one
    // may produce a key that a later one handles.
    for (const auto& [key, expand] : expanders) {
        if (document->Find(key)) {
            expand(*document, errors);
        }
    }
    return document;
}

}  // namespace nightjar
