/*
 * Sets the object's active state from `IsAudioShowAds` when enabled; a later change is not
 * followed meanwhile.
 */
#include "ui/adverts/ads_icon_enable.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "levels/startup/game_start_custom.h"

namespace nightjar {

NIGHTJAR_CLASS(AdsIconEnable);

void AdsIconEnable::OnEnable()
{
    GetObject().SetActive(GameStartCustom::IsAudioShowAds);
}

}  // namespace nightjar
