/*
 * Keeps each kind of variable in the preferences, under the asset's name plus a suffix for the
 * kind. Single values take one key; colours, quaternions and vectors take one float key per
 * component, by way of the channel tables and the two helpers that loop over them.
 * TemplateVariable calls these overrides from Save, Load, Reset and SetToDefault, and none of them
 * changes the variable's own value.
 */
#include "foundation/variables/variables.h"

#include "engine/prefs/preferences.h"

namespace nightjar::inline Zantric {
namespace {

// The suffixes are part of the saved keys, so changing one cuts players off from what they have
// stored. They also keep a boolean and an integer of the same name apart, as both are stored as
// integers.
constexpr const char* kBooleanSuffix = "_boolPrefs";
constexpr const char* kIntegerSuffix = "_intPrefs";
constexpr const char* kFloatSuffix = "_floatPrefs";
constexpr const char* kStringSuffix = "_stringPrefs";

/// One float of a value that has several, and the end of its key.
template <class T>
struct Channel {
    // A pointer to member, so that one loop can read or write the components of any of these
    // types.
    float T::* member;
    const char* suffix;
};

constexpr Channel<Color> kColorChannels[] = {{&Color::r, "_R_colorPrefs"},
                                             {&Color::g, "_G_colorPrefs"},
                                             {&Color::b, "_B_colorPrefs"},
                                             {&Color::a, "_A_colorPrefs"}};
constexpr Channel<Quat> kQuaternionChannels[] = {
    {&Quat::x, "_X_quatPrefs"}, {&Quat::y, "_Y_quatPrefs"}, {&Quat::z, "_Z_quatPrefs"}, {&Quat::w, "_W_quatPrefs"}};
constexpr Channel<Vec2> kVector2Channels[] = {{&Vec2::x, "_X_v2Prefs"}, {&Vec2::y, "_Y_v2Prefs"}};
constexpr Channel<Vec3> kVector3Channels[] = {
    {&Vec3::x, "_X_v3Prefs"}, {&Vec3::y, "_Y_v3Prefs"}, {&Vec3::z, "_Z_v3Prefs"}};

// Writes one key per channel: a Vec2 variable named Spot fills Spot_X_v2Prefs and Spot_Y_v2Prefs.
void StoreChannels(const std::string& name, const auto& channels, const auto& value)
{
    for (const auto& [member, suffix] : channels) {
        Preferences::SetFloat(name + suffix, value.*member);
    }
}

// The fallback comes in by value and is filled in place, so a channel without a key keeps its
// default. With a default of (1, 0, 0, 1) and only green stored as 0.5, the result is (1, 0.5, 0,
// 1).
auto FetchChannels(const std::string& name, const auto& channels, auto fallback)
{
    for (const auto& [member, suffix] : channels) {
        fallback.*member = Preferences::GetFloat(name + suffix, fallback.*member);
    }
    return fallback;
}

}  // namespace

NIGHTJAR_CLASS(BooleanVariable);
NIGHTJAR_CLASS(IntegerVariable);
NIGHTJAR_CLASS(FloatVariable);
NIGHTJAR_CLASS(StringVariable);
NIGHTJAR_CLASS(ColorVariable);
NIGHTJAR_CLASS(QuaternionVariable);
NIGHTJAR_CLASS(Vector2Variable);
NIGHTJAR_CLASS(Vector3Variable);

void BooleanVariable::SetToPrefs(const bool& stored) const
{
    Preferences::SetInt(Name() + kBooleanSuffix, stored ? 1 : 0);
}

bool BooleanVariable::GetFromPrefs() const
{
    // The default goes through the same 1 or 0 as a stored value. Only 1 reads as true.
    return Preferences::GetInt(Name() + kBooleanSuffix, _defaultValue ? 1 : 0) == 1;
}

void IntegerVariable::SetToPrefs(const int& stored) const
{
    Preferences::SetInt(Name() + kIntegerSuffix, stored);
}

int IntegerVariable::GetFromPrefs() const
{
    return Preferences::GetInt(Name() + kIntegerSuffix, _defaultValue);
}

void FloatVariable::SetToPrefs(const float& stored) const
{
    Preferences::SetFloat(Name() + kFloatSuffix, stored);
}

float FloatVariable::GetFromPrefs() const
{
    return Preferences::GetFloat(Name() + kFloatSuffix, _defaultValue);
}

void StringVariable::SetToPrefs(const std::string& stored) const
{
    Preferences::SetText(Name() + kStringSuffix, stored);
}

std::string StringVariable::GetFromPrefs() const
{
    return Preferences::GetText(Name() + kStringSuffix, _defaultValue);
}

void ColorVariable::SetToPrefs(const Color& stored) const
{
    StoreChannels(Name(), kColorChannels, stored);
}

Color ColorVariable::GetFromPrefs() const
{
    return FetchChannels(Name(), kColorChannels, _defaultValue);
}

void QuaternionVariable::SetToPrefs(const Quat& stored) const
{
    StoreChannels(Name(), kQuaternionChannels, stored);
}

Quat QuaternionVariable::GetFromPrefs() const
{
    return FetchChannels(Name(), kQuaternionChannels, _defaultValue);
}

void Vector2Variable::SetToPrefs(const Vec2& stored) const
{
    StoreChannels(Name(), kVector2Channels, stored);
}

Vec2 Vector2Variable::GetFromPrefs() const
{
    return FetchChannels(Name(), kVector2Channels, _defaultValue);
}

void Vector3Variable::SetToPrefs(const Vec3& stored) const
{
    StoreChannels(Name(), kVector3Channels, stored);
}

Vec3 Vector3Variable::GetFromPrefs() const
{
    return FetchChannels(Name(), kVector3Channels, _defaultValue);
}

}  // namespace nightjar::inline Zantric
