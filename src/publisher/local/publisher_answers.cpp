#include "publisher/local/publisher_answers.h"

#include "engine/content/content.h"
#include "engine/content/type.h"

namespace nightjar {

void PublisherAnswers::Placement::Describe(Type<Placement>& type)
{
    type.Field("ready", &Placement::ready);
    type.Field("result", &Placement::result);
    type.Field("drawn", &Placement::drawn);
    type.Field("levels", &Placement::levels);
}

NIGHTJAR_CLASS(PublisherAnswers);

void PublisherAnswers::Describe(Type<PublisherAnswers>& type)
{
    type.Field("readyAfter", &PublisherAnswers::readyAfter);
    type.Field("language", &PublisherAnswers::language);
    type.Field("consentRulesApply", &PublisherAnswers::consentRulesApply);
    // This key and the next are not spelled like their members; the content must use the text
    // given here.
    type.Field("game_settings", &PublisherAnswers::gameSettings);
    type.Field("game_messages", &PublisherAnswers::gameMessages);
    type.Field("channel", &PublisherAnswers::channel);
    type.Field("projectId", &PublisherAnswers::projectId);
    type.Field("appId", &PublisherAnswers::appId);
    type.Field("accountNumber", &PublisherAnswers::accountNumber);
    type.Field("buyUserId", &PublisherAnswers::buyUserId);
    type.Field("offersExitDialog", &PublisherAnswers::offersExitDialog);
    type.Field("gameParametersArrive", &PublisherAnswers::gameParametersArrive);
    type.Field("gameParameters", &PublisherAnswers::gameParameters);
    type.Field("switches", &PublisherAnswers::switches);
    type.Field("everyPlacement", &PublisherAnswers::everyPlacement);
    type.Field("placements", &PublisherAnswers::placements);
}

std::unique_ptr<PublisherAnswers> PublisherAnswers::Load(const std::filesystem::path& overrides)
{
    auto answers = std::make_unique<PublisherAnswers>();
    Content::ReadOverridden("publisher/default", overrides, *answers);
    return answers;
}

PublisherAnswers::Placement PublisherAnswers::PlacementNamed(const std::string& name) const
{
    // `find` leaves the map as it is, where `operator[]` would add an entry and could not be used
    // in a const method.
    const auto found = placements.find(name);
    const Placement& own = found == placements.end() ? everyPlacement : found->second;
    // Each field is settled by itself, so the result has all four set. If the entry gives only
    // `ready` = false and `everyPlacement` only `drawn` = true, the result is false, Watched, true
    // and no levels. An empty list of levels in the entry still counts as given and hides the
    // shared one.
    return {.ready = own.ready.value_or(everyPlacement.ready.value_or(true)),
            .result = own.result.value_or(everyPlacement.result.value_or(Placement::Result::Watched)),
            .drawn = own.drawn.value_or(everyPlacement.drawn.value_or(false)),
            .levels = own.levels.value_or(everyPlacement.levels.value_or(List<int>()))};
}

}  // namespace nightjar
