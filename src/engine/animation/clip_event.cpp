/*
 * Turns a clip's named call into method calls on components. Send and Check share one lookup,
 * FindReceivers, so a check judges the components that a send from the same object would reach,
 * and both convert the argument through ArgumentFor.
 */
#include "engine/animation/clip_event.h"

#include "engine/content/content.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

struct Receiver {
    Ref<Component> component;
    const Method* method = nullptr;
};

// Climbs from the object through its parents and stops after the first level with a match, so a
// method on the object itself hides one of the same name on its parent. Empty if no level has it.
std::vector<Receiver> FindReceivers(const Object& animated, std::string_view name)
{
    std::vector<Receiver> receivers;
    for (Ref<Transform> level = animated.GetTransform(); level && receivers.empty(); level = level->Parent()) {
        for (Component* component : level->GetObject().Components()) {
            if (const Method* method = component->GetClass().FindMethod(name)) {
                receivers.push_back({component, method});
            }
        }
    }
    return receivers;
}

std::any ArgumentFor(const Method& method, const ClipEvent& event)
{
    if (!method.readArgument || !event.with) {
        return {};
    }
    Reader reader(Content::Errors(), event.call.text);
    return method.readArgument(reader, Node::Scalar(event.with->text, event.with->where));
}

}  // namespace

void ClipEvent::Describe(Type<ClipEvent>& type)
{
    type.Field("at", &ClipEvent::at).Required();
    type.Field("call", &ClipEvent::call).Required();
    type.Field("with", &ClipEvent::with);
    type.Field("optional", &ClipEvent::optional);
}

void ClipEvent::Send(const Object& animated) const
{
    // The list is complete before the first call, so a method that adds components does not
    // disturb the walk over them.
    for (const Receiver& receiver : FindReceivers(animated, call.text)) {
        Guarded(receiver.component.Get(), "a clip event",
                [&] { receiver.method->Call(*receiver.component, ArgumentFor(*receiver.method, *this)); });
    }
}

void ClipEvent::Check(const Object& animated, Complaints& complaints) const
{
    const std::vector<Receiver> receivers = FindReceivers(animated, call.text);
    if (receivers.empty() && !optional) {
        complaints.push_back(fmt::format("a clip calls \"{}\", which no component on or above it has", call.text));
    }
    for (const Receiver& receiver : receivers) {
        if ((receiver.method->parameter != nullptr) != with.has_value()) {
            call.Complain(with ? "there is no argument to" : "an argument, `with`, is needed for");
        }
        // The value is thrown away; reading it here lets a malformed argument show during the
        // check instead of at the first send.
        ArgumentFor(*receiver.method, *this);
    }
}

}  // namespace nightjar
