#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "meta/heroes/hero_so.h"

#include <map>

namespace nightjar {

class Image;
class Rectangle;
class Sprite;
class Text;
class UIButton;
class UIHeroStar;

/// A hero's card in the grid: his picture and name on the background of his rarity, his stars, and a lock while he
/// is not won. It pulses while he has an upgrade waiting.
class UIHeroChooseElement : public Component {
public:
    static constexpr float bounceTime = 5;  // seconds between pulses

    /// A tap on the card.
    Event<Ref<HeroSO>> EventChosen;

    Ref<HeroSO> Hero() const { return hero; }
    int ElementIndex() const { return elementIndex; }
    Rectangle& GetRectangle() const;

    void Build(int index, Ref<HeroSO> hero);
    void RefreshVisual(bool selected, bool notified);
    void RefreshVisual(bool isLocked, bool selected, bool notified);
    void SetNotify(bool isNotified);
    /// Throws for a rarity without a sprite.
    Ref<Sprite> GetUnlockedBackground(HeroSO::RarityType rarity, bool selected) const;
    void Choose();

    /// Shows him locked again, for the lock to break.
    void LockItem();
    /// The lock breaks, and the card is pressed for show.
    Routine UnlockAnimation();
    void UnlockAnimation(const std::function<void()>& eventAnimationEnded);
    Routine PressTheButton();

    static void Describe(Type<UIHeroChooseElement>& type);
    /// A card must have both backgrounds of every rarity, or it throws when it shows one.
    void Check(Complaints& complaints) const;

private:
    Color lockedColor;
    List<Ref<UIHeroStar>> stars;
    Ref<Image> bgImage;
    Ref<Image> heroImage;
    Ref<Image> lockImage;
    Ref<Image> notifyImage;
    Ref<Image> blickImage;
    Ref<Text> nameText;
    Ref<UIButton> chooseButton;
    std::map<HeroSO::RarityType, Ref<Sprite>> unselectedBackgroundSprite;
    std::map<HeroSO::RarityType, Ref<Sprite>> selectedBackgroundSprite;
    int elementIndex = 0;
    Ref<HeroSO> hero;
    Ref<Transform> lockSplited;
    Ref<Image> lockTop;
    Ref<Image> lockBottom;
    Sequence sequence;
};

}  // namespace nightjar
