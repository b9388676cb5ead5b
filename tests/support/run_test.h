#pragma once

#include "levels/flow/level_flow_controller.h"
#include "meta/items/player_inventory.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"

namespace nightjar {

/// A test in the middle of a contract, in a level with guards and the real core scene.
class RunTest : public GameTest {
protected:
    RunTest()
    {
        playtest::SavePosition(1, 1);
        Log::EventWritten().Add(this, [this](const LogEntry& entry) {
            if (entry.severity == Severity::Error) {
                errors.push_back(entry.text);
            }
        });
    }

    /// Also stands for the next level, since all that a level knows of the last is in the save.
    void EnterLevel()
    {
        playtest::EnterLevel("levels/one_guard");
        RunFrames(3);
    }

    void StartPlay()
    {
        Flow().EventGameplayStarted.Raise();
        RunFrames(2);
    }

    /// Service A answers with this remote setting from the next level on.
    void SetRemote(std::string_view key, Node value)
    {
        Node& settings = GetGame().GetPublishers().Answers().gameSettings;
        if (!settings.IsMap()) {
            settings = Node::MakeMap();
        }
        settings.Set(key, std::move(value));
    }

    static LevelFlowController& Flow() { return *Scenes::Find<LevelFlowController>(); }
    static PlayerInventory& Inventory() { return *PlayerInventory::Instance(); }
    static Ref<PlayerItem> Item(std::string_view path)
    {
        return Content::Load<PlayerItem>("items/" + std::string(path));
    }
    static void Buy(std::string_view path) { Inventory().TakeItem(Item(path), true); }

    static std::vector<std::string> Carried()
    {
        std::vector<std::string> identifiers;
        std::ranges::transform(Inventory().GetTakenItems(), std::back_inserter(identifiers), &PlayerItem::ID);
        return identifiers;
    }

    std::vector<std::string> errors;
};

}  // namespace nightjar
