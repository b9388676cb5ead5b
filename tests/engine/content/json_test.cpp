/*
 * Writes described records to JSON and reads them back, checking that both directions agree and
 * that bad text leaves a record untouched. `Describe` decides the members and their order, and
 * enums travel as numbers. `FromJson` fills an existing record and returns a result whose `error`
 * is empty on success.
 */
#include "engine/content/json.h"

#include <gmock/gmock.h>

namespace nightjar {
namespace {

enum class Grade { Plain, Fine, Superb };

struct Preset {
    static void Describe(Type<Preset>& type)
    {
        type.Field("grade", &Preset::grade);
        type.Field("costs", &Preset::costs);
    }

    Grade grade = Grade::Plain;
    List<int> costs;
};

struct Ledger {
    static void Describe(Type<Ledger>& type)
    {
        type.Field("name", &Ledger::name);
        type.Field("amount", &Ledger::amount);
        type.Field("open", &Ledger::open);
        type.Field("presets", &Ledger::presets);
    }

    // Neither this nor the amount is empty or zero, so a member left alone can be told from one
    // that was cleared.
    std::string name = "000";
    float amount = 8.88f;
    bool open = false;
    List<Preset> presets;
};

class Prize : public Record {
public:
    static void Describe(Type<Prize>& type) { type.Field("free", &Prize::free); }

    bool free = false;
};

class CoinPrize : public Prize {
public:
    static void Describe(Type<CoinPrize>& type)
    {
        // Comes before the class's own field, so `free` is written ahead of `coins`.
        type.Extends<Prize>();
        type.Field("coins", &CoinPrize::coins);
    }

    int coins = 0;
};

NIGHTJAR_CLASS(CoinPrize);

TEST(Json, ARecordGoesThereAndBack)
{
    // 8.88 must come out in its short form, although a float holds it inexactly.
    EXPECT_EQ(ToJson(Ledger()), R"({"name":"000","amount":8.88,"open":false,"presets":[]})");

    // In the raw string `\n` is JSON's escape of two characters, which reading turns into a real
    // line break. Grade 2 is the third value, Superb.
    const std::string text =
        R"({"name":"{\"a\":\n元}","amount":-0.1,"open":true,"presets":[{"grade":2,"costs":[5,10]}]})";
    Ledger ledger;
    ASSERT_EQ(FromJson(text, ledger).error, "");
    EXPECT_EQ(ledger.name, "{\"a\":\n元}");
    EXPECT_EQ(ledger.presets[0].grade, Grade::Superb);
    EXPECT_EQ(ToJson(ledger), text);
}

TEST(Json, MissingNullAndUnknownMembersAreNoError)
{
    // `null` keeps the name as it was, unknown members are skipped, and the preset's missing grade
    // stays at its default, 0.
    Ledger ledger{.name = "kept", .amount = 3};
    ASSERT_EQ(FromJson(R"({"name": null, "later": {}, "presets": [{"costs": [1], "x": 1}]})", ledger).error, "");
    EXPECT_EQ(ToJson(ledger), R"({"name":"kept","amount":3,"open":false,"presets":[{"grade":0,"costs":[1]}]})");
}

TEST(Json, DamagedTextIsReportedAndChangesNothing)
{
    // 100,000 nested lists under an unknown member must end in an error, not in a stack overflow.
    const std::string deep = R"({"open": true, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Where `open` comes before the mistake, a reader that stored members as it went would leave
    // it true. 1e999 is beyond a float, and 99999999999 beyond an int of 32 bits.
    const std::string damaged[] = {"",
                                   "null",
                                   "[1]",
                                   R"({"open": true)",
                                   R"({"open": true} trailing)",
                                   R"({"open": true, "amount": "lots"})",
                                   R"({"open": true, "amount": 1e999})",
                                   R"({"open": true, "presets": [{"costs": [1.5]}]})",
                                   R"({"open": true, "presets": [{"costs": [99999999999]}]})",
                                   deep};
    for (const std::string& text : damaged) {
        Ledger ledger;
        // The message is cut to 60 characters because the deeply nested text has over 200,000.
        EXPECT_FALSE(FromJson(text, ledger)) << text.substr(0, 60);
        EXPECT_EQ(ToJson(ledger), ToJson(Ledger())) << text.substr(0, 60);
    }
}

TEST(Json, APolymorphicRecordIsTakenAsItsWholeClass)
{
    CoinPrize coins;
    // Reading and writing go through the base reference, so `coins` is reached only if the class
    // is taken from the object itself.
    Prize& prize = coins;
    ASSERT_EQ(FromJson(R"({"coins": 30, "free": true})", prize).error, "");
    EXPECT_EQ(ToJson(prize), R"({"free":true,"coins":30})");
}

}  // namespace
}  // namespace nightjar
