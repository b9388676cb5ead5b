#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class Button;
class DebugUI;
class GuidFightScreen;
class QuitScreen;
class Rectangle;
class UIBossFightLabel;
class UIBossHPBar;
class UIDeathScreen;
class UIGameMenu;
class UINewBossKillScreen;
class UIProposalScreen;
class UIRateUsScreen;
class UITransition;
class UITutorialFinalScreen;

/// Where the rest of the game finds the level's screens, from the start steps on. It also answers the back key, keeps
/// the slot of the native advert, and unlocks the developer's tools for the developer's project.
class UIConnector : public SingletonMono<UIConnector> {
public:
    /// What was last asked of the advert slot, in this level or an earlier one.
    static inline bool isPushItemOpen = false;

    Ref<UIGameMenu> uiGameMenu;

    static Ref<UIGameMenu> GetGameMenu() { return Instance()->uiGameMenu; }
    static Ref<UIBossHPBar> GetBossHPBar() { return Instance()->uiBossHPBar; }
    static Ref<UIBossFightLabel> GetBossFightLabel() { return Instance()->bossFightLabel; }
    static Ref<UIDeathScreen> GetDeathScreen() { return Instance()->uiDeathScreen; }
    static Ref<UINewBossKillScreen> GetBossKillScreen() { return Instance()->uiBossKillScreen; }
    static Ref<UITransition> GetTransition() { return Instance()->uiTransition; }
    static Ref<UITutorialFinalScreen> GetTutorScreen() { return Instance()->uiTutorialEndScreen; }
    static Ref<UIRateUsScreen> GetRateUs() { return Instance()->rateUs; }
    static Ref<GuidFightScreen> GetGuidFight() { return Instance()->guidFight; }
    static Ref<UIProposalScreen> GetProposalScreen() { return Instance()->uiProposalScreen; }
    static Ref<DebugUI> GetDebugUI() { return Instance()->debugUI; }

    Ref<UIGameMenu> GetUIGameMenu() const { return uiGameMenu; }
    Ref<UIBossHPBar> GetUIBossHPBar() const { return uiBossHPBar; }
    Ref<UIDeathScreen> GetUIDeathScreen() const { return uiDeathScreen; }
    Ref<UITransition> GetUITransition() const { return uiTransition; }
    Ref<UINewBossKillScreen> UIBossKillScreen() const { return uiBossKillScreen; }

    /// Shows or hides the native advert. The game's very first level has none.
    void PushVisible(bool visible);

    static void Describe(Type<UIConnector>& type);

private:
    void OnWake() override;
    void OnFrame() override;
    void OpenDebugUI() const;

    Ref<UIBossHPBar> uiBossHPBar;
    Ref<UIBossFightLabel> bossFightLabel;
    Ref<UIDeathScreen> uiDeathScreen;
    Ref<UINewBossKillScreen> uiBossKillScreen;
    Ref<UITransition> uiTransition;
    Ref<UITutorialFinalScreen> uiTutorialEndScreen;
    Ref<UIRateUsScreen> rateUs;
    Ref<GuidFightScreen> guidFight;
    Ref<UIProposalScreen> uiProposalScreen;
    Ref<QuitScreen> quitScreen;
    Ref<Button> btn_Debug;
    Ref<DebugUI> debugUI;
    Ref<Rectangle> pushItem;
};

}  // namespace nightjar
