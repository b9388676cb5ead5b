#pragma once

#include "services/localisation/localize_manager.h"

namespace nightjar {

/// The base of the components that fit the text on their object to the language, once, before its first frame.
class LocalizerComponent : public Component {
protected:
    void ChangeFont() const;
};

/// Shows the message whose code is its object's name. Without such a message the text stays as authored.
class TextAutoLocalizer : public LocalizerComponent {
public:
    static void Describe(Type<TextAutoLocalizer>& type);

private:
    void OnStart() override;
    std::string Key() const;

    bool capitalize = false;
};

/// For a text that code writes: only the font is changed.
class FontAutoChanger : public LocalizerComponent {
private:
    void OnStart() override { ChangeFont(); }
};

/// Shows its object only in one language, or in all but that one.
class LocalizeEnablingCondition : public Component {
public:
    static void Describe(Type<LocalizeEnablingCondition>& type);

private:
    void OnStart() override;

    LocalizeManager::LanguageType language = LocalizeManager::LanguageType::none;
    bool enableIfMatch = true;
};

}  // namespace nightjar
