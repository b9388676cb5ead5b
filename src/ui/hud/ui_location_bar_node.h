#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Image;
class Sprite;

/// One contract on a location's bar, ticked once it is done.
class UILocationBarNode : public Component {
public:
    enum class State { Empty, Completed, ToComplete };

    void SetState(State state);
    /// Enlarges it by this factor, so that the row makes room for it.
    void SetScale(float scale);
    /// Of its middle, in the world.
    Vec2 GetAnchoredPosition() const;

    static void Describe(Type<UILocationBarNode>& type);

private:
    void StampTick();

    Ref<Image> backImage;
    Ref<Image> tickImage;
    Ref<Sprite> backCompleted;
    Ref<Sprite> backEmpty;
};

}  // namespace nightjar
