/*
 * Links the interface to the publisher's services and to the debug tools. On waking it compares
 * project ids to decide whether logging and the debug controls are on. After that it watches the
 * Back key in each frame and picks the exit dialog to open. Other screens call `PushVisible` to
 * show or close the native advert as they fold and unfold.
 */
#include "ui/shell/ui_connector.h"

#include "devtools/debug_ui.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "levels/progression/level_manager.h"
#include "levels/tutorial/guid_fight_screen.h"
#include "levels/tutorial/ui_tutorial_final_screen.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "publisher/build_settings.h"
#include "publisher/publishers.h"
#include "ui/boss/ui_boss_fight_label.h"
#include "ui/boss/ui_boss_hp_bar.h"
#include "ui/hud/ui_game_menu.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"
#include "ui/screens/dialogs/quit_screen.h"
#include "ui/screens/dialogs/ui_rate_us_screen.h"
#include "ui/screens/fail/ui_death_screen.h"
#include "ui/shell/ui_transition.h"

namespace nightjar {
namespace {

// Opening and closing must name the same placement, or the close would not reach the advert that
// was opened.
constexpr const char* kSlotPlacement = "mini_video";

}  // namespace

NIGHTJAR_CLASS(UIConnector);

void UIConnector::Describe(Type<UIConnector>& type)
{
    type.Field("uiGameMenu", &UIConnector::uiGameMenu).Required();
    type.Field("uiBossHPBar", &UIConnector::uiBossHPBar).Required();
    type.Field("bossFightLabel", &UIConnector::bossFightLabel).Required();
    type.Field("uiDeathScreen", &UIConnector::uiDeathScreen);
    type.Field("uiBossKillScreen", &UIConnector::uiBossKillScreen);
    type.Field("uiTransition", &UIConnector::uiTransition).Required();
    type.Field("uiTutorialEndScreen", &UIConnector::uiTutorialEndScreen);
    type.Field("rateUs", &UIConnector::rateUs);
    type.Field("guidFight", &UIConnector::guidFight);
    type.Field("uiProposalScreen", &UIConnector::uiProposalScreen);
    type.Field("quitScreen", &UIConnector::quitScreen);
    type.Field("btn_Debug", &UIConnector::btn_Debug).Required();
    type.Field("debugUI", &UIConnector::debugUI).Required();
    type.Field("pushItem", &UIConnector::pushItem).Required();
}

void UIConnector::PushVisible(bool visible)
{
    const Ref<LevelManager> levels = LevelManager::Instance();
    // Both numbers must be 0 or less for the call to be ignored: pack 0 with level 1 passes, and
    // so does pack 1 with level 0. An ignored call leaves `isPushItemOpen` unchanged.
    if (levels->CurrentPackNumber() <= 0 && levels->CurrentLevelNumber() <= 0) {
        return;
    }
    isPushItemOpen = visible;
    if (visible) {
        Publishers::B().OpenNativeAd(kSlotPlacement, pushItem);
    } else {
        Publishers::B().CloseAd(kSlotPlacement);
    }
}

void UIConnector::OnWake()
{
    btn_Debug->EventClick.Add(this, &UIConnector::OpenDebugUI);
    // One comparison governs the log, the debug button and the debug screen, so they are on or off
    // together.
    const bool developer = Publishers::B().ProjectId() == BuildSettings::Get().developerProjectId;
    Log::SetEnabled(developer);
    btn_Debug->GetObject().SetActive(developer);
    debugUI->GetObject().SetActive(developer);
}

void UIConnector::OpenDebugUI() const
{
    // The screen is switched on first, so that it is active by the time it is told to show itself.
    debugUI->GetObject().SetActive(true);
    debugUI->ShowDebugUI();
}

void UIConnector::OnFrame()
{
    if (!Input::KeyPressed(Key::Back)) {
        return;
    }
    // The publisher's own exit dialog takes precedence, and the game's quit screen opens only
    // where there is none, so one press never brings up both.
    if (Publishers::B().OffersExitDialog()) {
        Publishers::B().OpenExitDialog();
    } else {
        quitScreen->OpenPanel();
    }
}

}  // namespace nightjar
