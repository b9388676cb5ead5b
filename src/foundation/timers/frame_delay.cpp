#include "foundation/timers/frame_delay.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/object.h"

namespace nightjar::SceneObjectExtensions {
namespace {

Routine InvokeNextFrame(Ref<Component> component, std::function<void()> action, std::source_location caller)
{
    co_await NextFrame();
    try {
        action();
    } catch (const std::exception& error) {
        const Component& target = *component;
        Log::Error("[InvokeWithDelay] - exception on action : name: {0}, method: {1}, target: {2}; ex: {3}",
                   target.GetObject().Name(), caller.function_name(), TypeName(typeid(target)), error.what());
        throw;
    }
}

}  // namespace

RoutineHandle InvokeWithFrameDelay(Component& component, std::function<void()> action, std::source_location caller)
{
    if (!component.IsEnabled()) {
        Log::Error("{}: cannot delay a call, because the object is disabled", component.Whereabouts());
        return {};
    }
    return component.StartRoutine(InvokeNextFrame(component, std::move(action), caller));
}

}  // namespace nightjar::SceneObjectExtensions
