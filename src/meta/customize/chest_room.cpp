/*
 * Deals prizes to a row of chests, spends keys to turn them over, and wiggles the ones still shut.
 * SetupChests runs each time the room is enabled: it refills the keys, deals chestsType and clears
 * chestState. OpenChest reads the dealt type, marks the chest opened and takes a key, and the last
 * key brings up the buttons of ShowReward. OnFrame runs down two values that OpenChest raises, the
 * speed of the background particles and the pause that AutoScaleRoutine obeys.
 */
#include "meta/customize/chest_room.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/customize/customize_node.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

constexpr int kKeys = 3;
constexpr float kKeyFadeTime = 1;    // seconds
constexpr float kKeyStagger = 0.2f;  // seconds between the keys' fades
constexpr float kTurnTime = 1;       // seconds
constexpr float kTurnedYaw = -180;   // degrees
constexpr float kFlash = 0.2f;
constexpr float kFlashTime = 1;        // seconds
constexpr float kRestingSpeed = 0.3f;  // of the background particles
constexpr float kBurstSpeed = 2;
// From 2 down to 0.3 takes 107 frames, about 1.8 s at 60 a second.
constexpr float kSpeedFallPerFrame = 0.016f;
constexpr float kWigglePause = 5;  // counted down by frames, as if at 60 a second
constexpr float kWigglePauseFallPerFrame = 0.0166f;
constexpr float kWiggleRest = 3;  // seconds
constexpr float kWiggleHold = 0.2f;
constexpr float kWiggleGap = 0.05f;
constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;
constexpr float kReleaseTime = 0.6f;
constexpr std::string_view kFlashProperty = "_Flash";

// Indexes into btnsSpr, so the order here must match the order of the sprites in that list.
enum ChestLook { Shut, SmallAmount, BigAmount, Skin };

}  // namespace

NIGHTJAR_CLASS(ChestRoomBtn);
NIGHTJAR_CLASS(ChestRoom);

void ChestRoomBtn::Describe(Type<ChestRoomBtn>& type)
{
    type.Field("btn", &ChestRoomBtn::btn).Required();
    type.Field("bgImg", &ChestRoomBtn::bgImg).Required();
    type.Field("iconImg", &ChestRoomBtn::iconImg).Required();
    type.Field("currencyNode", &ChestRoomBtn::currencyNode).Required();
    type.Field("rays", &ChestRoomBtn::rays).Required();
    type.Field("currencyCountText", &ChestRoomBtn::currencyCountText).Required();
}

void ChestRoomBtn::ResetBtn(Ref<Sprite> bg)
{
    bgImg->SetSprite(bg);
    // Opening leaves the chest turned by kTurnedYaw, so a new visit has to turn it back.
    GetTransform().SetLocalEuler({0, 0, 0});
    iconImg->GetObject().SetActive(true);
    iconImg->SetEnabled(false);
    currencyNode->SetActive(false);
    rays->SetActive(false);
}

void ChestRoomBtn::SetupBtn(Ref<Sprite> bg, Ref<Sprite> icon, int count)
{
    bgImg->SetSprite(bg);
    // The picture decides the layout: with one, the rays show and count is ignored; without one,
    // the amount shows and the rays stay off.
    iconImg->SetEnabled(icon != nullptr);
    if (icon) {
        iconImg->SetSprite(icon);
    } else {
        currencyCountText->SetText(std::to_string(count));
    }
    currencyNode->SetActive(!icon);
    rays->SetActive(icon != nullptr);
}

void ChestRoom::Describe(Type<ChestRoom>& type)
{
    type.Field("btns", &ChestRoom::btns).Required();
    type.Field("btnsSpr", &ChestRoom::btnsSpr).Required();
    type.Field("settings", &ChestRoom::settings).Required();
    type.Field("keyNode", &ChestRoom::keyNode).Required();
    type.Field("keysImg", &ChestRoom::keysImg).Required();
    type.Field("rewardKeysBtn", &ChestRoom::rewardKeysBtn).Required();
    type.Field("noBtn", &ChestRoom::noBtn).Required();
    type.Field("openParts", &ChestRoom::openParts).Required();
    type.Field("bgParts", &ChestRoom::bgParts).Required();
    type.Field("bgMat", &ChestRoom::bgMat).Required();
    type.Field("bgPartsSpeed", &ChestRoom::bgPartsSpeed);
    type.Field("curKeys", &ChestRoom::curKeys);
    type.Field("chestsAmmount", &ChestRoom::chestsAmmount);
    type.Field("curSkinType", &ChestRoom::curSkinType);
    type.Field("curSkinIndex", &ChestRoom::curSkinIndex);
    type.Method("Open", &ChestRoom::Open);
    type.Method("OpenChest", &ChestRoom::OpenChest);
    type.Method("RewardPressed", &ChestRoom::RewardPressed);
    type.Method("RewardFinished", &ChestRoom::RewardFinished);
    type.Method("NoPressed", &ChestRoom::NoPressed);
    type.Rule([](const ChestRoom& room, Complaints& complaints) {
        if (room.btnsSpr.Count() != 4 || room.keysImg.Count() != kKeys) {
            complaints.emplace_back("the room needs four chest looks and three keys");
        }
        if (room.chestsAmmount.empty()) {
            complaints.emplace_back("chestsAmmount needs at least the big prize");
        }
    });
}

void ChestRoom::SetupChests()
{
    ResetKeys();

    // The particle system holds its speed itself, so there is no settings block to keep hold of. Setting it here also
    // calms motes that a visit left stirred when it closed.
    bgPartsSpeed = kRestingSpeed;
    bgParts->SetSimulationSpeed(bgPartsSpeed);
    // The routine waits kWiggleRest seconds before it first reads chestState, which is filled just
    // below.
    StartRoutine(AutoScaleRoutine());
    bgMat->SetFloat(kFlashProperty, 0);

    chestState = List<int>(btns.Count(), 0);
    chestsType = List<int>(btns.Count(), 0);
    // At most one chest a visit holds the big prize. With none, one of them holds a skin instead.
    bool bigDealt = false;
    for (int i = 0; i < btns.Count(); ++i) {
        int k = Random::Range(0, chestsAmmount.Count());
        // With the default amounts the big prize is index 5, worth 300. A second 5 is lowered to
        // 4, worth 30.
        if (k == BigPrize() && bigDealt) {
            k = BigPrize() - 1;
        }
        bigDealt = bigDealt || k == BigPrize();
        chestsType[i] = k;
        btns[i]->ResetBtn(btnsSpr[Shut]);
    }
    if (!bigDealt && !btns.empty()) {
        // One past the last amount stands for the skin: 6 with the default list. It replaces
        // whatever amount that chest was dealt.
        chestsType[Random::Range(0, btns.Count())] = chestsAmmount.Count();
    }
}

// Gives back all three keys and puts the key row in place of the two buttons. The chests are left
// alone, so those already opened stay open after a refill.
void ChestRoom::ResetKeys()
{
    keyNode->SetActive(true);
    rewardKeysBtn->GetObject().SetActive(false);
    noBtn->GetObject().SetActive(false);
    curKeys = kKeys;
    for (int i = 0; i < keysImg.Count(); ++i) {
        Image& key = *keysImg[i];
        // A spent key may still be fading out from OpenChest, and that fade would work against the
        // new one.
        Tweens::Kill(&key);
        key.SetColor(Color::White.WithAlpha(0));
        // The keys start at 0, 0.2 and 0.4 s, so the last is fully visible after 1.4 s.
        key.TweenAlpha(1, kKeyFadeTime).SetDelay(kKeyStagger * static_cast<float>(i));
    }
}

void ChestRoom::ShowReward()
{
    keyNode->SetActive(false);
    rewardKeysBtn->GetObject().SetActive(true);
    noBtn->GetObject().SetActive(true);
}

void ChestRoom::OpenChest(int i)
{
    if (curKeys <= 0) {
        // A press with no keys left refills them and opens nothing; the chest needs another press.
        ResetKeys();
        return;
    }
    // Lets go of a chest caught in mid-wiggle and holds the wiggle off while the prize is shown.
    ResetAutoScale();

    ChestRoomBtn& chest = *btns[i];
    chest.GetTransform().TweenFullLocalEuler({0, kTurnedYaw, 0}, kTurnTime).SetEase(Ease::OutElastic);

    const int k = chestsType[i];
    // The three ranges follow from the deal: with the default list 0 to 4 are small amounts, 5 is
    // the big one and 6 the skin, which has no entry in chestsAmmount.
    if (k == BigPrize()) {
        chest.SetupBtn(btnsSpr[BigAmount], nullptr, chestsAmmount[k]);
    } else if (k < BigPrize()) {
        chest.SetupBtn(btnsSpr[SmallAmount], nullptr, chestsAmmount[k]);
    } else {
        chest.SetupBtn(btnsSpr[Skin], settings->customizeSkins[0].types[0].skins[0].spr, 0);
    }
    // Takes the chest out of the wiggle from the next round on.
    chestState[i] = 1;

    openParts->GetTransform().SetPosition(chest.GetTransform().Position());
    openParts->Play();

    // The fade of an earlier flash must end first, or it would pull the new one down from its
    // start.
    Tweens::Kill(bgMat.Get());
    bgMat->SetFloat(kFlashProperty, kFlash);
    bgMat->TweenFloat(std::string(kFlashProperty), 0, kFlashTime);
    // Handed to the particle system by OnFrame, which also brings it down again.
    bgPartsSpeed = kBurstSpeed;

    --curKeys;
    if (curKeys == 0) {
        ShowReward();
    } else {
        // Once lowered, curKeys is the index of the key just spent: from 3 to 2 fades keysImg[2].
        // The last key needs no fade, as ShowReward hides the whole row.
        Image& key = *keysImg[curKeys];
        Tweens::Kill(&key);
        key.TweenAlpha(0, kKeyFadeTime);
    }
}

void ChestRoom::OnFrame()
{
    if (skipScaleTime > 0) {
        skipScaleTime -= kWigglePauseFallPerFrame;
    }
    // The last step may land a little under the resting speed, 2 - 107 * 0.016 = 0.288, and the
    // test then stops the fall.
    if (bgPartsSpeed > kRestingSpeed) {
        bgPartsSpeed -= kSpeedFallPerFrame;
        bgParts->SetSimulationSpeed(bgPartsSpeed);
    }
}

void ChestRoom::ResetAutoScale()
{
    for (int i = 0; i < btns.Count(); ++i) {
        Release(i);
    }
    skipScaleTime = kWigglePause;
}

void ChestRoom::Press(int i)
{
    Transform& chest = btns[i]->GetTransform();
    // The springy release lasts 0.6 s and may still be running when the chest is pressed again.
    Tweens::Kill(&chest);
    chest.TweenScale(kPressedScale, kPressTime);
}

void ChestRoom::Release(int i)
{
    btns[i]->GetTransform().TweenScale(1, kReleaseTime).SetEase(Ease::OutElastic, 0.5f);
}

int ChestRoom::GetSkinState(int type, int i)
{
    return CustomizeNode::GetSkinState(type, i);
}

Routine ChestRoom::AutoScaleRoutine()
{
    while (true) {
        co_await Seconds(kWiggleRest);
        // Built afresh for each round, so chests opened since the last one drop out.
        closedChests.clear();
        for (int i = 0; i < chestState.Count(); ++i) {
            if (chestState[i] == 0) {
                closedChests.push_back(i);
            }
        }
        for (const int chest : closedChests) {
            if (skipScaleTime > 0) {
                // Leaves the rest of the round. The outer loop then waits kWiggleRest before it
                // looks again, so a long pause never makes it spin.
                break;
            }
            Press(chest);
            co_await Seconds(kWiggleHold);
            // If the pause began during the hold, ResetAutoScale has already released every chest,
            // and a second release would start the spring over.
            if (skipScaleTime <= 0) {
                Release(chest);
            }
            co_await Seconds(kWiggleGap);
        }
    }
}

}  // namespace nightjar
