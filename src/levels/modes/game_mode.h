#pragma once

#include "engine/base/event.h"
#include "engine/content/described.h"
#include "levels/modes/game_mode_type.h"

#include <optional>

namespace nightjar {

class UINewBossKillScreen;

struct MainMenuParameters {
    bool instantly = false;  // without fading in
    bool withMenuButtons = false;
    bool withPlayButton = false;  // the hero cannot move until it is pressed
};

/// The rules of one kind of level: how it opens, when play starts and ends, and what wins or loses it besides the
/// hero's death. A mode only signals; saving and loading are the level flow's business.
///
/// The flow calls `Init`, `StartIntro`, then after the intro `GetMainMenuParameters`, and after the menu
/// `OnStartLevel`.
class GameMode : public Record {
public:
    Event<> EventIntroEnded;
    Event<> EventStartGameplay;
    Event<> EventEndGameplay;
    Event<> EventFailLevel;
    Event<> EventCompleteLevel;  // it is won, and may be left

    GameModeType GetGameModeType() const { return gameModeType; }

    virtual void Init() = 0;
    virtual void StartIntro() = 0;
    virtual void OnStartLevel() = 0;
    /// Nothing for a mode without a menu.
    virtual std::optional<MainMenuParameters> GetMainMenuParameters() const = 0;
    virtual void WinLevel() = 0;
    virtual void Update(float /*delta*/) {}

    // For binding to other objects' events.
    void RaiseIntroEnded() { EventIntroEnded.Raise(); }
    void RaiseStartGameplay() { EventStartGameplay.Raise(); }
    void RaiseEndGameplay() { EventEndGameplay.Raise(); }
    void RaiseFailLevel() { EventFailLevel.Raise(); }
    void RaiseCompleteLevel() { EventCompleteLevel.Raise(); }

    static void Describe(Type<GameMode>& type);

protected:
    /// How a contract ends: its screen is shown, and the level is complete when the player goes on from it.
    void EndContract(UINewBossKillScreen& contractScreen);

private:
    GameModeType gameModeType = GameModeType::Default;
};

}  // namespace nightjar
