#pragma once

#include "engine/content/type.h"

#include <string>

namespace nightjar {

/// What is fixed for one published build of the game: content/settings.yaml.
class BuildSettings : public Asset {
public:
    static constexpr std::string_view kId = "settings";

    static const BuildSettings& Get();
    static void Describe(Type<BuildSettings>& type);

    std::string appVersion;
    std::string developerProjectId;
    std::string cipherKey;
    std::string cipherVector;
    std::string storePage;
    std::string customRateUsPage;
    std::string explanationHost;

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar
