/*
 * Keeps a single display, made at the first `Get`, and runs its card, banner and native plates.
 * Adverts and pages share the card: `OpenCard` stops game time and `CloseCard` lets it go on. An
 * advert is closed by `CountDown` or earlier through the registered "CloseCard" method, while a
 * page has only the latter. Just one card is up at a time, and the saved time scale relies on
 * that.
 */
#include "publisher/local/publisher_display.h"

#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"

namespace nightjar {

NIGHTJAR_CLASS(PublisherDisplay);

void PublisherDisplay::Describe(Type<PublisherDisplay>& type)
{
    type.Field("card", &PublisherDisplay::card).Required();
    type.Field("advertFace", &PublisherDisplay::advertFace).Required();
    type.Field("pageFace", &PublisherDisplay::pageFace).Required();
    type.Field("title", &PublisherDisplay::title).Required();
    type.Field("secondsLeft", &PublisherDisplay::secondsLeft).Required();
    type.Field("dial", &PublisherDisplay::dial).Required();
    type.Field("banner", &PublisherDisplay::banner).Required();
    type.Field("nativeTemplate", &PublisherDisplay::nativeTemplate).Required();
    type.Field("advertLength", &PublisherDisplay::advertLength);
    type.Method("CloseCard", &PublisherDisplay::CloseCard);
}

Ref<PublisherDisplay> PublisherDisplay::Get()
{
    static Ref<PublisherDisplay> display;
    if (!display) {
        display = Instantiate(Content::Load<PublisherDisplay>("publisher/display"));
        display->GetObject().SetName("Publisher");
        display->GetObject().SurviveLoads();
    }
    return display;
}

void PublisherDisplay::ShowAdvert(std::function<void(bool)> onClosed)
{
    // While a card is up the request is ignored and `onClosed` is not called, so a caller that
    // waits for it has to ask `IsShowingCard` first.
    if (!IsShowingCard()) {
        whenClosed = std::move(onClosed);
        // The card must be open before the count starts: with an `advertLength` of 0 `CountDown`
        // closes it at its first step.
        OpenCard(true);
        countingDown = StartRoutine(CountDown());
    }
}

void PublisherDisplay::ShowPage(const std::string& pageTitle)
{
    if (!IsShowingCard()) {
        title->SetText(pageTitle);
        OpenCard(false);
    }
}

bool PublisherDisplay::IsShowingCard() const
{
    return card->IsActiveSelf();
}

void PublisherDisplay::ShowBanner(bool visible)
{
    banner->SetActive(visible);
}

void PublisherDisplay::ShowNative(const std::string& placement, Ref<Rectangle> within)
{
    // Without this a second plate for the placement would overwrite the only reference to the
    // first and leave it on screen.
    CloseNative(placement);
    natives[placement] = Instantiate(nativeTemplate, {.parent = within});
}

void PublisherDisplay::CloseNative(const std::string& placement)
{
    Destroy(natives[placement]);
}

void PublisherDisplay::Later(std::function<void()> answer)
{
    // The lambda is handed over uncalled. Its captures live in the lambda object, not in the
    // coroutine, so that object has to last until `answer` has run.
    StartRoutine([answer = std::move(answer)]() -> Routine {
        co_await NextFrame();
        answer();
    });
}

void PublisherDisplay::OpenCard(bool isAdvert)
{
    // Saved before the scale is set to 0. A game running at 0.5 gets 0.5 back; a second opening
    // would save 0, which the checks in `ShowAdvert` and `ShowPage` prevent.
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    advertFace->SetActive(isAdvert);
    pageFace->SetActive(!isAdvert);
    card->SetActive(true);
}

void PublisherDisplay::CloseCard(bool finished)
{
    // A count left running after an early close would go on to close whatever card came next.
    countingDown.Stop();
    card->SetActive(false);
    // A level that has loaded meanwhile has set a scale of its own.
    if (Time::Scale() == 0) {
        Time::SetScale(timeScaleBefore);
    }
    // Emptied before the call, and after the card is hidden, so the callback can itself show
    // another advert without losing that one's callback. A page has set none, so nothing is
    // reported.
    if (const auto report = std::exchange(whenClosed, nullptr)) {
        report(finished);
    }
}

Routine PublisherDisplay::CountDown()
{
    // Real time, because the scaled clock stands still while the card is up.
    for (float left = advertLength; left > 0; left -= Time::RealDelta()) {
        // Rounded up, so 0 is not shown while time remains: of 2 seconds with 1.4 left, the text
        // is 2 and the dial stands at 0.7.
        secondsLeft->SetText(ToText(CeilToInt(left)));
        dial->SetFillAmount(left / advertLength);
        co_await NextFrame();
    }
    CloseCard(true);
}

}  // namespace nightjar
