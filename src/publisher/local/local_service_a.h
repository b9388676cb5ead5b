#pragma once

#include "publisher/local/call_log.h"
#include "publisher/local/publisher_answers.h"
#include "publisher/service_a.h"

namespace nightjar {

/// Stands in for the first publisher's service with no network: it answers from a file and notes what it is told.
class LocalServiceA final : public IServiceA {
public:
    // Both are held by reference, so they must outlive this object; LocalPublishers ensures it by
    // declaring them first.
    LocalServiceA(const PublisherAnswers& answers, CallLog& log) : answers(answers), log(log) {}

    bool IsInitialised() override;

    const Node* GameSettings() override;
    std::string Language() override;
    List<std::string> MessageCodes() override;
    bool HasMessage(const std::string& code) override;
    std::string Message(const std::string& code) override;

    void ShowBanner() override;
    bool IsInterstitialReady(const std::string& placement) override;
    bool IsRewardedReady(const std::string& placement) override;
    void RewardedOfferShown(const std::string& placement) override { Note("RewardedOfferShown", placement); }

    void Event(const std::string& name, const List<EventValue>& values) override;
    void LevelStarted(int level) override { Note("LevelStarted", level); }
    void LevelCompleted(const std::optional<std::string>& extra, int level, int score) override;
    void LevelFailed(const std::optional<std::string>& extra, int level, int score) override;
    void StageStarted(int stage) override { Note("StageStarted", stage); }
    void StageCompleted(int stage, int score) override { Note("StageCompleted", stage, score); }
    void ChunkStarted(const std::string& name, int number, const std::optional<EventAttributes>& data) override;
    void ChunkCompleted(const std::optional<EventAttributes>& data) override;
    void ChunkFailed(const std::optional<EventAttributes>& data) override;
    void SoftIncome(int amount, int total, const std::string& place) override;
    void SoftOutcome(int amount, int total, const std::string& place) override;
    void ItemGained(const std::string& id) override { Note("ItemGained", id); }
    void ItemGained(const std::string& id, int owned, int source, const std::string& customData) override;
    void ItemLost(const std::string& id, int owned, int source, const std::string& customData) override;
    void TutorialStep(const std::string& tutorial, const std::string& step) override;

    bool ShowRatePrompt() override;
    bool ShowCustomRatePrompt() override;

    std::optional<bool> ConsentRulesApply() override;
    void RevokeConsent() override { Note("RevokeConsent"); }

private:
    // Logs every call under service "A", with the arguments in the order given. Each must convert
    // to JSON, and an empty optional is dropped.
    template <class... Arguments>
    void Note(std::string name, const Arguments&... arguments)
    {
        log.Record("A", std::move(name), arguments...);
    }

    /// Gathers the messages when they are first needed.
    const GameMessage* FindMessage(const std::string& code);
    // The list is not gathered again, so messages added to the answers after the first call are
    // not seen.
    const List<const GameMessage*>& Messages();

    // Const only from this side: a test may change the answers between calls, and those read
    // directly take effect at the next one.
    const PublisherAnswers& answers;
    CallLog& log;
    // Stays empty until the answers first ask for the system's language.
    std::optional<std::string> systemLanguage;
    // Empty means not yet gathered, which is different from a gathered list without messages.
    std::optional<List<const GameMessage*>> messages;
};

}  // namespace nightjar
