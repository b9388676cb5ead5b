/*
 * Compares the hero's distance to each listed device on every frame and switches a device only
 * when he crosses the radius. `switchedOffDevices` remembers which ones this component has
 * switched off, so each crossing makes one call.
 */
#include "player/perks/jammer_perk_behaviour.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

NIGHTJAR_CLASS(JammerPerkBehaviour);

void JammerPerkBehaviour::Describe(Type<JammerPerkBehaviour>& type)
{
    type.Field("targetsTypes", &JammerPerkBehaviour::targetsTypes);
    type.Field("squaredSwithOffRadius", &JammerPerkBehaviour::squaredSwithOffRadius);
}

void JammerPerkBehaviour::Setup(int targetTypesMask, float radius)
{
    targetsTypes = targetTypesMask;
    squaredSwithOffRadius = radius * radius;
}

bool JammerPerkBehaviour::HasTypeInMask(JammerableType targetType, int targetsMask)
{
    // One shared bit is enough: a mask of 5 takes kinds 1 and 4 but not 2.
    return (static_cast<int>(targetType) & targetsMask) != 0;
}

void JammerPerkBehaviour::OnStart()
{
    allJammerables = Scenes::FindAll<IJammerable>();
    playerTransform = GameConnector::Player()->GetTransform();
}

void JammerPerkBehaviour::OnFrame()
{
    const Vec3 player = playerTransform->Position();
    for (const Ref<IJammerable>& device : allJammerables) {
        if (!device || !HasTypeInMask(device->GetJammerableType(), targetsTypes)) {
            continue;
        }
        // Height counts here. With a radius of 5 the limit is 25; a device at exactly 25 keeps the
        // state it has, as both tests below are strict.
        const float squared = LengthSquared(device.As<Component>()->GetTransform().Position() - player);
        const bool jammed = switchedOffDevices.Contains(device);
        if (jammed && squared > squaredSwithOffRadius) {
            // JamOn() is the call that ends the jamming as he leaves, and JamOff() below the one
            // that begins it.
            device->JamOn();
            switchedOffDevices.Remove(device);
        } else if (!jammed && squared < squaredSwithOffRadius) {
            device->JamOff();
            switchedOffDevices.emplace_back(device);
        }
    }
}

}  // namespace nightjar
