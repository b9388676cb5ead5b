#pragma once

#include "engine/animation/aim_solver.h"
#include "meta/items/player_weapon.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/skins/weapon_skin_x.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"
#include "units/enemies/enemy_fsm.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

/// The hero and some guards on the firing range before play has begun, so that nobody acts but the test.
class WeaponTest : public GameTest {
protected:
    static constexpr Vec3 kHero{6, 0, -10};
    static constexpr float kGuardHealth = 9;
    static constexpr std::string_view kBenchGun = "weapons/bench_gun";

    /// Each guard, of the kind `guardKind`, stands this far east and north of the hero.
    void Enter(const std::vector<Vec2>& guardOffsets, std::string_view guardKind = "weapons/sandbag")
    {
        std::string level = "extends: levels/firing_range\nobjects:\n";
        for (std::size_t i = 0; i < guardOffsets.size(); ++i) {
            const Vec3 at = kHero + Vec3(guardOffsets[i].x, 0, guardOffsets[i].y);
            level += fmt::format("  Guard{}: {{use: {}, position: [{}, 0, {}]}}\n", i, guardKind, at.x, at.z);
        }
        const std::string id = fmt::format("levels/range_with_guards{}", ++rangesMade);
        AddFile(id, level);
        playtest::EnterLevel(id);
        RunFor(3);
        Time::SetScale(1);
        GameConnector::Player()->SetEnabled(true);
        GameConnector::Player()->GetTransform().SetPose(kHero, Quat());
        RunFrames(3);
    }

    /// Hands the hero a copy of `base` whose `components` are changed, and runs no frame.
    void Hand(std::string_view base, std::string_view components = "")
    {
        const std::string id = fmt::format("weapons/made{}", ++weaponsMade);
        AddFile(id, fmt::format("{{extends: {}, components: {{{}}}}}", base, components));
        const Ref<PlayerWeapon> item = Instantiate(Content::Load<PlayerWeapon>(id));
        PlayerWeapon::CreateWeapon(GameConnector::GetPlayerSkinHost(), item);
        weapon = item->MyWeaponGameplay();
        skin = item->MyWeaponSkin();
        weapon->Init(skin, GameConnector::GetPlayerSkinHost()->Aimer());
    }

    /// The same with changes to its controller, and then waits until it is ready.
    void Equip(std::string_view controller = "", std::string_view base = kBenchGun)
    {
        Hand(base, fmt::format("WeaponGameplayController: {{{}}}", controller));
        RunFor(1);
    }

    void Attack(int guard = 0)
    {
        weapon->StartAttack(Guard(guard));
        RunFor(1);
    }

    /// The magnet is on exactly while it is.
    bool IsReady() const { return weapon->IsMagnetic(); }

    static Ref<EnemyFSM> Guard(int index) { return Find<EnemyFSM>(fmt::format("Guard{}", index)); }

    /// The health that each guard has lost.
    static std::vector<float> Wounds()
    {
        std::vector<float> wounds;
        for (const Ref<EnemyFSM>& guard : Scenes::FindAll<EnemyFSM>()) {
            wounds.push_back(kGuardHealth - guard->damageable->Health());
        }
        return wounds;
    }

    Ref<WeaponGameplayController> weapon;
    Ref<WeaponSkinX> skin;

private:
    int weaponsMade = 0;
    int rangesMade = 0;
};

}  // namespace nightjar
