#pragma once

#include "engine/scene/component.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Light;
class SchemeSwapper;
class UICurrencyAdder2D;
class UICurrencyNode2;

/// The edition's exchange shop, which takes the main menu's place while it is open.
class UIShopMenu : public Component {
public:
    /// The last one that woke.
    static inline Ref<UIShopMenu> Instance;

    bool isShowing = false;

    void Appear();
    void Disappear();
    void ActivateFadeGroup(bool active);
    void ExchangeMoney_Click();

    static void Describe(Type<UIShopMenu>& type);

private:
    void OnWake() override { Instance = this; }
    void UseOwnLight(bool own);

    Ref<Object> panel;
    Ref<SchemeSwapper> forGameLight;
    Ref<Light> uiLight;
    Ref<UICurrencyNode2> tokensNode;
    Ref<UICurrencyNode2> powersNode;
    Ref<Image> moneyImage;
    Ref<UICurrencyAdder2D> currencyAdder;
    List<Ref<CanvasGroup>> fadeGroups;
    LocalizedString exchangedText;  // when coins are got for points
    Ref<CanvasGroup> ExtendShopCanvas;
};

}  // namespace nightjar
