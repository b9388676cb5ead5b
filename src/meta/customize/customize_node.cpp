/*
 * Shows one category of skins as pages of buttons, and lets the player wear an owned skin or
 * unlock a random locked one. Ownership lives in preferences, under a key made of category and
 * prefsIndex; the worn skin of each category is held in currentSkin and saved beside it. A change
 * of either is followed by UpdateBtns, which redraws all pages of the category and moves
 * currentPage to the worn skin. Buttons are numbered by their place on a page and saved skins by
 * prefsIndex, so the two must not be mixed.
 */
#include "meta/customize/customize_node.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "meta/customize/customize_widgets.h"
#include "ui/widgets/ui_scroll.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr Vec2 kHiddenTop{1, -0.2f};  // the panel's top anchor, below the screen
constexpr Vec2 kShownTop{1, 0.5f};
constexpr float kAppearTime = 0.6f;  // seconds
constexpr float kCloseTime = 0.3f;
constexpr float kHopStep = 0.005f;  // seconds a locked skin adds to each wait

// These numbers are what preferences hold, so changing them would change which skins a returning
// player owns.
enum SkinState { Locked = 0, Owned = 1 };

// The bare head, which every player owns.
constexpr std::string_view kFirstSkinKey = "skin_0_0";
// One name for each category, indexed by category number. Raising kMostCategories means adding
// names here.
constexpr std::array<std::string_view, CustomizeSettings::kMostCategories> kCurrentSkinKeys{
    "currentSkin_0", "currentSkin_1", "currentSkin_2"};

std::string SkinKey(int category, int prefsIndex)
{
    // Category 1 and prefsIndex 7 give "skin_1_7". Moving a skin to another page keeps its key,
    // but changing its prefsIndex loses the player's ownership of it.
    return fmt::format("skin_{}_{}", category, prefsIndex);
}

std::string PageCostKey(int page)
{
    return fmt::format("page_cost_{}", page);
}

}  // namespace

NIGHTJAR_CLASS(CustomizeNode);

void CustomizeNode::Describe(Type<CustomizeNode>& type)
{
    type.Field("settings", &CustomizeNode::settings).Required();
    type.Field("mainRT", &CustomizeNode::mainRT).Required();
    type.Field("mainBGImg", &CustomizeNode::mainBGImg).Required();
    type.Field("marks", &CustomizeNode::marks).Required();
    type.Field("label", &CustomizeNode::label).Required();
    type.Field("scroll", &CustomizeNode::scroll).Required();
    type.Field("nodes", &CustomizeNode::nodes).Required();
    type.Field("touchBlockerGO", &CustomizeNode::touchBlockerGO).Required();
    type.Field("unlockRandomBtn", &CustomizeNode::unlockRandomBtn).Required();
    type.Field("rewardCurrencyBtn", &CustomizeNode::rewardCurrencyBtn).Required();
    type.Field("unlockParts", &CustomizeNode::unlockParts);
    type.Method("Open", &CustomizeNode::Open);
    type.Method("Close", &CustomizeNode::Close);
    type.Method("MarkPressed", &CustomizeNode::MarkPressed);
    type.Method("UnlockRandom", &CustomizeNode::UnlockRandom);
    type.Rule([](const CustomizeNode& room, Complaints& complaints) {
        // There is nothing to measure the lists against without settings, and the lines below
        // would read through a null reference.
        if (!room.settings) {
            return;
        }
        const List<CustomizeSkins>& categories = room.settings->customizeSkins;
        if (room.marks.Count() < categories.Count()) {
            complaints.emplace_back("there must be a tab bar for every number of categories");
        }
        // Bar k serves k + 1 categories, so three categories use marks[2] with three tabs. The
        // shorter length bounds the loop, as a missing bar has already been reported.
        for (int k = 0; k < std::min(room.marks.Count(), categories.Count()); ++k) {
            if (room.marks[k]->marksRT.Count() != k + 1 || room.marks[k]->marksText.Count() != k + 1) {
                complaints.push_back(fmt::format("tab bar {} must have {} tabs", k, k + 1));
            }
        }
        for (const CustomizeSkins& category : categories) {
            if (category.types.Count() > room.nodes.Count()) {
                complaints.push_back(fmt::format("{} has more pages than the room", category.name.Key()));
                // The loop below pairs page i with nodes[i], which does not exist for the surplus
                // pages.
                continue;
            }
            for (int i = 0; i < category.types.Count(); ++i) {
                if (category.types[i].skins.Count() > room.nodes[i]->btns.Count()) {
                    complaints.push_back(
                        fmt::format("page {} of {} has more skins than buttons", i, category.name.Key()));
                }
            }
        }
    });
}

void CustomizeNode::OnWake()
{
    // The first room to wake keeps the place; a later one does not take it over.
    if (!instance) {
        instance = this;
    }
    Preferences::SetInt(kFirstSkinKey, Owned);
    // GetCurrentSkin may have run Init already, before the room first woke.
    if (!initted) {
        Init();
    }
    // The settings' colour made fully clear, from which Appear fades the background in.
    bgColor = settings->bgColor.WithAlpha(0);
}

// Loads the worn skins without needing the room to be open. It reads a key for each possible
// category, even if the settings hold fewer.
void CustomizeNode::Init()
{
    for (int category = 0; category < CustomizeSettings::kMostCategories; ++category) {
        currentSkin[category] = Preferences::GetInt(kCurrentSkinKeys[category]);
    }
    rewardCurrencyBtn->BtnUpd();
    initted = true;
}

void CustomizeNode::OnEnable()
{
    // These events are shared by the whole class, not by one object, so OnDisable has to remove
    // both handlers or a closed room would go on answering them.
    CustomizeScrollNode::CustomizeBtnPressed.Add(this, &CustomizeNode::CustomizeBtnPressed);
    UIScroll::UIScrollPageChanged.Add(this, &CustomizeNode::PageChanged);
    Appear();
}

void CustomizeNode::OnDisable()
{
    CustomizeScrollNode::CustomizeBtnPressed.Remove(this, &CustomizeNode::CustomizeBtnPressed);
    UIScroll::UIScrollPageChanged.Remove(this, &CustomizeNode::PageChanged);
}

void CustomizeNode::Appear()
{
    SetupScroll(0);

    // A slide left over from an earlier closing would pull on the same anchor as the new one.
    Tweens::Kill(mainRT.Get());
    mainRT->SetAnchorMax(kHiddenTop);
    mainRT->TweenAnchorMax(kShownTop, kAppearTime).SetEase(Ease::OutElastic, 1, 1);

    Tweens::Kill(mainBGImg.Get());
    mainBGImg->SetColor(bgColor);
    mainBGImg->TweenAlpha(settings->bgColor.a, kAppearTime);
}

void CustomizeNode::Close()
{
    // The object is switched off when the slide ends, not at once, so the room keeps its handlers
    // for another 0.3 s.
    mainRT->TweenAnchorMax(kHiddenTop, kCloseTime).SetEase(Ease::OutSine).OnComplete([this] {
        GetObject().SetActive(false);
    });
    mainBGImg->TweenAlpha(0, kCloseTime);
}

void CustomizeNode::SetupMarks()
{
    const int categories = settings->customizeSkins.Count();
    for (int k = 0; k < marks.Count(); ++k) {
        // Of all the bars just the one with a tab for each category is on, the same one that
        // ShownMark returns.
        marks[k]->GetObject().SetActive(k == categories - 1);
    }
    CustomizeMark& shown = ShownMark();
    for (int i = 0; i < categories; ++i) {
        shown.SetMarkText(i, settings->customizeSkins[i].name.Value());
    }
    shown.SetMarkActive(0, true);
}

void CustomizeNode::SetupScroll(int mark)
{
    currentMark = mark;
    ShownMark().SetMarkActive(mark, false);
    pagesCount = settings->customizeSkins[mark].types.Count();
    scroll->SetupScroll(pagesCount);
    // A category whose worn skin is not owned does not move the page, which may be one that this one lacks.
    if (currentPage >= pagesCount) {
        // This must come before UpdateBtns, which ends by reading the current page. Coming from
        // page 2 to a category with two pages, the index would be past the end.
        currentPage = 0;
    }
    UpdateBtns();
    // Follows UpdateBtns because that may have moved currentPage to the page of the worn skin.
    scroll->SetPositionOnPage(currentPage);
    SetupLabel();
}

void CustomizeNode::UpdateBtns()
{
    const CustomizeSkins& category = settings->customizeSkins[currentMark];
    for (int i = 0; i < category.types.Count(); ++i) {
        const List<CustomizeSkin>& skins = category.types[i].skins;
        const List<Ref<CustomizeBtn>>& buttons = nodes[i]->btns;
        for (int j = 0; j < buttons.Count(); ++j) {
            // Goes through all the buttons, not just the used ones, since the category shown
            // before may have filled more. With 9 buttons and 6 skins, 6 to 8 are hidden.
            buttons[j]->GetObject().SetActive(j < skins.Count());
        }
        for (int j = 0; j < skins.Count(); ++j) {
            const int state = GetSkinState(currentMark, skins[j].prefsIndex);
            buttons[j]->ShowSkin(skins[j].spr, state == Owned);
            // A worn skin that is not owned is drawn as locked and leaves currentPage where it
            // was.
            if (state == Owned && skins[j].prefsIndex == currentSkin[currentMark]) {
                currentPage = i;
                currentIndex = j;
                nodes[i]->SetupNodeBtn(j, settings->activeBtnSpr, true);
            } else if (state == Owned) {
                nodes[i]->SetupNodeBtn(j, settings->unactiveBtnSpr, true);
            } else if (state == Locked) {
                nodes[i]->SetupNodeBtn(j, settings->lockedBtnSpr, false);
            }
        }
    }
    // Has to follow the loop, which may have changed the page whose locked skins are counted.
    UpdateUnlockBtn();
}

// The buttons need no redraw, since UpdateBtns has drawn every page of the category; the label and
// the unlock button belong to the page in view.
void CustomizeNode::PageChanged(int i)
{
    currentPage = i;
    SetupLabel();
    UpdateUnlockBtn();
}

void CustomizeNode::SetupLabel()
{
    const CustomizeSkinsTypes rarity = Page(currentPage).type;
    // The enum's value picks both the text and the sprite, so the two lists in the settings must
    // keep the order of the enum.
    const auto index = static_cast<int>(rarity);
    label->SetLabelText(settings->labelTexts[index].Value(), settings->labelSprites[index]);
}

void CustomizeNode::UpdateUnlockBtn()
{
    const List<CustomizeSkin>& skins = Page(currentPage).skins;
    // The unlock button is offered while the page still has a locked skin, so a finished page
    // hides it.
    const bool anyLocked = std::ranges::any_of(
        skins, [this](const CustomizeSkin& skin) { return GetSkinState(currentMark, skin.prefsIndex) == Locked; });
    unlockRandomBtn->GetObject().SetActive(anyLocked);
    unlockRandomBtn->UpdateBtn();
}

void CustomizeNode::CustomizeBtnPressed(int btnIndex)
{
    const List<CustomizeSkin>& skins = Page(currentPage).skins;
    // The index comes from an event and may lie beyond the skins of this page.
    if (!skins.HasIndex(btnIndex)) {
        return;
    }
    const int prefsIndex = skins[btnIndex].prefsIndex;
    // Pressing the skin already worn counts as being done, and closes the room.
    if (prefsIndex == currentSkin[currentMark]) {
        Close();
        return;
    }
    if (GetSkinState(currentMark, prefsIndex) == Locked) {
        return;
    }
    // Stored before the redraw, which picks the highlighted button by currentSkin, and before the
    // event, so that a listener asking GetCurrentSkin gets the new skin.
    currentSkin[currentMark] = prefsIndex;
    Preferences::SetInt(kCurrentSkinKeys[currentMark], prefsIndex);
    UpdateBtns();
    SkinChanged.Raise(currentMark);
}

// Here id2 is a prefsIndex, not a button index. The skin becomes owned but is not put on.
void CustomizeNode::Unlock(int mark, int id2)
{
    Preferences::SetInt(SkinKey(mark, id2), Owned);
    UpdateBtns();
}

// Puts a skin on without asking whether it is owned and without raising SkinChanged, unlike a
// press on its button.
void CustomizeNode::Equip(int mark, int id2)
{
    currentSkin[mark] = id2;
    Preferences::SetInt(kCurrentSkinKeys[mark], id2);
    UpdateBtns();
}

void CustomizeNode::UnlockRandom(int /*cost*/)
{
    StartRoutine(UnlockRandomRoutine());
    // The page's count goes up at the press, without waiting for the highlight to finish its
    // rounds.
    IncreasePageCostN(currentPage);
    UpdateUnlockBtn();
}

Routine CustomizeNode::UnlockRandomRoutine()
{
    touchBlockerGO->SetActive(true);
    const List<CustomizeSkin>& skins = Page(currentPage).skins;
    List<int> locked;
    for (int j = 0; j < skins.Count(); ++j) {
        if (GetSkinState(currentMark, skins[j].prefsIndex) == Locked) {
            locked.push_back(j);
        }
    }
    const int n = locked.Count();
    // With nothing locked there is nothing to draw, and the remainder below would divide by zero.
    // The blocker has to come down on this way out too.
    if (n == 0) {
        touchBlockerGO->SetActive(false);
        co_return;
    }
    // The highlight goes round the locked skins a few times, the more of them the fewer, and stops on the one drawn.
    int x = Random::Range(0, n + 1) + (CustomizeSettings::kMostSkinsOnAPage - n) * n;
    const int chosen = x % n;
    // Saved before the highlight starts, so the skin is kept even if the room goes away halfway
    // through.
    Preferences::SetInt(SkinKey(currentMark, skins[locked[chosen]].prefsIndex), Owned);
    if (n <= 1) {
        // A single locked skin needs no run, so the choice is shown at once.
        x = 0;
    }
    const float step = static_cast<float>(n) * kHopStep;
    const Ref<CustomizeScrollNode> node = nodes[currentPage];
    for (int i = 0; i < x; ++i) {
        // The last hop lights the skin before the chosen one, and the press after the loop lands
        // on the chosen. With n = 3 and chosen = 2, the hops end on 1.
        node->ScaleBtn(locked[i % n]);
        // Each wait is one step longer than the last, so the run slows down: with four locked
        // skins, 0.02, 0.04, 0.06 s and so on.
        co_await Seconds(step * static_cast<float>(i + 1));
    }
    // The skin is owned by now, so this passes the locked test and wears it, saves it, redraws and
    // raises SkinChanged. It looks the button up on the current page, which must still be the one
    // the run began on.
    CustomizeBtnPressed(locked[chosen]);
    touchBlockerGO->SetActive(false);
}

// Here i is a prefsIndex. The answer comes from preferences on every call, so it needs no room and
// is up to date right after an unlock.
int CustomizeNode::GetSkinState(int type, int i)
{
    return Preferences::GetInt(SkinKey(type, i));
}

bool CustomizeNode::isSkinOpened(int currentMark, int index) const
{
    return GetSkinState(currentMark, index) == Owned;
}

std::string CustomizeNode::GetSkinPrefsString(int btnIndex) const
{
    // Turns a button's place on the current page into the key of its skin; the index is not
    // checked here.
    return SkinKey(currentMark, Page(currentPage).skins[btnIndex].prefsIndex);
}

int CustomizeNode::GetPageCostN(int pageN)
{
    // Holds how many times UnlockRandom was used on that page number, not a price.
    return Preferences::GetInt(PageCostKey(pageN));
}

void CustomizeNode::SetPageCostN(int pageN, int costN)
{
    Preferences::SetInt(PageCostKey(pageN), costN);
}

void CustomizeNode::IncreasePageCostN(int pageN)
{
    SetPageCostN(pageN, GetPageCostN(pageN) + 1);
}

const CustomizeSkin* CustomizeNode::GetCurrentSkin(int type)
{
    if (!initted) {
        // Other code may ask for the worn skin before this room has ever been opened, when OnWake
        // has not yet loaded it.
        Init();
    }
    const CustomizeSkin* found = nullptr;
    for (const CustomizeSkinsType& page : settings->customizeSkins[type].types) {
        for (const CustomizeSkin& skin : page.skins) {
            if (skin.prefsIndex == currentSkin[type]) {
                // The search runs on after a match, so if two skins share a prefsIndex the last
                // one wins. With no match the result is null, which callers must allow for;
                // otherwise it points into the settings' own list.
                found = &skin;
            }
        }
    }
    return found;
}

const CustomizeSkinsType& CustomizeNode::Page(int page) const
{
    return settings->customizeSkins[currentMark].types[page];
}

CustomizeMark& CustomizeNode::ShownMark() const
{
    // Bars are ordered by their number of tabs, starting at one, so the settings need at least one
    // category.
    return *marks[settings->customizeSkins.Count() - 1];
}

}  // namespace nightjar
