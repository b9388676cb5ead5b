#pragma once

#include "meta_screens/boss_reward/ui_new_boss_reward_screen.h"

namespace nightjar {

class Text;
class UIButton;
class UIRewardCasePanel;

/// The reward in up to three chests, opened one after another. The first is free; each later one asks to be claimed
/// and may be turned down, which ends the run. Each chest shows the odds of the best prize first.
class UINewBossRewardScreenA : public UINewBossRewardScreen {
public:
    /// One chest.
    struct CaseData {
        /// In the order they come out; a hero card, if any, last.
        List<Ref<UIRewardCardBase>> cards;
        /// The best prize: a hero if the chest holds him, his icon if he is only shown, and the token compensation
        /// as the value if the chest holds that.
        UIRewardData heroData;
        /// The odds on the chance card; none below 1.
        int percents = 0;
    };

    /// The player asks to open the chest on screen.
    Event<> EventCaseOpened;
    /// A chest has gone; true if another follows.
    Event<bool> EventCaseClosed;

    void Build(const List<CaseData>& data);
    void Close() override;

    /// Bound to the open and the claim buttons.
    void OpenCasePressed();
    /// Bound to the no-thanks button: the chest goes unopened, and so do the rest.
    void NoThanksButton();

    int CurrentCase() const { return currentCase; }
    int CasesWithData() const { return casesWithData; }

    static void Describe(Type<UINewBossRewardScreenA>& type);

protected:
    void ClearState() override;
    Routine AppearCards() override;
    Routine AppearHeroModel() override;

private:
    Routine Opening();
    Routine AppearCase(float delay);
    Routine AppearButtons(float delay);
    Routine AppearHeroA();
    void ShowButton(const Ref<UIButton>& button);
    void HideAllButtons(bool force);
    void ShowEffects();
    void HideEffects();
    void SelectEffects();
    void OnCaseWait();
    void OnWaitModel();
    void OnCaseStartClose();
    void OnCaseClosed();
    void CheckCases(Complaints& complaints) const;

    Ref<Rectangle> casesHolder;
    Ref<UIButton> openButton;
    Ref<UIButton> claimButton;
    Ref<UIButton> noThanksButton;
    Ref<Text> heroText;

    Ref<UIRewardCasePanel> casePanel;
    List<CaseData> caseData;
    int casesWithData = 0;
    Vec2 startCasesPos;
    bool isCanceled = false;
    bool isSkinShowed = false;
};

}  // namespace nightjar
