#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace nightjar {

class CustomizeSettings;
class Image;
class Material;
class ParticleSystem;
class Sprite;
class Text;
class UIButton;

/// One chest of the chest room.
class ChestRoomBtn : public Component {
public:
    Ref<UIButton> btn;
    Ref<Image> bgImg;
    Ref<Image> iconImg;
    Ref<Object> currencyNode;  // the amount, with its coin
    Ref<Object> rays;
    Ref<Text> currencyCountText;

    /// Shut.
    void ResetBtn(Ref<Sprite> bg);
    /// Open, with a picture under rays, or else an amount.
    void SetupBtn(Ref<Sprite> bg, Ref<Sprite> icon, int count);

    static void Describe(Type<ChestRoomBtn>& type);
};

/// A row of chests and three keys: each key opens a chest on its prize, and one chest a visit holds a big one. It
/// only shows the prizes. It is open while its object is active.
class ChestRoom : public Component {
public:
    /// What opens the room.
    void Open() { GetObject().SetActive(true); }

    void SetupChests();
    void OpenChest(int i);
    void RewardPressed() { ResetKeys(); }
    void RewardFinished() { ResetKeys(); }
    void NoPressed() { GetObject().SetActive(false); }
    void ShowReward();
    void ResetKeys();
    void ResetAutoScale();
    void Press(int i);
    void Release(int i);
    static int GetSkinState(int type, int i);

    int KeysLeft() const { return curKeys; }
    const List<int>& ChestTypes() const { return chestsType; }
    const List<int>& ClosedChests() const { return closedChests; }
    float WigglePause() const { return skipScaleTime; }

    static void Describe(Type<ChestRoom>& type);

private:
    void OnEnable() override { SetupChests(); }
    void OnFrame() override;

    Routine AutoScaleRoutine();
    int BigPrize() const { return chestsAmmount.Count() - 1; }

    List<Ref<ChestRoomBtn>> btns;
    List<Ref<Sprite>> btnsSpr;  // shut, a small amount, the big amount, a skin
    Ref<CustomizeSettings> settings;
    Ref<Object> keyNode;
    List<Ref<Image>> keysImg;
    Ref<UIButton> rewardKeysBtn;
    Ref<UIButton> noBtn;
    Ref<ParticleSystem> openParts;
    Ref<ParticleSystem> bgParts;
    Ref<Material> bgMat;
    List<int> chestState;  // 1 once opened
    List<int> chestsType;  // an index into the amounts, or one past them for the skin
    float bgPartsSpeed = 0.3f;
    int curKeys = 3;
    List<int> chestsAmmount{25, 25, 25, 25, 30, 300};
    int curSkinType = -1;
    int curSkinIndex = -1;
    List<int> closedChests;
    float skipScaleTime = 0;  // seconds for which the wiggle rests
};

}  // namespace nightjar
