#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace nightjar {

/// A test of the game's widgets on a screen of the reference size, on which a canvas unit is a pixel.
class CanvasTest : public GameTest {
protected:
    static constexpr Vec2 kMiddle{540, 960};

    CanvasTest() { Screen::SetWindowSize(1080, 1920); }

    /// Loads an overlay with these children, which are indented by eight spaces, and a timer.
    void LoadCanvas(std::string_view children)
    {
        LoadObjects("\n    Canvas:\n      use: kit/canvas\n      components: {SingletonTimer: }\n      children:" +
                    std::string(children));
    }

    void Finger(PointerAction action, Vec2 position)
    {
        Input::Push(FingerEvent{action, position, 0});
        RunFrames();
    }

    void Tap(Vec2 position = kMiddle)
    {
        Finger(PointerAction::Down, position);
        Finger(PointerAction::Up, position);
    }

    static std::string TextOf(std::string_view path) { return Find<Text>(path)->GetText(); }

    PublisherAnswers& Answers() { return GetGame().GetPublishers().Answers(); }

    /// The calls to the publishers whose names hold `word`, with their arguments.
    std::vector<std::string> Calls(std::string_view word = {})
    {
        std::vector<std::string> calls;
        for (const CallLog::Call& call : GetGame().GetPublishers().Log().Calls()) {
            if (call.name.find(word) != std::string::npos) {
                calls.push_back(call.name + call.arguments.dump());
            }
        }
        return calls;
    }
};

}  // namespace nightjar
