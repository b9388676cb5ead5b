/*
 * Describes the links to the spreadsheet's pages, and builds the address of each page's CSV
 * export.
 */
#include "units/tuning/sheet_export.h"

#include "engine/content/type.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(AdaptiveModeGoogleDocLinks);
NIGHTJAR_CLASS(DataLoader);

void AdaptiveModeGoogleDocLinks::Describe(Type<AdaptiveModeGoogleDocLinks>& type)
{
    type.Field("baseURL", &AdaptiveModeGoogleDocLinks::baseURL);
    type.Field("sheets", &AdaptiveModeGoogleDocLinks::sheets);
}

List<std::string> AdaptiveModeGoogleDocLinks::GetURLList() const
{
    List<std::string> urls;
    for (const int sheet : sheets) {
        // The addresses keep the order of the listed pages. A slash is added here, so the base
        // should not end in one.
        urls.push_back(fmt::format("{}/export?format=csv&gid={}", baseURL, sheet));
    }
    return urls;
}

void DataLoader::Describe(Type<DataLoader>& type)
{
    type.Field("googleDocConfig", &DataLoader::googleDocConfig);
}

}  // namespace nightjar
