/*
 * Keeps typed values in the preferences, either plainly or enciphered. On the enciphered way
 * numbers become text, which `SetString` enciphers and turns into Base64; the getters undo this in
 * reverse, and a failed step ends at the default. Flags and lists travel as text in both modes,
 * while single numbers use the store's own types when plain. A key must therefore be read with the
 * same `normal` that it was written with.
 */
#include "foundation/prefs/splayer_prefs.h"

#include "engine/cipher/cipher.h"
#include "engine/text/utf16.h"
#include "foundation/text/string_ext.h"
#include "publisher/build_settings.h"

namespace nightjar::inline Zantric {
namespace {

// Values can be read back only under the key and vector they were written with, so changing either
// setting cuts players off from what they have saved.
DesCipher Cipher()
{
    const BuildSettings& settings = BuildSettings::Get();
    return {settings.cipherKey, settings.cipherVector};
}

template <class T>
T GetParsed(std::string_view key, T defaultValue, bool normal)
{
    // A missing key, a failed decipherment and malformed text all end at the default here.
    return StringExt::Parse<T>(SPlayerPrefs::GetString(key, "", normal)).value_or(defaultValue);
}

template <class Number>
void SetNumbers(std::string_view key, const List<Number>& numbers, bool normal)
{
    List<std::string> texts;
    for (const Number number : numbers) {
        texts.push_back(ToText(number));
    }
    SPlayerPrefs::SetStringArray(key, texts, normal);
}

template <class Number>
List<Number> GetNumbers(std::string_view key, bool normal)
{
    List<Number> numbers;
    for (const std::string& text : SPlayerPrefs::GetStringArray(key, "", normal)) {
        const std::optional<Number> number = StringExt::Parse<Number>(text);
        // One bad entry drops the whole list: "1,x,3" gives an empty list, not 1 and 3, so a
        // caller never gets numbers at shifted places.
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::string SPlayerPrefs::encrypt(std::string_view text)
{
    // Cipher output is raw bytes, and Base64 makes it fit to be stored as text. `decrypt` has to
    // mirror these three steps exactly.
    return ToBase64(Cipher().Encipher(ToUtf16Bytes(text)));
}

std::optional<std::string> SPlayerPrefs::decrypt(std::string_view stored)
{
    const std::optional<std::string> ciphered = FromBase64(stored);
    // Text that is not Base64, or that decodes to nothing, stops here and does not reach
    // `Decipher`.
    const std::optional<std::string> plain =
        ciphered && !ciphered->empty() ? Cipher().Decipher(*ciphered) : std::nullopt;
    return plain ? FromUtf16Bytes(*plain) : std::nullopt;
}

void SPlayerPrefs::SetString(std::string_view key, std::string_view value, bool normal)
{
    Preferences::SetText(key, normal ? std::string(value) : encrypt(value));
}

std::string SPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue, bool normal)
{
    // The default is plain text, so it is applied after deciphering; handed to the store instead,
    // it would be deciphered like a saved value.
    return normal ? Preferences::GetText(key, defaultValue)
                  : decrypt(Preferences::GetText(key)).value_or(std::string(defaultValue));
}

void SPlayerPrefs::SetInt(std::string_view key, int value, bool normal)
{
    if (normal) {
        Preferences::SetInt(key, value);
    } else {
        SetString(key, ToText(value), false);
    }
}

int SPlayerPrefs::GetInt(std::string_view key, int defaultValue, bool normal)
{
    // Each mode reads the form that `SetInt` wrote: an integer of the store, or enciphered digits.
    return normal ? Preferences::GetInt(key, defaultValue) : GetParsed(key, defaultValue, false);
}

void SPlayerPrefs::SetFloat(std::string_view key, float value, bool normal)
{
    if (normal) {
        Preferences::SetFloat(key, value);
    } else {
        SetString(key, ToText(value), false);
    }
}

float SPlayerPrefs::GetFloat(std::string_view key, float defaultValue, bool normal)
{
    return normal ? Preferences::GetFloat(key, defaultValue) : GetParsed(key, defaultValue, false);
}

void SPlayerPrefs::SetBool(std::string_view key, bool value, bool normal)
{
    SetString(key, StringExt::FlagText(value), normal);
}

bool SPlayerPrefs::GetBool(std::string_view key, bool defaultValue, bool normal)
{
    // Goes through text even when plain, because `SetBool` stores a word and not a number.
    return GetParsed(key, defaultValue, normal);
}

void SPlayerPrefs::SetStringArray(std::string_view key, const List<std::string>& values, bool normal)
{
    // The entries "a,b" and "c" are stored as "a,b,c" and come back as three, so entries must hold
    // no commas.
    SetString(key, Join(values, ","), normal);
}

List<std::string> SPlayerPrefs::GetStringArray(std::string_view key, std::string_view defaultValue, bool normal)
{
    return Split(GetString(key, defaultValue, normal), ',');
}

void SPlayerPrefs::SetIntList(std::string_view key, const List<int>& values, bool normal)
{
    SetNumbers(key, values, normal);
}

List<int> SPlayerPrefs::GetIntList(std::string_view key, bool normal)
{
    return GetNumbers<int>(key, normal);
}

void SPlayerPrefs::SetFloatList(std::string_view key, const List<float>& values, bool normal)
{
    SetNumbers(key, values, normal);
}

List<float> SPlayerPrefs::GetFloatList(std::string_view key, bool normal)
{
    return GetNumbers<float>(key, normal);
}

}  // namespace nightjar::inline Zantric
