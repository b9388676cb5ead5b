/*
 * Tells whether the hero stands in a circle, and remembers the answer in `detected`. Stealth hides
 * him only while he is undetected: once seen, he stays visible until a check finds him outside.
 * The circle's transform must be set before the first check.
 */
#include "units/devices/player_inside_detector.h"

#include "foundation/math/vector2z.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/perks/stealth_perk.h"

namespace nightjar {

void PlayerInsideDetector::Describe(Type<PlayerInsideDetector>& type)
{
    type.Field("circleTransform", &PlayerInsideDetector::circleTransform);
    type.Field("circleRadius", &PlayerInsideDetector::circleRadius);
    type.Field("detected", &PlayerInsideDetector::detected);
}

void PlayerInsideDetector::Setup(Ref<Transform> transform, float radius)
{
    circleTransform = transform;
    circleRadius = radius;
}

bool PlayerInsideDetector::IsPlayerInside()
{
    const Ref<Character> player = GameConnector::Player();
    if (StealthPerk::HidesThePlayer() && !detected) {
        return false;
    }
    if (!player || !player->IsEnabled()) {
        return false;
    }
    const Vec3 offset = player->GetTransform().Position() - circleTransform->Position();
    // Exactly on the radius counts as outside. The earlier returns leave `detected` unchanged.
    detected = Vector2z(offset).magnitude() < circleRadius;
    return detected;
}

}  // namespace nightjar
