// What scripts can say of the interface: `tap`, the `text` condition and `print texts`.

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

// Compared with the entry's alpha times the text's own: 0.2 and 0.2 make 0.04, which counts as
// hidden.
constexpr float kLeastOpacity = 0.05f;
constexpr float kLeastFontPixels = 2;

// The object is not owned, so use a ShownText before the next frame can destroy what it points to.
struct ShownText {
    std::string words;
    Object* object = nullptr;
    Vec2 middle;  // on the screen
};

bool IsOnScreen(Vec2 point)
{
    return Rect{{}, Screen::Size()}.Contains(point);
}

std::optional<ShownText> AsShownText(const Canvas& canvas, const Canvas::Entry& entry)
{
    const auto* text = dynamic_cast<const Text*>(entry.graphic);
    if (!text || text->GetLayout().letters.empty() || entry.alpha * text->Alpha() < kLeastOpacity) {
        return std::nullopt;
    }
    const TextLayout& layout = text->GetLayout();
    const Rectangle& rectangle = text->GetRectangle();
    // The layout's area is measured from the rectangle's lowest corner. With that corner at (-50,
    // -10) and the area's centre at (40, 10), the local point is (-10, 0).
    const Vec2 local = rectangle.LocalRect().min + layout.area.Center();
    const auto onScreen = [&](Vec2 point) { return canvas.WorldToScreen(rectangle.PointToWorld(Vec3(point, 0))); };
    const Vec2 middle = onScreen(local);
    // Measures the font size in screen pixels, with the scales of object and canvas included. A
    // size of 20 shown at a twentieth spans 1 pixel and is dropped.
    const bool legible = Distance(middle, onScreen(local + Vec2(0, layout.size))) >= kLeastFontPixels;
    if (!legible || !IsOnScreen(middle) || !canvas.ShowsThroughMasks(entry, middle)) {
        return std::nullopt;
    }
    return ShownText{WithoutMarkup(text->GetText()), &text->GetObject(), middle};
}

/// In drawing order. One that something else is drawn over still counts.
std::vector<ShownText> ShownTexts()
{
    std::vector<ShownText> shown;
    for (Canvas* canvas : Interface::Canvases()) {
        // A canvas that is not seen gives an empty span, so its entries are skipped.
        for (const Canvas::Entry& entry : canvas->IsSeen() ? canvas->Entries() : std::span<const Canvas::Entry>()) {
            if (std::optional<ShownText> text = AsShownText(*canvas, entry)) {
                shown.push_back(std::move(*text));
            }
        }
    }
    return shown;
}

// The `text` condition, `print texts` and the message of a failed tap all read the screen through
// this, so they agree on what is shown.
std::vector<std::string> ShownWords()
{
    std::vector<std::string> words;
    std::ranges::transform(ShownTexts(), std::back_inserter(words), &ShownText::words);
    return words;
}

/// The object that a press on this one would go to.
Ref<Transform> ListenerOf(const Object& object)
{
    const Ref<PointerListener> listener = object.GetInParents<PointerListener>();
    return listener ? Ref<Transform>(listener.As<Component>()->GetTransform()) : nullptr;
}

/// Why a touch at this point would not be a touch on `target`, if it would not.
std::optional<std::string> Obstacle(const Object& target, Vec2 point)
{
    if (!IsOnScreen(point)) {
        return "it is off screen";
    }
    const Ref<Graphic> hit = Interface::GraphicAt(point);
    if (!hit) {
        return "nothing there catches a touch";
    }
    const Ref<Transform> listener = ListenerOf(target);
    const Transform& own = target.GetTransform();
    // A label and its button's picture lead to the same listener, so a hit on either reaches the
    // other. Without a listener, one of the two objects must lie under the other.
    const bool reaches = listener ? ListenerOf(hit->GetObject()) == listener
                                  : hit->GetTransform().IsUnder(own) || own.IsUnder(hit->GetTransform());
    return reaches ? std::nullopt : std::optional("it is covered by " + hit->GetObject().Path());
}

Vec2 PointOfText(const std::string& wanted)
{
    std::optional<std::string> obstacle;
    const std::vector<ShownText> shown = ShownTexts();
    // Goes from the last drawn to the first, so of several equal texts the topmost that can be
    // touched is chosen.
    for (auto text = shown.rbegin(); text != shown.rend(); ++text) {
        // The words are compared first, so `obstacle` is set only by texts that match. If each
        // match is blocked, the one drawn first gives the reason; if none matches, it stays empty
        // and the message lists the screen instead.
        if (text->words == wanted && !(obstacle = Obstacle(*text->object, text->middle))) {
            return text->middle;
        }
    }
    throw Failure(obstacle.value_or("it is not on screen, which shows: " + Join(ShownWords(), " | ")));
}

Vec2 PointOfObject(const Object& object)
{
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    // The canvas is judged first: an inactive object without one is reported as being on no
    // canvas.
    if (!canvas || !object.IsActive()) {
        throw Failure(canvas ? "it is inactive" : "it is on no canvas");
    }
    const Vec2 point = canvas->WorldToScreen(Rectangle::Of(object).WorldCenter());
    if (const std::optional<std::string> obstacle = Obstacle(object, point)) {
        throw Failure(*obstacle);
    }
    return point;
}

void Tap(Driver& driver, Words& words)
{
    // Must be asked before Take moves past the word. Quotes mean a text, and a bare word means an
    // object's path.
    const bool byText = words.NextIsQuoted();
    const std::string target = words.Take("a text or an object");
    // The point is found before the press, so a tap that fails leaves no finger down.
    driver.Press(byText ? PointOfText(target) : PointOfObject(ObjectAt(target)));
    driver.Release();
    // Runs at least one frame, and more while events wait, so the next line finds the tap
    // delivered.
    do {
        driver.Step();
    } while (Input::HasQueuedEvents());
}

/// Holds when some text on screen contains the words.
Condition TextIsShown(Driver&, Words& words)
{
    // The words are taken once, but the screen is read at each call. Part of a text is enough
    // here: "UP" holds for "UPGRADE", while `tap` needs the whole text.
    return [wanted = words.Take("the text")]() -> Finding {
        const std::vector<std::string> shown = ShownWords();
        const auto holdsIt = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
        return {std::ranges::any_of(shown, holdsIt), "the screen shows: " + Join(shown, " | ")};
    };
}

nlohmann::ordered_json TextsReport(Driver&, Words&)
{
    return ShownWords();
}

const Commands kCommands{{"tap", Tap}};
const Conditions kConditions{{"text", TextIsShown}};
const Reports kReports{{"texts", TextsReport}};

}  // namespace
}  // namespace nightjar::playtest
