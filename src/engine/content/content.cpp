/*
 * Forwards static calls to the one `Library` that the service's instance owns, so callers need no
 * pointer to it, but the instance must exist before they call. `LoadAs` throws a `Fault` if it
 * finds nothing that fits, whereas `ReadOverridden` records a missing definition among the content
 * errors and leaves the asset as it is.
 */
#include "engine/content/content.h"

#include "engine/content/content_check.h"
#include "engine/content/library.h"

#include <fmt/format.h>

namespace nightjar {

Content::Content(const std::vector<std::filesystem::path>& folders) : library(std::make_unique<Library>(folders)) {}

Content::~Content() = default;

Library& Content::GetLibrary()
{
    return *Instance().library;
}

bool Content::Has(std::string_view id)
{
    return GetLibrary().Has(id);
}

List<std::string> Content::IdsIn(std::string_view folder)
{
    return GetLibrary().Files().IdsIn(folder);
}

std::optional<std::string> Content::ReadText(std::string_view path)
{
    return GetLibrary().Files().ReadText(path);
}

void Content::ReadOverridden(std::string_view id, const std::filesystem::path& overrides, Asset& asset)
{
    const Node* definition = GetLibrary().Definition(id);
    if (!definition) {
        Errors().Add({RememberFileName(fmt::format("{}.yaml", id))}, "is missing or broken");
        return;
    }
    // A copy, because the definition belongs to the library and the merging and erasing below
    // would change it for later readers.
    Node fields = *definition;
    if (const std::optional<Node> over = overrides.empty() ? std::nullopt : GetLibrary().Files().Parse(overrides)) {
        fields.MergeEntries(*over);
    }
    // Neither key is a field of the asset. They are erased after the merge, so that those from the
    // overriding file go too.
    fields.Erase("class");
    fields.Erase("extends");
    Reader(Errors(), "").ReadFields(fields, asset);
}

void Content::AddExpander(std::string key, Expander expander)
{
    GetLibrary().Files().AddExpander(std::move(key), std::move(expander));
}

void Content::AddFile(std::string path, std::string text)
{
    GetLibrary().Files().Add(std::move(path), std::move(text));
}

void Content::CheckEverything()
{
    CheckContent(GetLibrary());
}

ContentErrors& Content::Errors()
{
    return GetLibrary().Errors();
}

Tracked& Content::LoadAs(std::string_view id, const Wanted& wanted)
{
    Tracked* found = GetLibrary().Load(id, {id});
    // Loading finds what the identifier names, and `Select` then picks what fits the wanted type.
    // Failure of either ends in the same fault.
    Tracked* selected = found ? Library::Select(*found, "", wanted) : nullptr;
    if (!selected) {
        throw Fault(fmt::format("content has no {} called '{}'", TypeName(wanted.type), id));
    }
    return *selected;
}

void Content::Keep(std::unique_ptr<Asset> asset, KeptFor span)
{
    GetLibrary().Keep(std::move(asset), span);
}

}  // namespace nightjar
