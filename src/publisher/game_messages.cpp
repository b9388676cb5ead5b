/*
 * Reads the game's texts from content and finds them by code and language. A search by code goes
 * through the message files in order and asks each one's own index, so the first file with the
 * code wins. A language is then matched against the names of the text fields, with English as the
 * fallback.
 */
#include "publisher/game_messages.h"

#include "engine/content/content.h"
#include "engine/content/type.h"

#include <fmt/format.h>

#include <algorithm>

namespace nightjar {

void GameMessage::Describe(Type<GameMessage>& type)
{
    type.Field("code", &GameMessage::code).Required();
    for (std::size_t i = 0; i < kTextFields.size(); ++i) {
        type.Element(kTextFields[i], &GameMessage::texts, i);
    }
    // Only the languages in kLanguages must have a text; the other text fields may stay empty.
    type.Rule([](const GameMessage& message, Complaints& complaints) {
        for (const std::string_view language : kLanguages) {
            if (const std::string* text = message.TextIn(language); !text || text->empty()) {
                complaints.push_back(fmt::format("'{}' has no text_{}", message.code, language));
            }
        }
    });
}

const std::string* GameMessage::TextIn(std::string_view language) const
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Cuts the five characters of the prefix, so "text_zh" is compared as "zh". A language
        // without a field gives null.
        if (kTextFields[i].substr(std::string_view("text_").size()) == language) {
            return &texts[i];
        }
    }
    return nullptr;
}

const std::string& GameMessage::In(std::string_view language) const
{
    const std::string* text = TextIn(language);
    // The first text field is text_en, so the order of kTextFields decides the fallback.
    return text && !text->empty() ? *text : texts.front();
}

bool GameMessage::EveryTextHas(std::string_view part) const
{
    // Empty texts are passed over, so a message with no text at all also gives true.
    return std::ranges::all_of(
        texts, [&](const std::string& text) { return text.empty() || text.find(part) != std::string::npos; });
}

NIGHTJAR_CLASS(GameMessages);

void GameMessages::Describe(Type<GameMessages>& type)
{
    type.Field("game_messages", &GameMessages::messages).Required();
    type.Rule([](const GameMessages& file, Complaints& complaints) {
        const List<const GameMessage*> all = All();
        for (const GameMessage& message : file.messages) {
            // The count runs over all the files and includes the message itself, so 1 is the
            // normal result and a code shared by two files is caught.
            if (std::ranges::count(all, message.Code(), &GameMessage::Code) > 1) {
                complaints.push_back("the code '" + message.Code() + "' is used twice");
            }
        }
    });
}

List<const GameMessage*> GameMessages::All()
{
    List<const GameMessage*> all;
    for (const std::string& id : Content::IdsIn("messages")) {
        for (const GameMessage& message : Content::Load<GameMessages>(id)->messages) {
            all.push_back(&message);
        }
    }
    return all;
}

const GameMessage* GameMessages::Find(std::string_view code)
{
    // Asked for each text that content names, so each file answers from an index of its own rather than a list of all.
    for (const std::string& id : Content::IdsIn("messages")) {
        if (const GameMessage* message = Content::Load<GameMessages>(id)->Own(code)) {
            return message;
        }
    }
    return nullptr;
}

const GameMessage* GameMessages::Own(std::string_view code) const
{
    // The index holds pointers and views into the messages, so it is rebuilt when the list has
    // moved or changed its length.
    if (indexed != std::pair(messages.data(), messages.size())) {
        indexed = {messages.data(), messages.size()};
        byCode.clear();
        for (const GameMessage& message : messages) {
            byCode.emplace(message.Code(), &message);  // the first of a code that is given twice, as in a search
        }
    }
    const auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : found->second;
}

}  // namespace nightjar
