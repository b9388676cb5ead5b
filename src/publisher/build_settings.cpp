/*
 * Loads the settings asset by its fixed id and describes its fields, each of them required, with
 * one further rule on the lengths of the cipher strings.
 */
#include "publisher/build_settings.h"

#include "engine/content/content.h"

namespace nightjar {
namespace {

constexpr std::size_t kCipherBlockBytes = 8;

}  // namespace

NIGHTJAR_CLASS(BuildSettings);

const BuildSettings& BuildSettings::Get()
{
    return *Content::Load<BuildSettings>(kId);
}

void BuildSettings::Describe(Type<BuildSettings>& type)
{
    type.Field("appVersion", &BuildSettings::appVersion).Required();
    type.Field("developerProjectId", &BuildSettings::developerProjectId).Required();
    type.Field("cipherKey", &BuildSettings::cipherKey).Required();
    type.Field("cipherVector", &BuildSettings::cipherVector).Required();
    type.Field("storePage", &BuildSettings::storePage).Required();
    type.Field("customRateUsPage", &BuildSettings::customRateUsPage).Required();
    type.Field("explanationHost", &BuildSettings::explanationHost).Required();
    type.Rule(&BuildSettings::Check);
}

void BuildSettings::Check(Complaints& complaints) const
{
    // The size of a std::string counts bytes, not characters: six ASCII letters and one two-byte
    // character come to 8 and pass. One complaint covers both strings, whichever of them has the
    // wrong length.
    if (cipherKey.size() != kCipherBlockBytes || cipherVector.size() != kCipherBlockBytes) {
        complaints.emplace_back("cipherKey and cipherVector must be 8 bytes each");
    }
}

}  // namespace nightjar
