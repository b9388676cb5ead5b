/*
 * Declares the concrete variables that references and content can point at. Each picks a value
 * type for TemplateVariable, which does the reading, writing and notifying, and supplies just the
 * two calls that reach the save.
 */
#pragma once

#include "foundation/variables/template_variable.h"

namespace nightjar::inline Zantric {

// The kinds of variable. They differ only in how they lie in the save.

class BooleanVariable : public TemplateVariable<bool> {
public:
    // Being const, this writes the save and leaves the value in memory alone.
    void SetToPrefs(const bool& stored) const override;
    bool GetFromPrefs() const override;
};

class IntegerVariable : public TemplateVariable<int> {
public:
    void SetToPrefs(const int& stored) const override;
    int GetFromPrefs() const override;
};

class FloatVariable : public TemplateVariable<float> {
public:
    void SetToPrefs(const float& stored) const override;
    float GetFromPrefs() const override;
};

// Its text lies under a single key, like the numbers.
class StringVariable : public TemplateVariable<std::string> {
public:
    void SetToPrefs(const std::string& stored) const override;
    std::string GetFromPrefs() const override;
};

// Takes four keys, so a partly stored colour mixes with the default.
class ColorVariable : public TemplateVariable<Color> {
public:
    void SetToPrefs(const Color& stored) const override;
    Color GetFromPrefs() const override;
};

class QuaternionVariable : public TemplateVariable<Quat> {
public:
    void SetToPrefs(const Quat& stored) const override;
    Quat GetFromPrefs() const override;
};

// Its keys differ from those of a Vector3Variable with the same name.
class Vector2Variable : public TemplateVariable<Vec2> {
public:
    void SetToPrefs(const Vec2& stored) const override;
    Vec2 GetFromPrefs() const override;
};

class Vector3Variable : public TemplateVariable<Vec3> {
public:
    void SetToPrefs(const Vec3& stored) const override;
    Vec3 GetFromPrefs() const override;
};

}  // namespace nightjar::inline Zantric
