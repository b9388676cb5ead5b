#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "ui/shell/ui_node.h"
#include <string>

namespace nightjar {

class Image;
class Rectangle;
class Sprite;
class Text;

/// The store and the counter of one currency. Every credit and spend is in the save before the call returns; only the
/// number on the screen takes its time. A spend is never refused: the caller looks at the balance first.
class UICurrencyNode2 : public UINode {
public:
    enum class AppearTimingType { Always, WhenNonZero, Autohide };
    enum class Visual { Singular, Counter };

    /// The change, the balance before it, the place and the key. It comes before the new balance is stored.
    Event<int, int, const std::string&, const std::string&> EventCurrencyChanged;

    std::string prefName;
    bool sendAnalytics = true;

    int GetCurrency() const;

    /// For coins that fly in: the counter follows `Flew(percent)`.
    void AddCurrencyReal(int count, const std::string& place);
    /// For at most `objectsN` coins on a path. Fewer are counted one by one with `Flew()`.
    void AddCurrency(int count, int objectsN, float speedScale);
    void AddCurrencyInstant(int count);
    void SpendCurrency(int count, const std::string& place);

    /// A coin has arrived.
    void Flew();
    /// A coin has arrived, and with it this share of the credit, from 0 to 1.
    void Flew(float percent);
    /// Where coins fly to.
    Vec3 GetDestinationPosition() const;

    void Appear() override { Appear(false); }
    void Appear(bool instant);
    void AppearInstantly() { Appear(true); }
    void Fade() override { Fade(false); }
    void Fade(bool instant);
    void FadeInstantly() { Fade(true); }

    AppearTimingType AppearTiming() const { return appear; }
    void SetAppearTiming(AppearTimingType timing) { appear = timing; }

    /// Shows the amount that has been counted so far or, unless `fake`, the stored one.
    void TextUpdate(bool fake);

    static void Describe(Type<UICurrencyNode2>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    void FlyStarts(int count);
    /// Returns the balance before the change.
    int Announce(int change, const std::string& place);
    void Store(int before, int change);
    void ShowAmount(int amount);
    Routine TextUpdateRoutine(int from, int to, float delay, float speedScale);
    void Check(Complaints& complaints) const;

    Ref<Rectangle> destination;  // the panel that slides
    Ref<Image> iconImg;
    Ref<Text> currencyCountText;
    Ref<Sprite> emptyCurrency;
    Ref<Sprite> fullCurrency;
    float emptyAlpha = 1;
    float autohideTime = 2;  // seconds
    bool thousandsReduction = false;
    float hidePositionX = 350;
    AppearTimingType appear = AppearTimingType::Always;
    Visual visual = Visual::Counter;

    int amountVisual = 0;
    int amountStarted = 0;  // the ends of the latest fly-in
    int amountNew = 0;
    float autohideTimer = 0;
    bool appeared = false;
    bool realCollection = false;  // each coin that arrives counts one
};

}  // namespace nightjar
