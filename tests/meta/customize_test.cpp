/*
 * Plays through two screens on a loaded canvas: the room where skins are worn, bought at random or
 * browsed by page, and the room of six chests opened with keys. Owned and worn skins live in
 * Preferences, so tests seed them before opening the room and read the result from there, from the
 * sprites on the buttons or from the wallet. Most actions start an animation, which is why frames
 * or seconds are run before their outcome is checked.
 */
#include "engine/prefs/preferences.h"
#include "engine/render/sprite.h"
#include "meta/customize/chest_room.h"
#include "meta/customize/customize_node.h"
#include "meta/customize/customize_widgets.h"
#include "ui/canvas_test.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

// The room as the game has it: hats on three pages, masks on two, colours on three.
constexpr int kHats = 0;
// The index is the one in the preference keys, skin_1_0 being the first mask. Tabs are named from
// 1, so the masks are on Tab2.
constexpr int kMasks = 1;

class CustomizeRoomTest : public CanvasTest {
protected:
    // The room is loaded inactive and opened by hand, after the test has stored what the player
    // owns. The second that follows lets the opening finish.
    void Open()
    {
        LoadCanvas(R"(
        Wallet: {use: interface/wallet/wallet}
        Room:
          use: screens/customize
          active: false
          children:
            Panel/Sheet/Random: {components: {UnlockRandomBtn: {currencyNode: /Canvas/Wallet/Coins}}}
            Panel/Sheet/Reward: {components: {RewardCurrencyBtn: {currencyAdder: /Canvas/Wallet/CoinPath}}})");
        room = Find<CustomizeNode>("Room");
        room->Open();
        RunFor(1);
    }

    // Writes only the ownership flags. It neither puts a skin on nor redraws a room that is
    // already open.
    static void Own(int category, std::initializer_list<int> skins)
    {
        for (const int skin : skins) {
            Preferences::SetInt(fmt::format("skin_{}_{}", category, skin), 1);
        }
    }

    /// Button `button` of page `page`, counted from 1.
    static Ref<CustomizeBtn> Button(int page, int button)
    {
        // Buttons count from 0, like the skins: Button(1, 0) is Page1/Grid/Skin0.
        return Find<CustomizeBtn>(fmt::format("Page{}/Grid/Skin{}", page, button));
    }

    static Ref<Sprite> Face(int page, int button) { return Button(page, button)->bgImg->GetSprite(); }
    static Ref<Sprite> Look(std::string_view name)
    {
        return Content::Load<Sprite>("customize/sprites/" + std::string(name));
    }
    // The blocker is up for as long as a random pick is running, so the tests use it to learn when
    // the pick is done.
    static bool Blocked() { return Find("Room/Blocker")->IsActive(); }

    Ref<CustomizeNode> room;
};

TEST_F(CustomizeRoomTest, AFreshInstallWearsTheBareHeadAndOwnsNothingElse)
{
    Open();
    // Nothing was stored beforehand, so the room itself gave the player this skin on opening.
    EXPECT_EQ(Preferences::GetInt("skin_0_0"), 1);
    EXPECT_EQ(Face(1, 0), Look("Worn"));
    EXPECT_TRUE(Button(1, 0)->btn->IsInteractable());
    EXPECT_EQ(Face(1, 1), Look("Locked"));
    EXPECT_FALSE(Button(1, 1)->btn->IsInteractable());
    EXPECT_EQ(TextOf("Label/Name"), "COMMON");
    // A page of six hides its last three buttons.
    EXPECT_FALSE(Button(1, 6)->GetObject().IsActive());
    // A mask is worn by default although none is owned.
    ASSERT_NE(room->GetCurrentSkin(kMasks), nullptr);
    EXPECT_EQ(room->GetCurrentSkin(kMasks)->prefsIndex, 0);
}

TEST_F(CustomizeRoomTest, AnOwnedSkinIsPutOnAndKeptWhileTheWornOneClosesTheRoomAndALockedOneDoesNothing)
{
    Own(kHats, {2});
    Open();
    std::vector<int> changed;
    room->SkinChanged.Add(this, [&](int category) { changed.push_back(category); });

    // Skin 1 is locked: the press changes neither the stored choice nor, as the list below shows,
    // the listeners' count.
    Button(1, 1)->btn->FakeClick();
    EXPECT_EQ(Preferences::GetInt("currentSkin_0"), 0);
    Button(1, 2)->btn->FakeClick();
    EXPECT_EQ(Preferences::GetInt("currentSkin_0"), 2);
    EXPECT_EQ(Face(1, 2), Look("Worn"));
    EXPECT_EQ(Face(1, 0), Look("Owned"));
    EXPECT_THAT(changed, testing::ElementsAre(kHats));

    // Another room, as after a restart, reads the choice back.
    Find("Room")->SetActive(false);
    // The old canvas has to be gone before the next one loads, or lookups by name could still find
    // its room. Preferences outlive it.
    Destroy(Find("Canvas"));
    RunFrames();
    Open();
    EXPECT_EQ(Face(1, 2), Look("Worn"));
    ASSERT_NE(room->GetCurrentSkin(kHats), nullptr);
    EXPECT_EQ(room->GetCurrentSkin(kHats)->prefsIndex, 2);

    // This skin is the worn one, so the press closes the room instead of choosing again.
    Button(1, 2)->btn->FakeClick();
    RunFor(0.5f);
    EXPECT_FALSE(Find("Room")->IsActive());
}

TEST_F(CustomizeRoomTest, ACategoryWithFewerPagesThanThePageInViewOpensOnItsFirst)
{
    // The worn hat is on the third page; no mask is owned, so the masks do not move the page, and they have two.
    Own(kHats, {10});
    // Owning and wearing are stored apart, so both have to be set.
    Preferences::SetInt("currentSkin_0", 10);
    Open();
    // Pages count from 0 here, while their objects are named from 1: page 2 is Page3.
    EXPECT_EQ(room->CurrentPage(), 2);
    EXPECT_EQ(TextOf("Label/Name"), "LEGENDARY");

    Find<UIButton>("Tabs3/Tab2")->FakeClick();
    EXPECT_EQ(room->CurrentMark(), kMasks);
    EXPECT_EQ(room->CurrentPage(), 0);
    EXPECT_EQ(TextOf("Label/Name"), "COMMON");
    EXPECT_FALSE(Find("Page3")->IsActive());
}

TEST_F(CustomizeRoomTest, TheRandomButtonAsksForFiftyAndHidesOnAPageWithNothingLocked)
{
    Open();
    const Ref<UIButton> random = Find<UIButton>("Sheet/Random");
    const Ref<UICurrencyNode2> coins = Find<UICurrencyNode2>("Wallet/Coins");
    // One coin short of the price. The frames give the button time to take up the new balance.
    coins->AddCurrencyInstant(49);
    RunFrames(10);
    EXPECT_FALSE(random->IsInteractable());
    EXPECT_EQ(Find<Image>("Sheet/Random/Body")->GetSprite(), Content::Load<Sprite>("kit/sprites/ButtonQuiet"));

    coins->AddCurrencyInstant(1);
    RunFrames(10);
    ASSERT_TRUE(random->IsInteractable());
    random->FakeClick();
    // The press pays at once, 50 - 50 = 0, while the pick is still hopping.
    EXPECT_EQ(coins->GetCurrency(), 0);
    EXPECT_EQ(Preferences::GetInt("page_cost_0"), 1);
    // Five locked skins make twenty to twenty-five hops, the last wait an eighth of a second.
    RunFor(12);
    EXPECT_FALSE(Blocked());

    Own(kHats, {1, 2, 3, 4, 5});
    // The flags were written behind the open room's back, so the page has to be shown again before
    // the button can notice that nothing is locked.
    room->PageChanged(0);
    EXPECT_FALSE(random->GetObject().IsActive());
}

TEST_F(CustomizeRoomTest, TheRandomPickHopsOverTheLockedSkinsTheFewerTheMoreAndLandsOnePastTheLast)
{
    struct Case {
        std::initializer_list<int> owned;  // of the hats' first page, besides the bare head
        int fewestHops;
        int mostHops;
    };
    // Leaving out the bare head, the page has five skins, so the cases leave one, three and four
    // locked. A single one is taken without any hop.
    for (const Case& test : {Case{{1, 2, 3, 4}, 0, 0}, Case{{1, 2}, 18, 21}, Case{{1}, 20, 24}}) {
        SCOPED_TRACE(test.fewestHops);
        // The pass before stored an unlocked skin and a worn one, which would change how many are
        // locked in this one.
        Preferences::DeleteAll();
        Own(kHats, test.owned);
        Open();
        std::vector<int> locked;
        for (int j = 1; j < 6; ++j) {
            if (Face(1, j) == Look("Locked")) {
                locked.push_back(j);
            }
        }
        // A hop sets a button's scale up at once; between two of the same button it has shrunk a little.
        const auto scaleOf = [&](int j) { return Button(1, j)->GetTransform().LocalScale().x; };
        std::vector<float> before(locked.size(), 1);
        int hops = 0;
        const auto countHops = [&] {
            for (std::size_t k = 0; k < locked.size(); ++k) {
                const float scale = scaleOf(locked[k]);
                // A scale that rose since the last look is a new hop; one that shrank is an old
                // hop dying down.
                hops += scale > before[k] + 0.001f ? 1 : 0;
                before[k] = scale;
            }
        };

        room->UnlockRandom(50);
        // Counted before any frame runs, since the first hop may happen within the call itself.
        countHops();
        // The limit makes a pick that never ends fail the test instead of hanging it.
        for (int frame = 0; frame < 2000 && Blocked(); ++frame) {
            RunFrames();
            countHops();
        }
        EXPECT_FALSE(Blocked());
        EXPECT_GE(hops, test.fewestHops);
        EXPECT_LE(hops, test.mostHops);
        const int worn = Preferences::GetInt("currentSkin_0");
        // Hops start at the first locked skin, and the pick is the one after the last hop. With
        // skins 3, 4 and 5 locked, 19 hops end on 3, and 19 % 3 = 1 picks 4. No hops pick the
        // first.
        EXPECT_EQ(worn, locked[hops % locked.size()]);
        EXPECT_EQ(Preferences::GetInt(fmt::format("skin_0_{}", worn)), 1);
        Destroy(Find("Canvas"));
        RunFrames();
    }
}

TEST_F(CustomizeRoomTest, ARandomPickPaysNothingItselfAndClosesTheRoomOnTheSkinWornByDefault)
{
    // Every mask of the first page but the one worn from the start is owned, and that one is not.
    Own(kMasks, {1, 2, 3, 4});
    Open();
    Find<UIButton>("Tabs3/Tab2")->FakeClick();
    // Only one mask is left to pick, so it lands at once. As it is already worn, landing on it
    // acts like pressing the worn skin and closes the room.
    room->UnlockRandom(50);
    EXPECT_EQ(Preferences::GetInt("skin_1_0"), 1);
    // The wallet was empty all along: the price is taken by the button, not by this call.
    EXPECT_EQ(Find<UICurrencyNode2>("Wallet/Coins")->GetCurrency(), 0);
    RunFor(0.5f);
    EXPECT_FALSE(Find("Room")->IsActive());
}

TEST_F(CustomizeRoomTest, TheRewardFliesFiftyCoinsIntoTheWallet)
{
    Open();
    EXPECT_EQ(TextOf("Sheet/Reward/Body/Label"), "+50");
    // Calls the handler for a finished video directly. The balance is right at once, without
    // waiting for the coins to land.
    Find<RewardCurrencyBtn>("Sheet/Reward")->WatchRewardADSFinished();
    EXPECT_EQ(Find<UICurrencyNode2>("Wallet/Coins")->GetCurrency(), 50);
}

TEST_F(CustomizeRoomTest, TheActiveTabStandsTaller)
{
    Open();
    Find<UIButton>("Tabs3/Tab3")->FakeClick();
    // The height is animated, so it is read only after the tabs have settled.
    RunFor(1);
    EXPECT_EQ(Rectangle::Of(*Find("Tabs3/Tab3")).Size(), Vec2(260, 140));
    EXPECT_EQ(Rectangle::Of(*Find("Tabs3/Tab1")).Size(), Vec2(260, 116));
    EXPECT_FALSE(Find("Tabs2")->IsActive());
}

class ChestRoomTest : public CanvasTest {
protected:
    void Open()
    {
        LoadCanvas("\n        Room: {use: screens/chest_room, active: false}");
        room = Find<ChestRoom>("Room");
        room->Open();
        RunFor(0.5f);
    }

    static bool Shown(std::string_view path) { return Find(path)->IsActive(); }

    Ref<ChestRoom> room;
};

TEST_F(ChestRoomTest, EveryVisitDealsOneSpecialChestTheBigAmountOrElseASkin)
{
    Open();
    int big = 0;
    constexpr int kVisits = 300;
    for (int visit = 0; visit < kVisits; ++visit) {
        // Closed and opened again, because the chests are dealt on opening.
        room->GetObject().SetActive(false);
        room->Open();
        const List<int>& types = room->ChestTypes();
        const auto count = [&](int type) { return std::ranges::count(types, type); };
        // Type 5 is the big amount and 6 the skin. Each visit has one or the other, never both and
        // never two.
        ASSERT_EQ(count(5) + count(6), 1);
        big += static_cast<int>(count(5));
        for (const int type : types) {
            EXPECT_TRUE(type <= 6 && type >= 0);
        }
    }
    // One chest in six draws the big amount: 1 - (5/6)^6 of the visits, two in three, have one.
    EXPECT_NEAR(static_cast<float>(big) / kVisits, 0.665f, 0.08f);
}

TEST_F(ChestRoomTest, ThreeKeysOpenThreeChestsAndThenMoreKeysAreOfferedOrAPressGivesThemBack)
{
    Open();
    // Chests are numbered from 0 here, but their objects from 1: this one is Chest1.
    room->OpenChest(0);
    EXPECT_EQ(room->KeysLeft(), 2);
    EXPECT_FALSE(Find<Image>("Body/Inside/Skin")->IsEnabled() && Shown("Chest1/Body/Inside/Amount"));
    // An open chest is no hindrance to a key.
    room->OpenChest(0);
    room->OpenChest(1);
    // Three calls on two chests: the repeated press on the first one cost a key too.
    EXPECT_EQ(room->KeysLeft(), 0);
    EXPECT_FALSE(Shown("Room/Keys"));
    EXPECT_TRUE(Shown("Room/MoreKeys") && Shown("Room/No"));

    room->OpenChest(2);
    // Without keys, a press on a closed chest refills them and leaves that chest shut, as the
    // hidden prize below confirms.
    EXPECT_EQ(room->KeysLeft(), 3);
    EXPECT_TRUE(Shown("Room/Keys"));
    EXPECT_FALSE(Shown("Room/MoreKeys") || Shown("Room/No"));
    EXPECT_FALSE(Shown("Chest3/Body/Inside/Amount") || Shown("Chest3/Body/Inside/Rays"));

    room->OpenChest(3);
    room->OpenChest(4);
    room->OpenChest(5);
    // The reward refills the keys just as such a press does, and also takes the refusal button
    // away.
    room->RewardPressed();
    EXPECT_EQ(room->KeysLeft(), 3);
    EXPECT_FALSE(Shown("Room/No"));
    for (const int chest : {3, 4, 5}) {
        // These chests are open already, but the keys are spent all the same, which brings the
        // refusal button back.
        room->OpenChest(chest);
    }
    Find<UIButton>("Room/No")->FakeClick();
    EXPECT_FALSE(room->GetObject().IsActive());
}

TEST_F(ChestRoomTest, AnOpenedChestShowsItsPrizeAndLeavesTheWiggle)
{
    Open();
    // The deal is random, so the one chest of type 5 or 6 is looked up. There is always exactly
    // one to find.
    const int special = static_cast<int>(std::ranges::find_if(room->ChestTypes(), [](int type) { return type >= 5; }) -
                                         room->ChestTypes().begin());
    room->OpenChest(special);
    // Opening a chest starts the wait before the next wiggle afresh, at about five seconds.
    EXPECT_NEAR(room->WigglePause(), 5, 0.02f);
    RunFrames(120);
    const std::string chest = fmt::format("Chest{}/Body/Inside/", special + 1);
    if (room->ChestTypes()[special] == 5) {
        EXPECT_EQ(TextOf(chest + "Amount/Count"), "300");
    } else {
        EXPECT_TRUE(Find<Image>(chest + "Skin")->IsEnabled() && Shown(chest + "Rays"));
    }
    // About five seconds of frames at sixty a second, counted as frames.
    RunFrames(175);
    EXPECT_GT(room->WigglePause(), 0);
    RunFrames(10);
    EXPECT_LE(room->WigglePause(), 0);
    RunFor(3.5f);
    // Read after the wiggle has had time to run, so the opened chest must not have found its way
    // back among the closed ones.
    EXPECT_EQ(room->ClosedChests().Count(), 5);
    EXPECT_FALSE(room->ClosedChests().Contains(special));
}

}  // namespace
}  // namespace nightjar
