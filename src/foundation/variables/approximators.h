#pragma once

#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// A variable that blends from `a` to `b` by what the curve `ac` makes of `t`. It follows writes of `t` only: a new
/// `a`, `b` or curve shows at the next of those.
template <class Variable, class Reference>
class Approximator : public Variable {
public:
    void UpdateApproximator() { this->SetValue(Lerp(a.Value(), b.Value(), ac.Evaluate(t))); }

    static void Describe(Type<Approximator>& type)
    {
        type.template Extends<Variable>();
        type.Field("a", &Approximator::a);
        type.Field("b", &Approximator::b);
        type.Field("t", &Approximator::t);
        type.Field("ac", &Approximator::ac);
    }

    Reference a;
    Reference b;
    FloatReference t;
    Curve ac = Curve::Linear({{0, 0}, {1, 1}});

private:
    void Enabling() override
    {
        t.onChange.Add(this, &Approximator::UpdateApproximator);
        if (t.variable) {
            t.variable->onChange.Add(this, &Approximator::UpdateApproximator);
        }
    }
};

class ApproximatorFloat : public Approximator<FloatVariable, FloatReference> {};
class ApproximatorColor : public Approximator<ColorVariable, ColorReference> {};
class ApproximatorVector3 : public Approximator<Vector3Variable, Vector3Reference> {};

}  // namespace nightjar::inline Zantric
