/*
 * Resolves a text at the moment it is read, and converts it from and to content. `Value` asks the
 * live `LocalizeManager` first and falls back to the stored default, so a text also works where
 * there is no manager. Content may give a map of fields or a bare message code.
 */
#include "services/localisation/localized_string.h"

#include "engine/content/type.h"
#include "engine/text/strings.h"
#include "publisher/game_messages.h"
#include "services/localisation/localize_manager.h"

#include <fmt/format.h>

namespace nightjar {

void LocalizedString::Describe(Type<LocalizedString>& type)
{
    type.Field("key", &LocalizedString::key).Required();
    type.Field("defaultValue", &LocalizedString::defaultValue).Required();
}

const std::string& LocalizedString::Value() const
{
    const Ref<LocalizeManager> manager = LocalizeManager::Instance();
    // Kept in a member so that a reference can be returned. The next call writes over it, so copy
    // the text if it must outlive that.
    localizedValue = manager ? manager->TryGetValue(key).value_or(defaultValue) : defaultValue;
    isLocalized = true;
    return localizedValue;
}

void Codec<LocalizedString>::Read(Reader& reader, const Node& node, LocalizedString& value)
{
    if (node.IsMap()) {
        reader.ReadFields(node, ClassOf<LocalizedString>(), &value);
        // The default is for a publisher that lacks the message; the game's own messages must have it.
        if (!value.key.empty() && !GameMessages::Find(value.key)) {
            reader.Error(node, fmt::format("the key '{}' is no code in content/messages", value.key));
        }
    } else if (const GameMessage* message = GameMessages::Find(node.text)) {
        value = {node.text, Replace(message->In("en"), "\\n", "\n")};
    } else {
        reader.Mismatch(node, "the code of a message in content/messages");
    }
}

Node Codec<LocalizedString>::Write(const LocalizedString& value)
{
    return Node::Quoted(value.key);
}

}  // namespace nightjar
