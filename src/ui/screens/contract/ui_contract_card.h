#pragma once

#include "engine/math/color.h"
#include "ui/screens/contract/ui_contract_card_abstract.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Text;

/// A card with a header, a reward and a cross. Once it has shrunk into the location bar, a plain stand-in takes the
/// place of all that it shows.
class UIContractCard : public UIContractCardAbstract {
public:
    void Build(int contractNumber, int amount);

    void Materialize(float shiftUp, float time) override;
    void ChangeBaseColor(bool darken, float time) override;
    void ShowCross(float time) override;
    void ReduceMoney(float timeToReduce) override;
    void FlyInBar(Vec2 pos, float targetScale, float flightTime) override;
    Vec3 GetMoneyFlyOutPos() const override;

    /// Hides all but the stand-in.
    virtual void Simplify();
    Routine GiveMeMoney(float timeToReduce);

    static void Describe(Type<UIContractCard>& type);

protected:
    void OnWake() override;

    Color darkenBase;
    Ref<Rectangle> headerTransform;
    Ref<Text> contractText;
    Ref<Text> moneyText;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> moneyImage;
    Ref<Image> baseImage;
    Ref<Image> crossImage;
    Ref<Image> fakeCard;
    Color moneyIncreasedColor;

private:
    List<Ref<Rectangle>> allChildTransforms;
};

}  // namespace nightjar
