/*
 * Creates a ring under the shared canvas and hands it the point and the timer. Both overloads need
 * the manager's instance to exist.
 */
#include "ui/hud/ui_timer_manager.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/rectangle.h"

namespace nightjar {

NIGHTJAR_CLASS(UITimerManager);

void UITimerManager::Describe(Type<UITimerManager>& type)
{
    type.Field("canvasRect", &UITimerManager::canvasRect).Required();
    type.Field("timerPrefab", &UITimerManager::timerPrefab).Required();
}

Ref<UITimer> UITimerManager::AddTimer(Vec3 worldPosition, TimerHandle timer)
{
    // A null transform makes the ring take the position as a world point.
    return AddTimer(nullptr, worldPosition, std::move(timer));
}

Ref<UITimer> UITimerManager::AddTimer(Ref<Transform> worldTransform, Vec3 localPosition, TimerHandle timer)
{
    const UITimerManager& manager = *Instance();
    const Ref<UITimer> ring = Instantiate(manager.timerPrefab, {.parent = manager.canvasRect});
    // Done at once, since the ring reads its timer in OnAfterFrame.
    ring->Setup(manager.canvasRect, worldTransform, localPosition, std::move(timer));
    return ring;
}

}  // namespace nightjar
