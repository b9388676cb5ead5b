#pragma once

#include "engine/scene/scene.h"
#include "foundation/variables/generatable.h"

namespace nightjar::inline Zantric {

/// An asset that returns to its default whenever the active scene changes.
class ScriptableWithDefault : public GeneratableAsset {
public:
    /// Makes the present value the default, for an asset that allows it. No variable does.
    virtual void SaveDefault() {}
    /// `editorchange` tells whether an editor asks; a variable returns to its default either way.
    virtual void SetToDefault(bool editorchange) = 0;

protected:
    /// Runs once it is loaded or cloned.
    virtual void Enabling() {}

private:
    void OnLoad() final;
    void SceneChanged(Ref<Scene> previous, Ref<Scene> next);
};

/// A variable of any type.
class ScriptObj_Variable : public ScriptableWithDefault {
public:
    /// Follows every `SetValue`, also of the value that it had. Loading and returning to the default raise nothing.
    Event<> onChange;
};

/// One value, shared by all who point at this asset. Its name is the stem of its keys in the save.
///
/// With neither flag it is a value for one scene; with both it lasts through scenes and restarts. With `autoLoad` alone
/// a write is lost at the next read, unless `Save` comes between.
template <class T>
class TemplateVariable : public ScriptObj_Variable {
public:
    using ValueType = T;

    T Value() { return GetValue(); }

    virtual T GetValue()
    {
        if (autoLoad) {
            Load();
        }
        return value;
    }

    virtual void SetValue(T newValue)
    {
        value = std::move(newValue);
        if (autoSave) {
            Save();
        }
        onChange.Raise();
    }

    void Save() { SetToPrefs(value); }
    void Load() { value = GetFromPrefs(); }

    /// Puts the default into both the save and the value.
    void Reset()
    {
        SetToPrefs(_defaultValue);
        Load();
    }

    /// The stored value with `autoLoad`, and otherwise the default. It raises no `onChange`.
    void SetToDefault(bool /*editorchange*/) override { value = autoLoad ? GetFromPrefs() : _defaultValue; }

    virtual void SetToPrefs(const T& stored) const = 0;
    /// Whatever the save lacks is taken from the default.
    virtual T GetFromPrefs() const = 0;

    static void Describe(Type<TemplateVariable>& type)
    {
        type.Field("value", &TemplateVariable::value);
        type.Field("_defaultValue", &TemplateVariable::_defaultValue);
        type.Field("autoLoad", &TemplateVariable::autoLoad);
        type.Field("autoSave", &TemplateVariable::autoSave);
        type.Method("SetValue", &TemplateVariable::SetValue);
        type.Method("Reset", &TemplateVariable::Reset);
    }

    bool autoLoad = false;  // every read comes from the save
    bool autoSave = false;  // every write goes to the save

protected:
    T value{};
    T _defaultValue{};
};

}  // namespace nightjar::inline Zantric
