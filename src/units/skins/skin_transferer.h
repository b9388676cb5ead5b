#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class SkinnedRenderer;

/// A place on a character to which skins can be offered. It takes none of them: looks change through a `SkinChange`.
class SkinTransferer : public Component {
public:
    void ApplySkin(Ref<Object> /*skin*/) {}
    void ApplySkin(Ref<SkinnedRenderer> /*skin*/) {}
    Ref<SkinnedRenderer> GetCurrentSkin() const { return currentMeshRenderer; }

    static void Describe(Type<SkinTransferer>& type);

private:
    void OnWake() override;

    Ref<SkinnedRenderer> currentMeshRenderer;
    Ref<Object> newSkinOnWake;
};

}  // namespace nightjar
