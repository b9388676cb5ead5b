#pragma once

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class SkinObject;
class Sprite;

/// A page's rarity, which also picks its label.
enum class CustomizeSkinsTypes { COMMON, RARE, LEGENDARY };

/// One skin on a button.
struct CustomizeSkin {
    static void Describe(Type<CustomizeSkin>& type);

    Ref<Sprite> spr;
    int prefsIndex = 0;  // its number inside its category, in the save
    Ref<SkinObject> skinObject;
};

/// One page of skins of one rarity, in button order.
struct CustomizeSkinsType {
    static void Describe(Type<CustomizeSkinsType>& type);

    CustomizeSkinsTypes type = CustomizeSkinsTypes::COMMON;
    std::string letters;
    List<CustomizeSkin> skins;
};

/// A category: a tab of the room, and its pages.
struct CustomizeSkins {
    static void Describe(Type<CustomizeSkins>& type);

    LocalizedString name;  // on its tab
    List<CustomizeSkinsType> types;
};

/// The skins of the customisation room, and the looks that it shows them in. The chest room shows one of them too.
class CustomizeSettings : public Asset {
public:
    /// A tab bar has room for no more, and the random unlock for no more on a page.
    static constexpr int kMostCategories = 3;
    static constexpr int kMostSkinsOnAPage = 9;

    List<CustomizeSkins> customizeSkins;
    Color bgColor;                     // its alpha is that of the faded-in background
    List<Ref<Sprite>> labelSprites;    // by `CustomizeSkinsTypes`
    List<LocalizedString> labelTexts;  // by `CustomizeSkinsTypes`
    Ref<Sprite> activeBtnSpr;          // equipped
    Ref<Sprite> unactiveBtnSpr;        // owned
    Ref<Sprite> lockedBtnSpr;

    static void Describe(Type<CustomizeSettings>& type);

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar
