#pragma once

#include "meta/items/player_persistent_item.h"

namespace nightjar {

/// The object under which a level's perks live.
class PerksHolder : public Component {};

/// An item that changes the rules while the hero owns it. Its live copy does the work: when it starts, or from then on
/// in answer to events. Nothing is undone; the effect goes with the level.
class PlayerPerk : public PlayerPersistentItem {
public:
    static Ref<PerksHolder> GetOrInitHolder();

    /// The number that a hero's page puts into the perk's description; empty if it has none.
    virtual std::string GetPerkValue() const { return {}; }

    /// Complains unless the perks that are for sale here hold every kind that the game has, with both the health and
    /// the armour of the extra heal.
    static void CheckEveryKindIn(const List<Ref<PlayerPerk>>& perks, std::string_view where, Complaints& complaints);

protected:
    PlayerPerk() = default;

private:
    Ref<Transform> GetParent() override;
    void OnPostInstantiate() override {}
    void OnPreClear() override {}

    static inline Ref<PerksHolder> perksHolder;
};

}  // namespace nightjar
