#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class CircleGuidance;
class Rectangle;

/// The lesson after the player's very first kill. It waits a moment, freezes the game and closes a spotlight on the
/// next guard. Taps are ignored for a second, so that the finger that was steering does not dismiss it.
class GuidFightScreen : public Component {
public:
    /// 1 once the lesson has been given.
    static constexpr std::string_view kShownKey = "firstEnemyDied";

    void PlayGuid();
    void StopGuid();

    static void Describe(Type<GuidFightScreen>& type);

private:
    void OnWake() override;
    void OnFrame() override;
    void Check(Complaints& complaints) const;
    void Freeze();
    void PlaceTarget();

    Ref<Rectangle> tips;
    Ref<CircleGuidance> maskTemplates;
    Ref<Rectangle> target;
    Vec2 offsetPos{0, 30};  // pixels, from the guard's feet

    bool isPlay = false;         // waiting to freeze
    float playTimeCount = 0.5f;  // seconds until then
    float timerCount = 0;
    double timeClick = 0;  // real time of the freeze
    bool isClickTimeStart = false;
    bool isCanClick = false;
};

}  // namespace nightjar
