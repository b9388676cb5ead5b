/*
 * Supplies a gem rush's intro with its camera target, the average position of the golden runners
 * in the scene, and with its title.
 */
#include "levels/intros/gem_rush_intro.h"

#include "engine/content/type.h"
#include "engine/scene/scenes.h"
#include "services/localisation/localized_string.h"
#include "units/enemies/golden_johnny_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(GemRushIntro);

Vec3 GemRushIntro::GetTargetPosition(const List<Ref<GoldenJohnnyFSM>>& golden)
{
    Vec3 sum;
    for (const Ref<GoldenJohnnyFSM>& runner : golden) {
        sum += runner->Position();
    }
    // Divides by the count, hence the need for one runner: x positions of 0, 3 and 9 give 4.
    return sum / static_cast<float>(golden.Count());
}

std::optional<Vec3> GemRushIntro::InitTarget()
{
    const List<Ref<GoldenJohnnyFSM>> golden = Scenes::FindAll<GoldenJohnnyFSM>();
    // Guards that division, and the empty result makes LevelWithIntro skip the flight.
    if (golden.empty()) {
        return std::nullopt;
    }
    return GetTargetPosition(golden);
}

LevelWithIntro::Title GemRushIntro::InitLabel()
{
    return {.type = UIBossFightLabel::BossType::GemHoarder, .text = LocalizedConstants::GemRushText.Value()};
}

}  // namespace nightjar
