#pragma once

#include "engine/scene/object.h"
#include "meta/rewards/reward_data.h"

namespace nightjar {

class Image;
class Rectangle;
class Text;

/// A card that shows one entry of a reward. It is built inactive; its panel places it, shows it and, when the time
/// comes, has it give itself.
class UIRewardCardBase : public Component {
public:
    /// The type, the amount and the card's world position.
    using GiveRewardEvent = Event<RewardType, int, Vec3>;

    virtual Ref<UIRewardCardBase> Build(const UIRewardData& cardData) = 0;
    virtual void GetReward() = 0;

    Ref<Rectangle> GetRectangle() const { return rectangle; }
    RewardType GetType() const { return cardType; }
    Ref<Image> Icon() const { return icon; }
    bool Active() const { return GetObject().IsActiveSelf(); }
    void SetActive(bool active) const { GetObject().SetActive(active); }

    static void Describe(Type<UIRewardCardBase>& type);

protected:
    /// Raises `event`, and counts the amount in `label` down as its coins or tokens fly off.
    void Give(const GiveRewardEvent& event, int amount, Ref<Text> label);

    Ref<Rectangle> rectangle;
    Ref<Image> icon;
    RewardType cardType = RewardType::Skin;

private:
    Routine GetCurrency(float timeToReduce, int step, int amount, Ref<Text> label);
};

}  // namespace nightjar
