#pragma once

#include "foundation/logging/dlog.h"
#include "foundation/variables/generatable.h"

namespace nightjar::inline Zantric {

/// A field that holds either a constant or a shared variable, as content chooses:
///
///     speed: 4.5
///     speed: variables/hostages/FollowSpeed
///     speed: {useMode: monitorVariable, variable: variables/hostages/FollowSpeed, constantValue: 4.5}
///
/// An unquoted text with a slash in it names a variable.
class VariableReference : public Record, public IGeneratableSlot {
public:
    /// `monitorVariable` is the same as `useVariable`.
    enum class UseMode { useConstant, useVariable, monitorVariable };

    bool UseConstant() const { return useMode == UseMode::useConstant; }
    bool UsesRef() const override { return !UseConstant(); }

    /// Turns any of the forms that content may write into the full one.
    static Node FullForm(const Node& written);

    UseMode useMode = UseMode::useConstant;
};

/// A constant of type `T`, or a `Variable` that holds one.
template <class T, class Variable>
class TemplateReference : public VariableReference {
public:
    TemplateReference() = default;
    explicit TemplateReference(T constant) : constantValue(std::move(constant)) {}

    T Value() const { return UseConstant() ? constantValue : GetVariableValue(); }
    operator T() const { return Value(); }

    void SetValue(T value)
    {
        if (UsesRef()) {
            SetVariableValue(std::move(value));
            return;
        }
        constantValue = std::move(value);
        onChange.Raise();
    }

    // Both are a fault without a variable.
    T GetVariableValue() const { return variable->Value(); }
    void SetVariableValue(T value) const { variable->SetValue(std::move(value)); }

    // These four go to the variable whatever the mode. Without one they do nothing, or give zero.
    T GetFromPrefs() const { return CanLoad() ? variable->GetFromPrefs() : Zero(); }

    void SetToPrefs(const T& value) const
    {
        if (CanSave()) {
            variable->SetToPrefs(value);
        }
    }

    /// Unlike the variable's own `Load`, this is a write, which raises its `onChange`.
    void Load() const
    {
        if (CanLoad()) {
            SetVariableValue(variable->GetFromPrefs());
        }
    }

    void Save() const
    {
        if (CanSave()) {
            variable->SetToPrefs(GetVariableValue());
        }
    }

    Ref<IGeneratable> GetRef() const override { return variable; }
    void SetRef(Ref<IGeneratable> newRef) override { variable = newRef.As<Variable>(); }

    void SetData(const IGeneratableSlot& slot) override
    {
        constantValue = dynamic_cast<const TemplateReference&>(slot).constantValue;
    }

    static void Describe(Type<TemplateReference>& type)
    {
        type.Field("useMode", &TemplateReference::useMode);
        type.Field("constantValue", &TemplateReference::constantValue);
        type.Field("variable", &TemplateReference::variable);
    }

    T constantValue = Zero();
    Ref<Variable> variable;
    /// Follows every write of the constant. A write of the variable raises the variable's own instead.
    Event<> onChange;

private:
    static T Zero()
    {
        if constexpr (std::same_as<T, Color> || std::same_as<T, Quat>) {
            return T{0, 0, 0, 0};
        } else {
            return T{};
        }
    }

    bool CanLoad() const
    {
        if (!variable) {
            DLog::Error("There is no variable here, and it's trying to load!");
        }
        return static_cast<bool>(variable);
    }

    bool CanSave() const
    {
        if (!variable) {
            DLog::Error("There is no variable here, and it's trying to save!");
        }
        return static_cast<bool>(variable);
    }
};

template <class Reference>
concept IsVariableReference = HasDescription<Reference> && std::derived_from<Reference, VariableReference>;

}  // namespace nightjar::inline Zantric

namespace nightjar {

template <IsVariableReference Reference>
struct Codec<Reference> {
    static void Read(Reader& reader, const Node& node, Reference& value)
    {
        const Node full = VariableReference::FullForm(node);
        reader.ReadFields(full, ClassOf<Reference>(), &value);
        if (const Node* variable = full.Find("variable"); value.UsesRef() && (!variable || variable->IsNone())) {
            reader.Error(node, "this mode needs a 'variable'");
        }
    }

    /// What it reads as now.
    static Node Write(const Reference& value)
    {
        return value.UseConstant() || value.variable ? WriteValue(value.Value()) : Node();
    }

    static void Copy(const Reference& from, Reference& to, const Remap& remap)
    {
        ClassOf<Reference>().CopyFields(&from, &to, remap);
    }

    static void Walk(Reference& value, FieldWalker& walker, FieldWalker::Place place)
    {
        walker.VisitRecord(value, place);
    }
};

}  // namespace nightjar
