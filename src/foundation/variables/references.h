#pragma once

#include "foundation/variables/template_reference.h"
#include "foundation/variables/variables.h"

namespace nightjar::inline Zantric {

using BooleanReference = TemplateReference<bool, BooleanVariable>;
using IntegerReference = TemplateReference<int, IntegerVariable>;
using FloatReference = TemplateReference<float, FloatVariable>;
using StringReference = TemplateReference<std::string, StringVariable>;
using ColorReference = TemplateReference<Color, ColorVariable>;
using QuaternionReference = TemplateReference<Quat, QuaternionVariable>;

/// A reference to a vector. Writing one component writes the whole value.
template <class Vector, class Variable>
class VectorReference : public TemplateReference<Vector, Variable> {
public:
    using TemplateReference<Vector, Variable>::TemplateReference;

    float X() const { return this->Value().x; }
    float Y() const { return this->Value().y; }
    void SetX(float x) { SetComponent(0, x); }
    void SetY(float y) { SetComponent(1, y); }

    float magnitude() const { return Length(this->Value()); }
    /// Zero for a vector too short to have a direction.
    Vector normalized() const { return Normalized(this->Value()); }
    void Normalize() { this->SetValue(normalized()); }

protected:
    void SetComponent(int axis, float number)
    {
        Vector vector = this->Value();
        vector[axis] = number;
        this->SetValue(vector);
    }
};

class Vector2Reference : public VectorReference<Vec2, Vector2Variable> {
public:
    using VectorReference::VectorReference;

    /// Alone among the references, it also overwrites the new variable with its constant.
    void SetRef(Ref<IGeneratable> newRef) override
    {
        VectorReference::SetRef(newRef);
        if (variable) {
            SetVariableValue(constantValue);
        }
    }
};

class Vector3Reference : public VectorReference<Vec3, Vector3Variable> {
public:
    using VectorReference::VectorReference;

    float Z() const { return Value().z; }
    void SetZ(float z) { SetComponent(2, z); }
};

}  // namespace nightjar::inline Zantric
