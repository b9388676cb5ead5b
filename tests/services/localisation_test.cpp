/*
 * Loads labels and language conditions under different reported languages and compares the texts,
 * styles and active objects with what each should give. The fixture adds its own messages, sets
 * the publisher's language and only then loads the scene, so that the manager wakes with the right
 * answer. A second test reads keys that have no message and expects them among the content errors.
 */
#include "engine/ui/text.h"
#include "publisher/game_messages.h"
#include "services/localisation/localize_manager.h"
#include "services/localisation/localized_string.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using Language = LocalizeManager::LanguageType;

class LocalisationTest : public GameTest {
protected:
    LocalisationTest()
    {
        // In single quotes YAML keeps the backslash and the n as two characters. The label is
        // expected to show a real line break, so the conversion happens in the localisation code.
        AddFile("messages/test", R"(
            class: GameMessages
            game_messages:
              - {code: loc_greeting, text_en: 'good\nnight', text_zh: 晚安, text_ru: ночь})");
    }

    // The label has no key of its own in the scene. Its object name supplies it, and the \"
    // (Clone)\" suffix has to be dropped to find loc_greeting.
    void LoadIn(std::string language)
    {
        GetGame().GetPublishers().Answers().language = std::move(language);
        LoadObjects(R"(
            Localisation: {use: core/localisation}
            OnlyChinese: {components: {LocalizeEnablingCondition: {language: zh}}}
            NotChinese: {components: {LocalizeEnablingCondition: {language: zh, enableIfMatch: false}}}
            loc_greeting (Clone): {use: kit/text/label, components: {TextAutoLocalizer: {capitalize: true}}})");
    }
};

TEST_F(LocalisationTest, TextsSwitchWithTheLanguageAndFallBackToEnglish)
{
    struct Case {
        std::string reported;
        Language language;
        std::string greeting;
        std::string contract;
    };
    // No message exists for this key, so its own default is expected in each language.
    const LocalizedString unknown("loc_unknown", "fallback");
    EXPECT_EQ(LocalizedConstants::Rampage.Value(), "RAMPAGE!!!") << "with no manager";

    // Russian has a greeting but falls back to English for the contract. Turkish is not among the
    // supported languages here and becomes English altogether. Capitals have to work beyond Latin
    // letters too, turning ночь into НОЧЬ.
    for (const Case& expected : {Case{"zh", Language::zh, "晚安", "合约"}, Case{"ru", Language::ru, "НОЧЬ", "CONTRACT"},
                                 Case{"tr", Language::en, "GOOD\nNIGHT", "CONTRACT"}}) {
        LoadIn(expected.reported);
        const bool chinese = expected.language == Language::zh;
        const Ref<Text> label = Find<Text>("loc_greeting (Clone)");
        EXPECT_EQ(LocalizeManager::Instance()->Language(), expected.language);
        EXPECT_EQ(label->GetText(), expected.greeting);
        // The Inked style stays for Russian and English, while Chinese needs another one.
        EXPECT_EQ(label->GetStyle() == Content::Load<TextStyle>("kit/styles/Inked"), !chinese);
        EXPECT_EQ(LocalizedConstants::Contract.Value(), expected.contract);
        EXPECT_EQ(unknown.Value(), "fallback");
        EXPECT_EQ(Find("OnlyChinese")->IsActive(), chinese);
        EXPECT_EQ(Find("NotChinese")->IsActive(), !chinese);
    }
}

TEST_F(LocalisationTest, AKeyWithoutAMessageIsAContentError)
{
    LoadObjects("loc_nothing: {use: kit/text/label, components: {TextAutoLocalizer: }}");
    // The reader reports into the same content errors as the scene load above, so the three errors
    // are collected in one list, in this order.
    Reader reader(Content::Errors(), "");
    LocalizedString text;
    // A key may be written as a bare scalar or, as below, as a map with a default.
    ReadValue(reader, Node::Scalar("loc_missing"), text);
    // A default of its own does not excuse a key that the game's messages lack; one that they have is fine.
    for (const std::string key : {"loc_unwritten", "loc_greeting"}) {
        Node written = Node::MakeMap();
        written.Set("key", Node::Scalar(key));
        written.Set("defaultValue", Node::Scalar("HELLO"));
        ReadValue(reader, written, text);
        // The key is kept even when it is reported as missing.
        EXPECT_EQ(text.Key(), key);
    }
    EXPECT_THAT(TakeContentErrors(),
                testing::ElementsAre(testing::HasSubstr("loc_nothing"), testing::HasSubstr("loc_missing"),
                                     testing::HasSubstr("loc_unwritten")));
}

}  // namespace
}  // namespace nightjar
