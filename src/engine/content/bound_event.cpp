#include "engine/content/bound_event.h"

#include "engine/scene/object.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

/// The component of `target` that is a `type`, or `target` itself if it is such an asset.
Described* ReceiverOn(Tracked& target, const Class& type)
{
    if (const auto* object = dynamic_cast<Object*>(&target)) {
        const auto components = object->Components();
        const auto found = std::ranges::find_if(components, [&](Component* c) { return c->GetClass().IsA(type); });
        return found == components.end() ? nullptr : *found;
    }
    auto* described = dynamic_cast<Described*>(&target);
    return described && described->GetClass().IsA(type) ? described : nullptr;
}

}  // namespace

std::vector<Binding> Binding::ReadAll(Reader& reader, const Node& node, const std::type_info* passed)
{
    std::vector<Binding> bindings;
    if (node.IsNone()) {
        return bindings;
    }
    for (const Node& item : node.IsList() ? std::span(node.items) : std::span(&node, 1)) {
        if (std::optional<Binding> binding = Read(reader, item, passed)) {
            bindings.push_back(std::move(*binding));
        }
    }
    return bindings;
}

std::optional<Binding> Binding::Read(Reader& reader, const Node& node, const std::type_info* passed)
{
    const Node* call = node.Find("call");
    const std::size_t dot = call ? call->text.rfind('.') : std::string::npos;
    if (dot == std::string::npos) {
        reader.Mismatch(call ? *call : node, "{call: Class.Method}");
        return std::nullopt;
    }
    for (const Node& entry : node.items) {
        if (entry.key != "on" && entry.key != "call" && entry.key != "with") {
            reader.Error(entry, fmt::format("a binding has 'on', 'call' and 'with', but no '{}'", entry.key));
        }
    }

    const std::string className = call->text.substr(0, dot);
    const std::string methodName = call->text.substr(dot + 1);
    const Class* type = Classes::Find(className);
    if (!type || !type->FindMethod(methodName)) {
        reader.Error(*call, fmt::format("no method is called {}", call->Spelling()));
        return std::nullopt;
    }

    const Node* on = node.Find("on");
    const Node path = on && !on->IsNone() ? *on : Node::Scalar(".", node.where);
    Tracked* target = reader.Resolve(path, Wanted::Of<Tracked>());
    Described* receiver = target ? ReceiverOn(*target, *type) : nullptr;
    if (!receiver) {
        if (target) {
            reader.Error(path, fmt::format("{} has no {}", path.Spelling(), className));
        }
        return std::nullopt;
    }

    Binding binding;
    binding.receiver = receiver;
    binding.method = receiver->GetClass().FindMethod(methodName);
    const std::type_info* parameter = binding.method->parameter;
    if (const Node* with = node.Find("with")) {
        if (!parameter) {
            reader.Error(*with, fmt::format("{} takes no argument", call->text));
            return std::nullopt;
        }
        binding.constant = binding.method->readArgument(reader, *with);
    } else if (parameter && !(passed && *passed == *parameter)) {
        reader.Error(node, fmt::format("{} needs its argument in 'with'", call->text));
        return std::nullopt;
    }
    return binding;
}

void Binding::Call(const std::any& passed) const
{
    if (receiver) {
        method->Call(*receiver, constant.has_value() ? constant : passed);
    }
}

Binding Binding::Remapped(const Remap& remap) const
{
    Binding copy = *this;
    CopyValue(receiver, copy.receiver, remap);
    return copy;
}

bool Binding::Calls(const Described& on, std::string_view methodName) const
{
    return receiver.Get() == &on && method && method->name == methodName;
}

Node Binding::Write() const
{
    return receiver ? Node::Quoted(fmt::format("{}.{}", receiver->Whereabouts(), method->name)) : Node();
}

}  // namespace nightjar
