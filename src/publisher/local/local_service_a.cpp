/*
 * Answers the game's questions from PublisherAnswers and writes its calls to the shared log. Most
 * calls are logged each time through Note, while questions that the game repeats go through
 * RecordOnce. Texts come from one list, gathered at the first need from the answers and the
 * content files. Only the banner reaches the display; the reports of progress, currency and items
 * end in the log.
 */
#include "publisher/local/local_service_a.h"

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "publisher/local/publisher_display.h"

namespace nightjar {

bool LocalServiceA::IsInitialised()
{
    log.RecordOnce("A", "IsInitialised");
    // The moment itself counts: with readyAfter at 2, the answer is false at 1.9 and true from 2
    // on.
    return Time::RealNow() >= answers.readyAfter;
}

const Node* LocalServiceA::GameSettings()
{
    Note("GameSettings");
    // The pointer leads into the answers, so it is good only as long as they are.
    return answers.gameSettings.IsNone() ? nullptr : &answers.gameSettings;
}

std::string LocalServiceA::Language()
{
    log.RecordOnce("A", "Language");
    // A fixed language is read afresh at each call, so a changed answer shows at once. The device
    // is asked only once.
    if (answers.language != "system") {
        return answers.language;
    }
    if (!systemLanguage) {
        systemLanguage = Device::LanguageCode();
    }
    return *systemLanguage;
}

List<std::string> LocalServiceA::MessageCodes()
{
    Note("MessageCodes");
    List<std::string> codes;
    // A code that both the answers and the content files define is listed twice.
    for (const GameMessage* message : Messages()) {
        codes.push_back(message->Code());
    }
    return codes;
}

bool LocalServiceA::HasMessage(const std::string& code)
{
    // The code is not passed on, so the log keeps one entry for the first question, whatever codes
    // follow.
    log.RecordOnce("A", "HasMessage");
    return FindMessage(code) != nullptr;
}

std::string LocalServiceA::Message(const std::string& code)
{
    log.RecordOnce("A", "Message");
    const GameMessage* message = FindMessage(code);
    // An unknown code gives an empty text. For a known one, asking for the language may add an
    // entry of its own to the log.
    return message ? message->In(Language()) : "";
}

const GameMessage* LocalServiceA::FindMessage(const std::string& code)
{
    const auto found = std::ranges::find(Messages(), code, &GameMessage::Code);
    // Comparing with a second call's end works because Messages returns the same list each time.
    return found == Messages().end() ? nullptr : *found;
}

const List<const GameMessage*>& LocalServiceA::Messages()
{
    if (!messages) {
        // The publisher file's own come first, and so win.
        messages.emplace();
        for (const GameMessage& message : answers.gameMessages) {
            messages->push_back(&message);
        }
        // The list from All is a temporary, but its pointers lead to the loaded messages, so
        // copying them is enough.
        std::ranges::copy(GameMessages::All(), std::back_inserter(*messages));
    }
    return *messages;
}

void LocalServiceA::ShowBanner()
{
    Note("ShowBanner");
    // Only the drawn answer matters here, not whether the placement is ready.
    if (*answers.PlacementNamed("banner").drawn) {
        PublisherDisplay::Get()->ShowBanner(true);
    }
}

bool LocalServiceA::IsInterstitialReady(const std::string& placement)
{
    Note("IsInterstitialReady", placement);
    return *answers.PlacementNamed(placement).ready;
}

bool LocalServiceA::IsRewardedReady(const std::string& placement)
{
    log.RecordOnce("A", "IsRewardedReady", placement);
    return *answers.PlacementNamed(placement).ready;
}

void LocalServiceA::Event(const std::string& name, const List<EventValue>& values)
{
    CallLog::Call call{"A", "Event", nlohmann::ordered_json::array({name})};
    for (const EventValue& value : values) {
        // Each value is unwrapped and added after the name, so an event with two values is logged
        // with three arguments.
        std::visit([&](const auto& held) { call.arguments.push_back(held); }, value);
    }
    log.Append(std::move(call));
}

void LocalServiceA::LevelCompleted(const std::optional<std::string>& extra, int level, int score)
{
    // A missing extra is left out, not logged as null: level 3 with score 120 gives [3, 120], so
    // the position of the level depends on it.
    Note("LevelCompleted", extra, level, score);
}

void LocalServiceA::LevelFailed(const std::optional<std::string>& extra, int level, int score)
{
    Note("LevelFailed", extra, level, score);
}

void LocalServiceA::ChunkStarted(const std::string& name, int number, const std::optional<EventAttributes>& data)
{
    Note("ChunkStarted", name, number, data);
}

void LocalServiceA::ChunkCompleted(const std::optional<EventAttributes>& data)
{
    Note("ChunkCompleted", data);
}

void LocalServiceA::ChunkFailed(const std::optional<EventAttributes>& data)
{
    Note("ChunkFailed", data);
}

void LocalServiceA::SoftIncome(int amount, int total, const std::string& place)
{
    Note("SoftIncome", amount, total, place);
}

void LocalServiceA::SoftOutcome(int amount, int total, const std::string& place)
{
    Note("SoftOutcome", amount, total, place);
}

void LocalServiceA::ItemGained(const std::string& id, int owned, int source, const std::string& customData)
{
    // Logged under the same name as the overload that takes only an id; four arguments instead of
    // one tell them apart.
    Note("ItemGained", id, owned, source, customData);
}

void LocalServiceA::ItemLost(const std::string& id, int owned, int source, const std::string& customData)
{
    Note("ItemLost", id, owned, source, customData);
}

void LocalServiceA::TutorialStep(const std::string& tutorial, const std::string& step)
{
    Note("TutorialStep", tutorial, step);
}

// With no store to rate the game in, neither prompt is ever shown.

bool LocalServiceA::ShowRatePrompt()
{
    Note("ShowRatePrompt");
    return false;
}

bool LocalServiceA::ShowCustomRatePrompt()
{
    Note("ShowCustomRatePrompt");
    return false;
}

std::optional<bool> LocalServiceA::ConsentRulesApply()
{
    Note("ConsentRulesApply");
    return answers.consentRulesApply;
}

}  // namespace nightjar
