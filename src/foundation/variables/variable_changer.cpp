/*
 * Steps an integer reference and brings it back within bounds, writing through SetValue so that
 * listeners hear of it.
 */
#include "foundation/variables/variable_changer.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(VariableChanger);

void VariableChanger::Describe(Type<VariableChanger>& type)
{
    type.Field("variable", &VariableChanger::variable);
    type.Field("cycled", &VariableChanger::cycled);
    type.Field("min", &VariableChanger::min);
    type.Field("max", &VariableChanger::max);
    type.Method("Increase", &VariableChanger::Increase);
    type.Method("Decrease", &VariableChanger::Decrease);
}

void VariableChanger::Increase()
{
    // The step is written before the check. Cycling with min 0 and max 3, 2 becomes 3 and then 0.
    variable.SetValue(variable + 1);
    if (variable >= max) {
        variable.SetValue(cycled ? min : max);
    }
}

void VariableChanger::Decrease()
{
    variable.SetValue(variable - 1);
    if (variable < min) {
        variable.SetValue(cycled ? max : min);
    }
}

}  // namespace nightjar::inline Zantric
