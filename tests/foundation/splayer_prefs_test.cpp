/*
 * Compares enciphered preferences with the output of the openssl command and checks that values
 * survive a round trip. The last argument of the getters and setters picks the mode: true works on
 * the plain text, false enciphers on writing and deciphers on reading. Reading a value through the
 * other mode or through Preferences therefore shows what is really stored. The live comparison
 * needs iconv, a shell and an openssl with its legacy provider on the machine.
 */
#include "foundation/prefs/splayer_prefs.h"
#include "publisher/build_settings.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

#include <cstdio>
#include <fstream>

#include <fmt/format.h>

namespace nightjar {
namespace {

using testing::ElementsAre;
using EncipheredPreferences = EngineTest;

std::string Hex(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes) {
        // Without the cast a byte above 0x7f could be a negative char and come out with a minus
        // sign instead of as two digits.
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

/// What the command-line tools make of the text with the build's key and vector.
std::string EncipheredByOpenSsl(std::string_view text)
{
    const TemporaryFolder folder;
    const std::filesystem::path input = folder.Path() / "plain.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the command reads it.
    std::ofstream(input, std::ios::binary) << text;
    const BuildSettings& settings = BuildSettings::Get();
    // The text goes in as UTF-16LE, and -A keeps the base64 on a single line, as the comparison is
    // made with one unbroken string.
    const std::string command = fmt::format("iconv -f UTF-8 -t UTF-16LE '{}' | openssl enc -des-cbc -provider legacy "
                                            "-provider default -base64 -A -K {} -iv {}",
                                            input.string(), Hex(settings.cipherKey), Hex(settings.cipherVector));
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return output;
    }
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        output += static_cast<char>(c);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

TEST_F(EncipheredPreferences, MatchWhatOpenSslMakesNow)
{
    // Empty, a whole block of UTF-16 that gets a block of padding, and letters of two and four bytes.
    for (const std::string_view text : {"", "abcd", "Grüße 夜🦉", "73,1.5,True"}) {
        SCOPED_TRACE(text);
        SPlayerPrefs::SetString("k", text, false);
        EXPECT_EQ(Preferences::GetText("k"), EncipheredByOpenSsl(text));
        EXPECT_EQ(SPlayerPrefs::GetString("k", "default", false), text);
    }
}

TEST_F(EncipheredPreferences, MatchAValueMadeWithOpenSsl)
{
    // printf TEXT | iconv -t UTF-16LE | openssl enc -des-cbc -provider legacy -base64 -K KEY -iv VECTOR
    constexpr std::string_view kText = "Grüße 夜🦉";
    SPlayerPrefs::SetString("k", kText, false);
    // Nine UTF-16 units are 18 bytes, padded to 24, which makes 32 base64 characters.
    EXPECT_EQ(SPlayerPrefs::GetString("k", "", true), "RZy9506JnRAhovbxvjYBQ3uei4wW3uAQ");
    EXPECT_EQ(SPlayerPrefs::GetString("k", "", false), kText);
}

TEST_F(EncipheredPreferences, EveryTypeComesBackInBothModes)
{
    for (const bool normal : {true, false}) {
        SPlayerPrefs::SetInt("int", -7, normal);
        SPlayerPrefs::SetFloat("float", 0.1f, normal);
        SPlayerPrefs::SetBool("flag", true, normal);
        SPlayerPrefs::SetString("empty", "", normal);
        SPlayerPrefs::SetStringArray("texts", {"a", "b,c"}, normal);
        SPlayerPrefs::SetFloatArray("floats", {1.5f, -2}, normal);
        SPlayerPrefs::SetIntList("none", {}, normal);

        EXPECT_EQ(SPlayerPrefs::GetInt("int", 0, normal), -7);
        EXPECT_EQ(SPlayerPrefs::GetFloat("float", 0, normal), 0.1f);
        EXPECT_EQ(SPlayerPrefs::GetString("flag", "", normal), "True");
        EXPECT_EQ(SPlayerPrefs::GetString("empty", "default", normal), "");
        // An array is joined with commas, so the item "b,c" comes back as two.
        EXPECT_THAT(SPlayerPrefs::GetStringArray("texts", "", normal), ElementsAre("a", "b", "c"));
        EXPECT_THAT(SPlayerPrefs::GetFloatList("floats", normal), ElementsAre(1.5f, -2));
        EXPECT_THAT(SPlayerPrefs::GetIntList("none", normal), ElementsAre());
    }
}

TEST_F(EncipheredPreferences, ADamagedValueReadsAsTheDefaultAndStays)
{
    SPlayerPrefs::SetString("k", "1,two", false);
    // The first value deciphers well but is no number. The others fail earlier: one is not base64,
    // one decodes to 3 bytes, less than a block of 8, and the last is a single block that the
    // cipher didn't write.
    for (const std::string& stored :
         List<std::string>{Preferences::GetText("k"), "not base64!", "AAAA", "AAAAAAAAAAA="}) {
        SCOPED_TRACE(stored);
        Preferences::SetText("k", stored);
        EXPECT_EQ(SPlayerPrefs::GetInt("k", 4, false), 4);
        EXPECT_TRUE(SPlayerPrefs::GetBool("k", true, false));
        EXPECT_THAT(SPlayerPrefs::GetIntArray("k", false), ElementsAre());
        // Falling back to a default must not write it over the stored value.
        EXPECT_EQ(Preferences::GetText("k"), stored);
    }
    // Asked after the loop, since the first value would be a proper string.
    EXPECT_EQ(SPlayerPrefs::GetString("k", "default", false), "default");
}

}  // namespace
}  // namespace nightjar
