/*
 * Answers the game's calls to the second publisher from a `PublisherAnswers` and notes calls in a
 * `CallLog`. The methods written out here go through one of three private helpers: `Note` records
 * a call, `Answer` records it and returns a configured value, and `OpenPage` takes the name to
 * note and the title of a page. Neither the answers nor the log belongs to the service. The box
 * receiver and its callback are kept as a pair.
 */
#pragma once

#include "publisher/local/call_log.h"
#include "publisher/local/publisher_answers.h"
#include "publisher/service_b.h"

namespace nightjar {

/// Stands in for the second publisher's service with no network: it answers from a file, notes what it is told, and
/// shows a plain card in place of each advert and page.
class LocalServiceB final : public IServiceB {
public:
    // Both are bound by reference and not copied, so the answers and the log must outlive the
    // service.
    LocalServiceB(const PublisherAnswers& answers, CallLog& log) : answers(answers), log(log) {}

    bool IsAdReady(const std::string& placement) override;
    bool IsAdOnForLevel(const std::string& placement, int level) override;
    void OpenAd(const std::string& placement) override;
    void OpenRewardedAd(const std::string& placement, Ref<Tracked> receiver,
                        std::function<void(AdResult)> onResult) override;
    void OpenNativeAd(const std::string& placement, Ref<Rectangle> within) override;
    void CloseAd(const std::string& placement) override;
    void SetBoxCallback(Ref<Tracked> receiver, std::function<void(BoxEventKind, const std::string&)> callback) override;

    void Event(const std::string& id) override { Note("Event", id); }
    void Event(const std::string& id, const EventAttributes& attributes) override { Note("Event", id, attributes); }
    void LabelledEvent(const std::string& id, const std::string& label) override { Note("LabelledEvent", id, label); }
    void LevelStart(const std::string& level) override { Note("LevelStart", level); }
    void LevelFinish(const std::string& level, const std::string& result) override;

    void RequestGameParameters(int version, Ref<Tracked> receiver, std::function<void(bool)> onDone) override;
    std::string GameParameter(const std::string& key) override;
    std::optional<std::string> ConfigValue(const std::string& key) override;
    std::string CustomSwitch(const std::string& name) override;

    std::string Channel() override { return Answer("Channel", answers.channel); }
    std::string ProjectId() override { return Answer("ProjectId", answers.projectId); }
    std::string AppId() override { return Answer("AppId", answers.appId); }
    std::string AccountNumber() override { return Answer("AccountNumber", answers.accountNumber); }
    std::string BuyUserId() override { return Answer("BuyUserId", answers.buyUserId); }

    // `Value` is deduced from the field, so the same helper gives a bool here and a string above.
    bool OffersExitDialog() override { return Answer("OffersExitDialog", answers.offersExitDialog); }
    void OpenExitDialog() override { OpenPage("OpenExitDialog", "EXIT DIALOG"); }
    void OpenPrivacyPolicy() override { OpenPage("OpenPrivacyPolicy", "PRIVACY POLICY"); }
    void OpenUserAgreement() override { OpenPage("OpenUserAgreement", "USER AGREEMENT"); }
    void OpenFeedback() override { OpenPage("OpenFeedback", "FEEDBACK"); }
    void OpenMoreGames() override { OpenPage("OpenMoreGames", "MORE GAMES"); }
    void OpenWebPage(const std::string& address, const std::string& title) override;
    // The name noted here is "screenDebugDialog", not the method's own as with the other pages, so
    // whatever searches the log must look for that text.
    void OpenDebugDialog() override { OpenPage("screenDebugDialog", "DEBUG DIALOG"); }

    /// The stand-in has no boxes of its own, so only a test makes one speak.
    void RaiseBoxEvent(BoxEventKind kind, const std::string& info) const;

private:
    // Takes as many details as a call has: `LevelStart("3")` becomes `Record("B", "LevelStart",
    // "3")`, and a question without arguments passes just "B" and its name.
    template <class... Arguments>
    void Note(std::string name, const Arguments&... arguments)
    {
        log.Record("B", std::move(name), arguments...);
    }

    // Notes the question by name alone, without the answer given. The value is returned as a copy,
    // so the caller's result does not depend on the answers staying as they are.
    template <class Value>
    Value Answer(std::string name, const Value& value)
    {
        Note(std::move(name));
        return value;
    }

    void OpenPage(std::string name, const std::string& title);
    /// Whether an advert that grants nothing is to be drawn.
    bool Draws(const std::string& placement) const;

    // Read afresh at each question, so a value changed in the answers shows from the next call on.
    const PublisherAnswers& answers;
    CallLog& log;
    Ref<Tracked> boxReceiver;
    // Empty until a callback is set, and calling an empty `std::function` throws.
    std::function<void(BoxEventKind, const std::string&)> boxCallback;
};

}  // namespace nightjar
