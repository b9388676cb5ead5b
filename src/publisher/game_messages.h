#pragma once

#include "engine/content/asset.h"

#include <array>
#include <map>

namespace nightjar {

/// One text of the game in every language that it has been translated into.
class GameMessage {
public:
    /// What the game is translated into: every message has a text in each.
    static constexpr std::array<std::string_view, 2> kLanguages{"en", "zh"};

    const std::string& Code() const { return code; }
    /// The English text stands in for a language without one.
    const std::string& In(std::string_view language) const;
    /// Whether every translation that it has holds `part`.
    bool EveryTextHas(std::string_view part) const;

    static void Describe(Type<GameMessage>& type);

private:
    const std::string* TextIn(std::string_view language) const;

    static constexpr std::array<std::string_view, 12> kTextFields{
        "text_en", "text_ru", "text_de", "text_fr", "text_es", "text_it",
        "text_pt", "text_ja", "text_zh", "text_ko", "text_ar", "text_hi",
    };

    std::string code;
    std::array<std::string, kTextFields.size()> texts;
};

/// The messages of one file in content/messages/. Together these are what the first publisher would deliver.
class GameMessages : public Asset {
public:
    /// File by file, in alphabetical order.
    static List<const GameMessage*> All();
    static const GameMessage* Find(std::string_view code);

    static void Describe(Type<GameMessages>& type);

private:
    /// This file's first message of that code, if it has one.
    const GameMessage* Own(std::string_view code) const;

    List<GameMessage> messages;
    mutable std::map<std::string_view, const GameMessage*, std::less<>> byCode;  // made at the first search
    mutable std::pair<const GameMessage*, std::size_t> indexed;                  // of the messages that it indexes
};

}  // namespace nightjar
