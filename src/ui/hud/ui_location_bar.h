#pragma once

#include "ui/hud/ui_location_bar_node.h"

namespace nightjar {

/// The contracts of a location in a row, between its picture and that of the next one.
class UILocationBar : public Component {
public:
    /// Adds the nodes. Those of an earlier call stay unless they have been cleared.
    void Init(Ref<Sprite> leftLocation, Ref<Sprite> rightLocation, int filledAmount, int fullAmount);
    void Clear();

    // These two need a node that is still empty.
    void FillNext();
    Vec2 GetNextBarNodePos() const;

    void FadeNextLocation(float time);
    Vec2 GetNextLocationPos() const;
    Ref<Sprite> GetNextLocationSprite() const;

    static void Describe(Type<UILocationBar>& type);

private:
    /// Places the nodes now, for whoever asks where they are in the frame that made them.
    void LayOut() const;

    Ref<UILocationBarNode> locationBarNode;
    Ref<Image> leftLocImage;
    Ref<Image> rightLocImage;
    List<Ref<UILocationBarNode>> nodes;
    int lastFull = -1;
};

}  // namespace nightjar
