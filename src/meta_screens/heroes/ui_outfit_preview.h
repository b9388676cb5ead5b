#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Image;
class PlayerWeapon;
class SkinnedRenderer;
class Text;

/// A model for a preview, which can be moved onto a layer of its own.
class UIOutfitPreview : public Component {
public:
    void Build() {}
    /// The object and everything under it. None is skipped.
    static void SetLayerRecursively(Object* obj, int newLayer);

    static void Describe(Type<UIOutfitPreview>& type);

private:
    Ref<SkinnedRenderer> skinnedMeshRenderer;
    Ref<Transform> weaponPivot;
    Ref<PlayerWeapon> weapon;
};

/// A weapon's picture and name.
class UIDefaultWeaponCard : public Component {
public:
    void Build(const PlayerWeapon& weapon);

    static void Describe(Type<UIDefaultWeaponCard>& type);

private:
    Ref<Image> weaponImage;
    Ref<Text> weaponName;
};

}  // namespace nightjar
