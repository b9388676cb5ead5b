#include "foundation/text/ui_dynamic_label.h"

#include "engine/text/strings.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "foundation/text/value_text.h"

namespace nightjar::inline Zantric {
namespace {

/// Empty for none, and for any other kind of variable.
template <class Kind, class... OtherKinds>
std::string TextIfOneOf(Ref<ScriptObj_Variable> variable)
{
    if (const Ref<Kind> known = variable.As<Kind>()) {
        return ValueText(known->Value());
    }
    if constexpr (sizeof...(OtherKinds) > 0) {
        return TextIfOneOf<OtherKinds...>(variable);
    } else {
        return {};
    }
}

std::string PlainText(Ref<ScriptObj_Variable> variable)
{
    return TextIfOneOf<BooleanVariable, IntegerVariable, StringVariable, ColorVariable, Vector2Variable,
                       Vector3Variable, QuaternionVariable>(variable);
}

}  // namespace

NIGHTJAR_CLASS(UIDynamicLabel);

void UIDynamicLabel::Describe(Type<UIDynamicLabel>& type)
{
    type.Field("labelType", &UIDynamicLabel::labelType);
    type.Field("data", &UIDynamicLabel::data);
    type.Field("dataArray", &UIDynamicLabel::dataArray);
    type.Field("prefix", &UIDynamicLabel::prefix);
    type.Field("postfix", &UIDynamicLabel::postfix);
    type.Field("result", &UIDynamicLabel::result);
    type.Field("formatString", &UIDynamicLabel::formatString);
    type.Field("shift", &UIDynamicLabel::shift);
    type.Field("precisionPoint", &UIDynamicLabel::precisionPoint);
    type.Field("addZeros", &UIDynamicLabel::addZeros);
    type.Field("updateEveryFrame", &UIDynamicLabel::updateEveryFrame);
    type.Field("bigNumberReduction", &UIDynamicLabel::bigNumberReduction);
    type.Field("steps", &UIDynamicLabel::steps);
    type.Field("stepPrefixes", &UIDynamicLabel::stepPrefixes);
    type.Field("tolerance", &UIDynamicLabel::tolerance);
    type.Field("target", &UIDynamicLabel::target);
    type.Method("UpdateText", &UIDynamicLabel::UpdateText);
    type.Method("GetStringFromString", &UIDynamicLabel::GetStringFromString);
    type.Method("GetStringFromBool", &UIDynamicLabel::GetStringFromBool);
    type.Method("GetStringFromInt", &UIDynamicLabel::GetStringFromInt);
    type.Method("GetStringFromFloat", &UIDynamicLabel::GetStringFromFloat);
    type.Method("GetStringFromColor", &UIDynamicLabel::GetStringFromColor);
    type.Method("GetStringFromVector2", &UIDynamicLabel::GetStringFromVector2);
    type.Method("GetStringFromVector3", &UIDynamicLabel::GetStringFromVector3);
    type.Method("GetStringFromQuaternion", &UIDynamicLabel::GetStringFromQuaternion);
    type.Rule(&UIDynamicLabel::Check);
}

void UIDynamicLabel::Check(Complaints& complaints) const
{
    if (steps.Count() != stepPrefixes.Count()) {
        complaints.emplace_back("steps and stepPrefixes must be equally long");
    }
}

void UIDynamicLabel::OnFrame()
{
    if (updateEveryFrame) {
        UpdateText();
    }
}

void UIDynamicLabel::UpdateText()
{
    result.SetValue(labelType == LabelType::Simple ? prefix.Value() + SimpleText() + postfix.Value() : ComplexText());

    const Object& holder = target ? *target : GetObject();
    if (const Ref<Text> onCanvas = holder.Get<Text>()) {
        onCanvas->SetText(result.Value());
    }
    if (const Ref<WorldText> inWorld = holder.Get<WorldText>()) {
        inWorld->SetText(result.Value());
    }
}

std::string UIDynamicLabel::SimpleText() const
{
    if (const Ref<IntegerVariable> integer = data.As<IntegerVariable>()) {
        return ValueText(integer->Value() + TruncateToInt(shift));
    }
    const Ref<FloatVariable> number = data.As<FloatVariable>();
    return number ? NumberText(number->Value() + shift) : PlainText(data);
}

std::string UIDynamicLabel::ComplexText() const
{
    std::vector<std::string> texts;
    for (const Ref<ScriptObj_Variable>& variable : dataArray) {
        if (const Ref<FloatVariable> number = variable.As<FloatVariable>()) {
            texts.push_back(bigNumberReduction ? ReducedText(number->Value()) : NumberText(number->Value()));
        } else {
            texts.push_back(PlainText(variable));
        }
    }
    return FillPlaceholders(formatString, texts);
}

std::string UIDynamicLabel::NumberText(float number) const
{
    return precisionPoint == -1 ? ValueText(number) : TruncatedText(number, precisionPoint, addZeros);
}

std::string UIDynamicLabel::ReducedText(float number) const
{
    std::string unit;
    for (int i = 0; i < steps.Count(); ++i) {
        if (steps[i] < number / tolerance) {
            number /= steps[i];
            unit = stepPrefixes[i];
        }
    }
    return NumberText(number) + unit;
}

void UIDynamicLabel::GetStringFromString(const std::string& value)
{
    result.SetValue(labelType == LabelType::Simple ? prefix.Value() + value + postfix.Value()
                                                   : Substitute(formatString, value));
}

void UIDynamicLabel::GetStringFromBool(bool value)
{
    GetStringFromString(ValueText(value));
}

void UIDynamicLabel::GetStringFromInt(int value)
{
    GetStringFromString(ValueText(value));
}

void UIDynamicLabel::GetStringFromFloat(float value)
{
    GetStringFromString(ValueText(value));
}

void UIDynamicLabel::GetStringFromColor(Color value)
{
    GetStringFromString(ValueText(value));
}

void UIDynamicLabel::GetStringFromVector2(Vec2 value)
{
    GetStringFromString(ValueText(value));
}

void UIDynamicLabel::GetStringFromVector3(Vec3 value)
{
    GetStringFromString(ValueText(value));
}

void UIDynamicLabel::GetStringFromQuaternion(Quat value)
{
    GetStringFromString(ValueText(value));
}

}  // namespace nightjar::inline Zantric
