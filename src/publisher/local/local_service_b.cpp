/*
 * Plays the second publisher's service from the answers: a call is logged, the placement's or
 * key's answer is looked up, and what should be seen goes to PublisherDisplay. Results that the
 * game waits for come back through a callback, handed to the display together with a receiver that
 * is tested just before the callback runs. Box events go the other way, from RaiseBoxEvent to the
 * callback that the game has set.
 */
#include "publisher/local/local_service_b.h"

#include "publisher/local/publisher_display.h"

namespace nightjar {
namespace {

constexpr std::string_view kBanner = "banner";

// Keeps a missing key apart from one whose text is empty; the callers decide whether that
// difference reaches the game.
std::optional<std::string> Lookup(const PublisherAnswers::Texts& texts, const std::string& key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

bool LocalServiceB::IsAdReady(const std::string& placement)
{
    log.RecordOnce("B", "IsAdReady", placement);
    return *answers.PlacementNamed(placement).ready;
}

bool LocalServiceB::IsAdOnForLevel(const std::string& placement, int level)
{
    Note("IsAdOnForLevel", placement, level);
    // Looks at the level alone; whether the placement is ready is a separate question.
    return answers.PlacementNamed(placement).levels->Contains(level);
}

bool LocalServiceB::Draws(const std::string& placement) const
{
    // Writes nothing to the log, so callers may ask it twice without leaving a trace.
    const PublisherAnswers::Placement answer = answers.PlacementNamed(placement);
    return *answer.ready && *answer.drawn;
}

void LocalServiceB::OpenAd(const std::string& placement)
{
    Note("OpenAd", placement);
    if (Draws(placement) && placement == kBanner) {
        PublisherDisplay::Get()->ShowBanner(true);
    } else if (Draws(placement)) {
        // Nobody waits for the outcome of a plain advert, so its result is dropped.
        PublisherDisplay::Get()->ShowAdvert([](bool) {});
    }
}

void LocalServiceB::OpenRewardedAd(const std::string& placement, Ref<Tracked> receiver,
                                   std::function<void(AdResult)> onResult)
{
    using Result = PublisherAnswers::Placement::Result;
    Note("OpenRewardedAd", placement);
    // The receiver is tested when the result arrives, not when the advert is asked for, so an
    // object that has gone by then is not called.
    const auto report = [receiver, onResult = std::move(onResult)](AdResult result) {
        if (receiver) {
            onResult(result);
        }
    };

    const PublisherAnswers::Placement answer = answers.PlacementNamed(placement);
    const Ref<PublisherDisplay> display = PublisherDisplay::Get();
    // A card already on show comes first: even a placement that is ready then reports NotReady.
    // The drawn answer is not consulted for rewarded adverts.
    if (!*answer.ready || display->IsShowingCard()) {
        display->Later([report] { report(AdResult::NotReady); });
    } else if (answer.result == Result::Watched) {
        // Here the player decides: finishing the advert gives Success, and leaving it gives
        // Failed.
        display->ShowAdvert([report](bool finished) { report(finished ? AdResult::Success : AdResult::Failed); });
    } else {
        display->Later(
            std::bind_front(report, answer.result == Result::Success ? AdResult::Success : AdResult::Failed));
    }
}

void LocalServiceB::OpenNativeAd(const std::string& placement, Ref<Rectangle> within)
{
    Note("OpenNativeAd", placement);
    if (Draws(placement)) {
        PublisherDisplay::Get()->ShowNative(placement, within);
    }
}

void LocalServiceB::CloseAd(const std::string& placement)
{
    Note("CloseAd", placement);
    if (Draws(placement) && placement == kBanner) {
        PublisherDisplay::Get()->ShowBanner(false);
    } else if (Draws(placement)) {
        PublisherDisplay::Get()->CloseNative(placement);
    }
}

void LocalServiceB::SetBoxCallback(Ref<Tracked> receiver,
                                   std::function<void(BoxEventKind, const std::string&)> callback)
{
    Note("SetBoxCallback");
    // There is one receiver and one callback, so a second call replaces the first pair.
    boxReceiver = receiver;
    boxCallback = std::move(callback);
}

void LocalServiceB::RaiseBoxEvent(BoxEventKind kind, const std::string& info) const
{
    // Without a live receiver the event is dropped. Nothing is logged, as this is not a call from
    // the game.
    if (boxReceiver) {
        boxCallback(kind, info);
    }
}

void LocalServiceB::LevelFinish(const std::string& level, const std::string& result)
{
    Note("LevelFinish", level, result);
}

void LocalServiceB::RequestGameParameters(int version, Ref<Tracked> receiver, std::function<void(bool)> onDone)
{
    Note("RequestGameParameters", version);
    // The success is copied now, so changing the answer before the callback runs does not alter
    // this request.
    PublisherDisplay::Get()->Later([receiver, onDone = std::move(onDone), success = answers.gameParametersArrive] {
        if (receiver) {
            onDone(success);
        }
    });
}

std::string LocalServiceB::GameParameter(const std::string& key)
{
    Note("GameParameter", key);
    return Lookup(answers.gameParameters, key).value_or("");
}

std::optional<std::string> LocalServiceB::ConfigValue(const std::string& key)
{
    Note("ConfigValue", key);
    // Reads the same table as GameParameter, but a missing key stays distinct from an empty text.
    return Lookup(answers.gameParameters, key);
}

std::string LocalServiceB::CustomSwitch(const std::string& name)
{
    Note("CustomSwitch", name);
    return Lookup(answers.switches, name).value_or("");
}

void LocalServiceB::OpenWebPage(const std::string& address, const std::string& title)
{
    Note("OpenWebPage", address, title);
    // The address is only logged; the display is given the title alone.
    PublisherDisplay::Get()->ShowPage(title);
}

void LocalServiceB::OpenPage(std::string name, const std::string& title)
{
    // The log gets the page's name as the name of the call, and the title is shown but not logged.
    Note(std::move(name));
    PublisherDisplay::Get()->ShowPage(title);
}

}  // namespace nightjar
