#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include <string>

namespace nightjar {

class Text;

/// One line of a `UIPopUpNotificator`: it pops up, rises, fades, and goes back to its pool.
class UIPopUpMessage : public Component {
public:
    struct AnimationParams {
        Vec3 startPosition;
        Color color;
        float offsetY = 0;
        float flyTime = 0;  // seconds
        float delay = 0;
        float fadeTime = 0;
        float disappearPercent = 0;  // how much further it rises while it fades, as a share of `offsetY`
    };

    Event<Ref<UIPopUpMessage>> EventReleased;

    /// An empty message leaves the words that it had.
    void Init(Vec3 position, const std::string& message);
    void AnimateMessage(const AnimationParams& params);
    void Release();

    static void Describe(Type<UIPopUpMessage>& type);

private:
    Ref<Text> messageText;
    Sequence sequence;
};

}  // namespace nightjar
