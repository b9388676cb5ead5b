#pragma once

#include "engine/scene/component.h"

#include <map>

namespace nightjar {

class Image;
class Rectangle;
class Text;

/// All that the stand-ins put on screen: a card in place of an advert or a page, a banner, and plates for native
/// adverts. It lies over the game's own interface and outlives levels.
///
/// A real advert takes the whole app away, so time stands still while the card is up.
class PublisherDisplay : public Component {
public:
    /// Made when it is first needed.
    static Ref<PublisherDisplay> Get();

    /// Counts down and then closes by itself. `onClosed` learns whether the player sat through it.
    void ShowAdvert(std::function<void(bool finished)> onClosed);
    /// Stays until it is closed.
    void ShowPage(const std::string& pageTitle);
    bool IsShowingCard() const;

    void ShowBanner(bool visible);
    void ShowNative(const std::string& placement, Ref<Rectangle> within);
    void CloseNative(const std::string& placement);

    /// Runs `answer` in the next frame, as a service at the other end of a network would at the soonest.
    void Later(std::function<void()> answer);

    static void Describe(Type<PublisherDisplay>& type);

private:
    void OpenCard(bool isAdvert);
    void CloseCard(bool finished);
    Routine CountDown();

    Ref<Object> card;
    Ref<Object> advertFace;
    Ref<Object> pageFace;
    Ref<Text> title;
    Ref<Text> secondsLeft;
    Ref<Image> dial;
    Ref<Object> banner;
    Ref<Object> nativeTemplate;
    float advertLength = 2;  // real seconds

    std::function<void(bool)> whenClosed;
    RoutineHandle countingDown;
    float timeScaleBefore = 1;
    std::map<std::string, Ref<Object>> natives;
};

}  // namespace nightjar
