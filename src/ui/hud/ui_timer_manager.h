#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "ui/hud/ui_timer.h"

namespace nightjar {

/// Puts countdown rings over the level.
class UITimerManager : public SingletonMono<UITimerManager> {
public:
    static Ref<UITimer> AddTimer(Vec3 worldPosition, TimerHandle timer);
    /// The ring follows `worldTransform`, at an offset in world axes.
    static Ref<UITimer> AddTimer(Ref<Transform> worldTransform, Vec3 localPosition, TimerHandle timer);

    static void Describe(Type<UITimerManager>& type);

private:
    Ref<Rectangle> canvasRect;
    Ref<UITimer> timerPrefab;
};

}  // namespace nightjar
