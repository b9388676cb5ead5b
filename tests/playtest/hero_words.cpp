// The words that do things to the hero and other units, and ask where he has got to.

#include "player/character/game_connector.h"
#include "player/character/player_target_unit.h"
#include "player/health/character_modifiers_module.h"
#include "playtest/affliction.h"
#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

constexpr Vec3 kShotFromAhead{0, 0, -4};

/// The hero, or any other unit, such as a hostage.
void Hurt(Driver&, Words& words)
{
    const float damage = words.TakeFloat("the damage");
    const Ref<IUnit> unit =
        words.AtEnd() ? Ref<IUnit>(GameConnector::PlayerUnit()) : ObjectAt(words.Take("the unit")).Get<IUnit>();
    if (!unit) {
        throw Failure("that is not a unit");
    }
    unit->GetHit(HitType::Instant, nullptr, damage, kShotFromAhead);
}

void Afflict(Driver&, Words& words)
{
    GameConnector::PlayerModifiers()->Apply(Affliction::Named(words.Take("poison or frost")));
}

Condition IsNear(Driver&, Words& words)
{
    const std::string path = words.Take("the object");
    const float x = words.TakeFloat("x");
    const float z = words.TakeFloat("z");
    return [path, spot = Vec3(x, 0, z), metres = words.TakeFloat("the distance")]() -> Finding {
        const Vec3 position = WithY(ObjectAt(path).GetTransform().Position(), 0);
        return {Distance(position, spot) <= metres, fmt::format("it is at {:.2f} {:.2f}", position.x, position.z)};
    };
}

const Commands kCommands{{"hurt", Hurt}, {"afflict", Afflict}};
const Conditions kConditions{{"near", IsNear}};

}  // namespace
}  // namespace nightjar::playtest
