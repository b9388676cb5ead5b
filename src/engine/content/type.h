#pragma once

#include "engine/content/asset.h"
#include "engine/content/codec.h"
#include "engine/scene/component.h"

namespace nightjar {

/// What a class's `Describe` fills in: its base, its fields, the methods that content may bind, and its rules.
///
/// A class that adds none of these needs no `Describe`: it inherits its base's.
template <class T>
class Type {
public:
    explicit Type(Class& described) : described(described) {}

    /// Takes over all that `Base` describes. Comes first; `Component`, `Asset` and `Record` need no mention.
    template <class Base>
    void Extends()
    {
        const Class& base = ClassOf<Base>();
        const auto toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
        Inherit(described, base, toBase);
    }

    template <class V, class Holder>
    nightjar::Field& Field(std::string_view name, V Holder::* member)
    {
        const auto locate = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
        return described.fields.emplace_back(nightjar::Field{name, locate, &kOperationsOn<V>});
    }

    /// One element of an array as a field of its own.
    template <class V, std::size_t Size>
    nightjar::Field& Element(std::string_view name, std::array<V, Size> T::* member, std::size_t index)
    {
        const auto locate = [=](void* instance) -> void* { return &(static_cast<T*>(instance)->*member).at(index); };
        return described.fields.emplace_back(nightjar::Field{name, locate, &kOperationsOn<V>});
    }

    /// A method of no parameter or one, which content gives as a constant.
    template <class Result, class Holder, class... Parameter>
        requires(sizeof...(Parameter) <= 1)
    void Method(std::string_view name, Result (Holder::*method)(Parameter...))
    {
        nightjar::Method& added = described.methods.emplace_back();
        added.name = name;
        added.call = [method](void* instance, [[maybe_unused]] const std::any& argument) {
            (static_cast<T*>(instance)->*method)(std::any_cast<std::decay_t<Parameter>>(argument)...);
        };
        ((added.parameter = &typeid(Parameter), added.readArgument = &ReadArgument<std::decay_t<Parameter>>), ...);
    }

    /// An authoring rule, `void (const T&, Complaints&)` or a const method. A component's or an asset's is applied
    /// once everything that it refers to is loaded.
    template <class Check>
    void Rule(Check check)
    {
        described.rules.emplace_back([check](void* instance, Complaints& complaints) {
            std::invoke(check, *static_cast<const T*>(instance), complaints);
        });
    }

    /// Lets content write just this field's value in place of the whole map.
    void Shorthand(std::string_view field) { described.shorthand = field; }

    /// For the engine's own components: of objects that become active together, these wake and are enabled before
    /// the others, so that the game's wake steps find bodies, colliders and renderers already in the world.
    void WakesFirst() { described.wakesFirst = true; }

private:
    template <class V>
    static std::any ReadArgument(Reader& reader, const Node& node)
    {
        V value{};
        ReadValue(reader, node, value);
        return value;
    }

    Class& described;
};

namespace detail {

template <class Describer>
Describer* DescriberOf(void (*)(Type<Describer>&));

template <class T>
const Class& Describe()
{
    Class& described = Classes::Declare(typeid(T));
    described.isComponent = std::derived_from<T, Component>;
    described.isAsset = std::derived_from<T, Asset>;
    if constexpr (std::derived_from<T, Described> && std::is_default_constructible_v<T>) {
        described.create = []() -> std::unique_ptr<Described> { return std::make_unique<T>(); };
    }

    Type<T> type(described);
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
        type.template Extends<Component>();
        described.steps = {.physics = Component::OverridesPhysicsStep<T>(),
                           .frame = Component::OverridesFrame<T>(),
                           .afterFrame = Component::OverridesAfterFrame<T>()};
    }
    if constexpr (HasDescription<T>) {
        using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
        if constexpr (std::same_as<Describer, T>) {
            T::Describe(type);
        } else {
            type.template Extends<Describer>();
        }
    }
    return described;
}

}  // namespace detail

template <class T>
const Class& ClassOf()
{
    static const Class& described = detail::Describe<T>();
    return described;
}

}  // namespace nightjar

#define NIGHTJAR_JOIN_(a, b) a##b
#define NIGHTJAR_JOIN(a, b) NIGHTJAR_JOIN_(a, b)

/// Makes a component, asset or polymorphic record known to content. Stands once, in the class's source file.
#define NIGHTJAR_CLASS(T)                                                                                              \
    [[maybe_unused]] static const bool NIGHTJAR_JOIN(kRegistered, __COUNTER__) =                                       \
        ::nightjar::Classes::Register(::nightjar::ClassOf<T>(), #T)
