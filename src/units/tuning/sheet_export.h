#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <string_view>

namespace nightjar {

// For exporting the tuning sheet from a shared spreadsheet before a build. The game itself never goes online for it.

struct GameConstants {
    static constexpr std::string_view AdaptiveDataSavePath = "Assets/Resources/";
    static constexpr std::string_view AdaptiveDataFilename = "AdaptiveData";
};

/// Where the spreadsheet is, and which of its pages are the sheet's variants.
class AdaptiveModeGoogleDocLinks : public Asset {
public:
    /// The address of each variant as comma-separated text.
    List<std::string> GetURLList() const;

    static void Describe(Type<AdaptiveModeGoogleDocLinks>& type);

private:
    std::string baseURL;
    List<int> sheets;
};

/// Holds the links for whoever does the export.
class DataLoader : public Component {
public:
    static void Describe(Type<DataLoader>& type);

    Ref<AdaptiveModeGoogleDocLinks> googleDocConfig;
};

}  // namespace nightjar
