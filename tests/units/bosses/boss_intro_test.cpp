#include "support/in_level_test.h"
#include "units/bosses/boss_fight_intro.h"

namespace nightjar {
namespace {

/// A boss room whose boss is missing: the bare hall with the boss fight's pieces in it and nobody to fight.
class EmptyBossRoomTest : public InLevelTest {
protected:
    void SetUp() override
    {
        AddFile("levels/empty_boss_room", fmt::format("{}objects: {{BossFight: {{use: building/boss_fight}}}}",
                                                      *Content::ReadText("levels/guard_hall.yaml")));
        Enter("levels/empty_boss_room");
        intro = Find<BossFightIntro>("BossFight");
        intro->EventIntroEnd.Add(this, [this] { ++ends; });
    }

    Ref<BossFightIntro> intro;
    int ends = 0;
};

TEST_F(EmptyBossRoomTest, WithNothingToFlyToTheIntroEndsAtTheNextFrameAndOnlyOnce)
{
    intro->InitAndStart();
    EXPECT_EQ(ends, 0);  // so that one may still subscribe once it has returned
    RunFrames();
    EXPECT_EQ(ends, 1);
    RunFor(7);
    EXPECT_EQ(ends, 1);
}

TEST_F(EmptyBossRoomTest, TheTitleTakesTheStyleOfTheBossesKind)
{
    const std::pair<std::string, UIBossFightLabel::BossType> cases[] = {
        {"ToxicBoss", UIBossFightLabel::BossType::Toxic},
        {"IceBoss", UIBossFightLabel::BossType::Ice},
        {"GunBoss", UIBossFightLabel::BossType::Normal},
    };
    for (const auto& [id, type] : cases) {
        EXPECT_EQ(intro->GetLabelType(id), type) << id;
    }
}

}  // namespace
}  // namespace nightjar
