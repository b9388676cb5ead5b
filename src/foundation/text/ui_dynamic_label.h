#pragma once

#include "engine/scene/object.h"
#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// Shows variables in a text on a canvas or in the world: one between `prefix` and `postfix` if it is `Simple`, or
/// several in the placeholders of `formatString` if it is `Complex`.
class UIDynamicLabel : public Component {
public:
    enum class LabelType { Simple, Complex };

    /// Works the text out again and shows it.
    void UpdateText();

    // For events. Each sets `result` from the value's plain text, without showing it.
    void GetStringFromBool(bool value);
    void GetStringFromInt(int value);
    void GetStringFromFloat(float value);
    void GetStringFromString(const std::string& value);
    void GetStringFromColor(Color value);
    void GetStringFromVector2(Vec2 value);
    void GetStringFromVector3(Vec3 value);
    void GetStringFromQuaternion(Quat value);

    static void Describe(Type<UIDynamicLabel>& type);

    StringReference result;

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    std::string SimpleText() const;
    std::string ComplexText() const;
    std::string NumberText(float number) const;
    /// "1.5K" for 1500.
    std::string ReducedText(float number) const;
    void Check(Complaints& complaints) const;

    LabelType labelType = LabelType::Simple;
    Ref<ScriptObj_Variable> data;
    List<Ref<ScriptObj_Variable>> dataArray;
    StringReference prefix;
    StringReference postfix;
    std::string formatString;
    float shift = 0;          // added to the number of a simple label
    int precisionPoint = -1;  // decimals, cut off and not rounded; -1 for as many as there are
    bool addZeros = false;
    bool updateEveryFrame = true;
    bool bigNumberReduction = false;  // for the floats of a complex label
    List<float> steps;
    List<std::string> stepPrefixes;  // one for each of `steps`
    float tolerance = 1;             // how many times a step a number must exceed to be divided by it
    Ref<Object> target;              // none for its own object
};

}  // namespace nightjar::inline Zantric
