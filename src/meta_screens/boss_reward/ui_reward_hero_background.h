#pragma once

#include "engine/scene/component.h"
#include "meta/heroes/hero_so.h"

namespace nightjar {

class CanvasGroup;
class Light;
class ParticleSystem;
class SchemeSwapper;
class Text;
class UICurrencyNode2;

/// Stages a newly won hero: a background in the colour of his rarity, a light of its own, sparkles, a title and his
/// name. The coin wallet steps aside meanwhile.
class UIRewardHeroBackground : public Component {
public:
    struct HeroBG {
        static void Describe(Type<HeroBG>& type);

        HeroSO::RarityType type = HeroSO::RarityType::Normal;
        Ref<CanvasGroup> backGround;
    };

    /// Fails before anything shows when there is no background for his rarity.
    void InitAndAppear(const HeroSO& hero);
    Routine HideHeroBG();
    void Hide();

    static void Describe(Type<UIRewardHeroBackground>& type);

private:
    void Reset();
    Routine Appear();
    void SetSceneLight(bool scene) const;

    Ref<ParticleSystem> heroFx;
    Ref<Text> title;
    Ref<Text> heroName;
    List<HeroBG> backGrounds;
    Ref<SchemeSwapper> schemeSwapper;
    Ref<Light> uiLight;
    Ref<UICurrencyNode2> moneyNode;
    HeroBG currentBG;
};

}  // namespace nightjar
