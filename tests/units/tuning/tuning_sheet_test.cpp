/*
 * Checks how tuning sheets reach the data rows that guards use, and which mistakes are reported
 * when content loads. The first tests parse a sheet, fetch a row from a loaded collection and fill
 * it for one difficulty at a time. The later ones add altered content, load it and inspect the
 * collected errors, or compare the export addresses built from a list of sheets.
 */
#include "units/tuning/tuning_sheet.h"

#include "engine/content/content.h"
#include "support/engine_test.h"
#include "units/modules/wandering_mod_data.h"
#include "units/shooting/timed_cone_shooting_mod_fsm.h"
#include "units/targeting/cone_targeting_fsm.h"
#include "units/tuning/data_collection.h"
#include "units/tuning/sheet_export.h"

namespace nightjar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TuningSheetTest : public EngineTest {
protected:
    static std::shared_ptr<GoogleDocParser> Parse(std::string_view sheet, const std::string& table)
    {
        auto parser = std::make_shared<GoogleDocParser>();
        parser->ParseData(sheet, {table});
        return parser;
    }

    // Gives a reference into the loaded collection, so InitFromGoogleDocData changes that row in
    // place and its fields can be read straight afterwards.
    template <class Row, class Collection>
    static Row& RowOf(std::string_view collection, std::string_view id)
    {
        return *Content::Load<Collection>(collection)->GetDataByID(id).template As<Row>();
    }
};

TEST_F(TuningSheetTest, ABlankCellKeepsTheLastValueAndABadOneGivesZero)
{
    auto& row = RowOf<WanderingModData, HearAlertDataCollection>("tuning/rows/Hearing", "Gunner");
    const auto parser = Parse("Gunner,AgentSpeed,CanSeeCorpse\n0,2.5,tRUe\n1\n2,fast,perhaps", "Gunner");
    // The difficulties must run in this order on the same row object. Row 1 has no cells after its
    // number, so 2.5 and true remain from row 0; "fast" and "perhaps" in row 2 can't be read and
    // give 0 and false. The odd case of "tRUe" doesn't matter.
    for (const auto& [difficulty, speed, sees] : {std::tuple{0, 2.5f, true}, {1, 2.5f, true}, {2, 0, false}}) {
        row.InitFromGoogleDocData(parser, difficulty);
        EXPECT_EQ(row.agentSpeed, speed);
        EXPECT_EQ(row.canSeeCorpse, sees);
    }
}

TEST_F(TuningSheetTest, EveryDifficultyIsHarderThanTheOneBefore)
{
    for (const std::string id : {"Rifleman", "Burster", "Gunner", "Shotgunner", "Marksman", "Shieldman"}) {
        const auto parser = Parse(TuningSheet::Read(0).value(), id);
        auto& sight = RowOf<ConeTargetingData, TargetingDataCollection>("tuning/rows/Targeting", id);
        auto& gun = RowOf<TimedConeShootingModData, ShootingDataCollection>("tuning/rows/Shooting", id);
        // These starting values let difficulty 0 pass with any positive distance and any finite
        // delay.
        float reach = 0;
        float delay = kInfinity;
        for (int difficulty = 0; difficulty < GoogleDocParser::kRowsPerTable; ++difficulty) {
            sight.InitFromGoogleDocData(parser, difficulty);
            gun.InitFromGoogleDocData(parser, difficulty);
            // The exchange stores the current value and returns the previous one, so each
            // difficulty is compared with the one before. Equal values fail too, as would a blank
            // cell that kept the last value.
            EXPECT_GT(sight.VisionDistance, std::exchange(reach, sight.VisionDistance)) << id << difficulty;
            EXPECT_LT(gun.fireDelay, std::exchange(delay, gun.fireDelay)) << id << difficulty;
        }
    }
}

TEST_F(TuningSheetTest, TheRulesFindWhatWouldSpoilAGuardInAnyVariant)
{
    std::string sheet = TuningSheet::Read(0).value();
    sheet = Replace(sheet, "Burster,", "Bruster,");
    sheet = Replace(sheet, "ShotgunDamage", "ShotgunDmg");
    // Together these two replacements move the name ProjectileSpeed onto the column that was
    // HearingRangeAdditional. The Marksman's 0 in row 0 is harmless there but is refused as a
    // projectile speed.
    sheet = Replace(sheet, "ProjectileDamage,ProjectileSpeed,", "ProjectileDamage,Spare,");
    sheet = Replace(sheet, "ProjectilePredictionCoefficient,HearingRangeAdditional",
                    "ProjectilePredictionCoefficient,ProjectileSpeed");
    // The altered sheet has to be added before the collection loads, since loading is what reports
    // the errors.
    Content::AddFile("tuning/AdaptiveData_1.csv", sheet);

    Content::Load<ShootingDataCollection>("tuning/rows/Shooting");
    const std::vector<std::string> errors = TakeContentErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("AdaptiveData_1: no header begins with 'Burster'")));
    EXPECT_THAT(errors, Contains(HasSubstr("'Shotgunner' has no column 'ShotgunDamage'")));
    EXPECT_THAT(errors, Contains(HasSubstr("'ProjectileSpeed' in row 0 of table 'Marksman' cannot be '0'")));
}

TEST_F(TuningSheetTest, TheRulesFindAModuleWithoutARowThatItCanUse)
{
    AddFile("nameless", "{extends: enemies/rifleman, components: {JohnnyFSM: {id: Nobody}}}");
    Content::Load<Object>("nameless");
    EXPECT_THAT(TakeContentErrors(), Contains(HasSubstr("PatrolModFSM has no data row 'Nobody'")));

    // Burster does have a shooting row, as the difficulty test shows, but not one that
    // RifleShootModFSM accepts. ElementsAre demands that this be the sole error, so those of the
    // first object must already have been taken.
    AddFile("misarmed", "{extends: enemies/rifleman, components: {JohnnyFSM: {id: Burster}}}");
    Content::Load<Object>("misarmed");
    EXPECT_THAT(TakeContentErrors(), ElementsAre(HasSubstr("RifleShootModFSM has no data row 'Burster'")));
}

TEST_F(TuningSheetTest, TheExportHasAnAddressForEachVariant)
{
    // Each sheet number ends up as the gid of its own address, in list order: 17 gives
    // "book/export?format=csv&gid=17".
    AddFile("links", "{class: AdaptiveModeGoogleDocLinks, baseURL: book, sheets: [0, 17]}");
    EXPECT_THAT(Content::Load<AdaptiveModeGoogleDocLinks>("links")->GetURLList(),
                ElementsAre("book/export?format=csv&gid=0", "book/export?format=csv&gid=17"));
}

}  // namespace
}  // namespace nightjar
