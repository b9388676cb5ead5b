#pragma once

#include "engine/base/event.h"
#include "engine/content/codec.h"

namespace nightjar {

/// A method of a component or an asset that content has chosen, with its constant argument if it has one:
/// `{on: ../Screen, call: FailScreen.Continue, with: 1}`. `on` is the binding's own object unless given.
class Binding {
public:
    /// `passed` is the type of the argument that the event supplies, if any.
    static std::vector<Binding> ReadAll(Reader& reader, const Node& node, const std::type_info* passed);

    /// Does nothing once the receiver is destroyed.
    void Call(const std::any& passed) const;
    Binding Remapped(const Remap& remap) const;
    Node Write() const;
    /// Whether it calls this method of `on`.
    bool Calls(const Described& on, std::string_view methodName) const;

private:
    static std::optional<Binding> Read(Reader& reader, const Node& node, const std::type_info* passed);

    Ref<Described> receiver;
    const Method* method = nullptr;
    std::any constant;
};

/// An event that content can bind methods to. Those are called first, then the handlers added in code; clearing
/// the handlers leaves the bindings alone. A method bound without `with` gets the event's argument if it takes one.
template <class... Argument>
    requires(sizeof...(Argument) <= 1)
class BoundEvent : public Event<Argument...> {
public:
    void Raise(Argument... argument) const
    {
        for (const Binding& binding : bindings) {
            binding.Call(std::any(argument...));
        }
        Event<Argument...>::Raise(argument...);
    }

    bool HasBindings() const { return !bindings.empty(); }
    /// For an authoring rule: whether content has bound this method of `on` to it.
    bool Calls(const Described& on, std::string_view methodName) const
    {
        return std::ranges::any_of(bindings, [&](const Binding& binding) { return binding.Calls(on, methodName); });
    }

private:
    friend struct Codec<BoundEvent>;

    std::vector<Binding> bindings;
};

template <class... Argument>
struct Codec<BoundEvent<Argument...>> {
    using Value = BoundEvent<Argument...>;

    static void Read(Reader& reader, const Node& node, Value& value)
    {
        const std::type_info* passed = nullptr;
        ((passed = &typeid(Argument)), ...);
        value.bindings = Binding::ReadAll(reader, node, passed);
    }

    static Node Write(const Value& value)
    {
        Node list = Node::MakeList();
        for (const Binding& binding : value.bindings) {
            list.items.push_back(binding.Write());
        }
        return list;
    }

    static void Copy(const Value& from, Value& to, const Remap& remap)
    {
        to.bindings.clear();
        for (const Binding& binding : from.bindings) {
            to.bindings.push_back(binding.Remapped(remap));
        }
    }
};

}  // namespace nightjar
