#pragma once

#include "meta/items/player_item.h"

namespace nightjar {

class ArmorGlowScript;
class ParticleSystem;

// These act once, as they are bought, and take no slot.

/// Heals the hero.
class PlayerHealthItem : public PlayerItem {
public:
    void Bought() override;
    float HealthGain() const { return healthGain; }

    static void Describe(Type<PlayerHealthItem>& type);

private:
    float healthGain = 0;
    Ref<ParticleSystem> effect;
};

/// Gives the hero armour.
class PlayerArmorItem : public PlayerItem {
public:
    void Bought() override;
    float ArmorGain() const { return armorGain; }

    static void Describe(Type<PlayerArmorItem>& type);

private:
    float armorGain = 0;
    Ref<ArmorGlowScript> effect;
};

/// A bag of coins. How many is drawn when its card is turned over.
class PlayerMoneyItem : public PlayerItem {
public:
    /// Draws the amount.
    void Appear();
    void Bought() override;

    int Money() const { return money; }
    /// The amounts that it may hold.
    const List<int>& PossibleMoney() const { return possibleMoney; }
    /// The card's picture once it is bought.
    Ref<Sprite> NewSpriteIcon() const { return newSpriteIcon; }
    /// Stands beside the amount.
    Ref<Sprite> TextIcon() const { return textIcon; }

    static void Describe(Type<PlayerMoneyItem>& type);

private:
    void LoadMoneyAmounts();

    List<int> possibleMoney;
    Ref<ParticleSystem> effect;
    Ref<Sprite> newSpriteIcon;
    Ref<Sprite> textIcon;
    int money = 0;
    bool moneyAmountInitted = false;
};

}  // namespace nightjar
