#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "meta/customize/customize_settings.h"

#include <array>

namespace nightjar {

class CustomizeLebel;
class CustomizeMark;
class CustomizeScrollNode;
class Image;
class ParticleSystem;
class Rectangle;
class RewardCurrencyBtn;
class UIScroll;
class UnlockRandomBtn;

/// The customisation room: a panel that slides up with a category's skins on pages, one rarity a page. An owned skin
/// is worn with a press; the worn one closes the room. It is open while its object is active.
class CustomizeNode : public Component {
public:
    /// The first that woke.
    static inline Ref<CustomizeNode> instance;

    /// After a skin is put on, with its category.
    Event<int> SkinChanged;

    /// What opens the room.
    void Open() { GetObject().SetActive(true); }

    void Init();
    void Appear();
    void Close();

    void SetupScroll(int mark);
    void MarkPressed(int i) { SetupScroll(i); }
    void UpdateBtns();
    void UpdateUnlockBtn();
    void SetupMarks();
    void SetupLabel();
    void PageChanged(int i);

    void CustomizeBtnPressed(int btnIndex);
    void Unlock(int mark, int id2);
    void Equip(int mark, int id2);
    /// The cost is paid by the button before this; it plays no part here.
    void UnlockRandom(int cost);

    /// 1 when owned.
    static int GetSkinState(int type, int i);
    bool isSkinOpened(int currentMark, int index) const;
    std::string GetSkinPrefsString(int btnIndex) const;
    static int GetPageCostN(int pageN);
    static void SetPageCostN(int pageN, int costN);
    static void IncreasePageCostN(int pageN);
    /// The worn skin of a category, or none.
    const CustomizeSkin* GetCurrentSkin(int type);

    int CurrentMark() const { return currentMark; }
    int CurrentPage() const { return currentPage; }

    static void Describe(Type<CustomizeNode>& type);

private:
    void OnWake() override;
    void OnStart() override { SetupMarks(); }
    void OnEnable() override;
    void OnDisable() override;

    const CustomizeSkinsType& Page(int page) const;
    CustomizeMark& ShownMark() const;
    Routine UnlockRandomRoutine();

    Ref<CustomizeSettings> settings;
    Ref<Rectangle> mainRT;
    Ref<Image> mainBGImg;
    List<Ref<CustomizeMark>> marks;
    Ref<CustomizeLebel> label;
    Ref<UIScroll> scroll;
    List<Ref<CustomizeScrollNode>> nodes;
    Ref<Object> touchBlockerGO;
    Ref<UnlockRandomBtn> unlockRandomBtn;
    Ref<RewardCurrencyBtn> rewardCurrencyBtn;
    Ref<ParticleSystem> unlockParts;
    int currentMark = 0;
    int currentPage = 0;
    int currentIndex = 0;
    int pagesCount = 0;
    std::array<int, CustomizeSettings::kMostCategories> currentSkin{};
    Color bgColor;
    bool initted = false;
};

}  // namespace nightjar
