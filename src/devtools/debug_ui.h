#pragma once

#include "devtools/debug_ui_state.h"
#include "engine/scene/component.h"
#include "foundation/scene/scene_reference.h"
#include "foundation/variables/references.h"

namespace nightjar {

class CanvasGroup;
class HeroContainer;
class ItemsCollection;
class MarketingImposterSkins;
class MarketingStealthPerkItemSO;
class PropsScript;
class Scene;
class Slider;
class StealthPerk;
class Text;
class Toggle;
enum class LoadMode;

/// The developers' panel: the camera's angles and distance, switches that hide parts of the picture, more coins from
/// guards, other looks for the guards and for the stealth perk, and buttons that move through the levels, grant
/// money, weapons, heroes and revives, change the difficulty, jump to the developers' scenes and wipe the save.
///
/// Its settings live in `state`, which every panel reads from the save and applies as it starts, so each level begins
/// with them. The panel's object is active only in the developers' build; its root shows while it is open.
class DebugUI : public Component {
public:
    using DebugUIState = nightjar::DebugUIState;

    static inline DebugUIState state;

    /// Opens the panel when it is closed and closes it when it is open. The stick steers only while it is closed.
    void ShowDebugUI();

    void NextLevel();
    void PreviousLevel();
    void NextContract();
    void NextWeapon();
    void ResetGame();
    void AddMoney();
    void UnlockAllSkins();
    void NextStealthObject();
    void NextDifficulty();
    void NextMarketingSkin() {}
    void NextScene();
    void ResetState();
    void AddEnergy();

    static void Describe(Type<DebugUI>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    void ApplyState();
    void ShowControls();
    void AddHandlers();

    void SetCameraAngleV(float value);
    void SetCameraDistance(float value);
    void SetCameraAngleH(float value);
    void SetShowUI(bool value);
    void SetShowPlayerUI(bool value);
    void SetShowJoystick(bool value);
    void SetShowCones(bool value);
    void SetShowBlood(bool value);
    void SetShowFurniture(bool value);
    void SetShowMusic(bool value);
    void SetShowImposters(bool value);
    void SetCoinsMultiplier(float value);

    void ApplyUI(bool value) const;
    void ApplyJoystick(bool value) const;
    static void ApplyPlayerUI(bool value);
    static void ApplyCones(bool value);
    static void ApplyBlood(bool value);
    void ApplyFurniture(bool value) const;
    static void ApplyMusic(bool value);
    static void ApplyCoinsMultiplier(float value);
    void DressEnemies() const;

    void FindStealthPerk();
    void ApplyStealthModel() const;
    void ShowStealthIndex() const;
    void ShowDifficulty() const;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    Routine TakeStealthPerkNextFrame();

    Ref<Object> rootGO;
    Ref<Slider> cameraAngleV;
    Ref<Slider> cameraDistance;
    Ref<Slider> cameraAngleH;
    Ref<Toggle> showUI;
    Ref<Toggle> showPlayerUI;
    Ref<Toggle> showJoystick;
    Ref<Toggle> showCones;
    Ref<Toggle> showBlood;
    Ref<Toggle> showFurniture;
    Ref<Toggle> showImposters;
    Ref<Toggle> showMusic;
    Ref<Slider> coinsMultiplier;
    Ref<Slider> weaponRangeMultiplier;  // on the panel, and nothing more
    List<Ref<CanvasGroup>> uiGroups;
    Ref<CanvasGroup> joystick;
    SceneReference loaderScene;
    Ref<Object> upgradeWeaponBtn;
    Ref<ItemsCollection> itemsCollection;
    Ref<HeroContainer> heroes;
    Ref<Text> sceneName;
    Ref<Text> stealthButtonText;
    Ref<Text> skinButtonText;
    Ref<Text> sceneButtonText;
    Ref<Text> difficultyText;
    Ref<MarketingImposterSkins> imposterSkins;
    List<SceneReference> debugScenes;
    IntegerReference difficulty;
    List<Ref<MarketingStealthPerkItemSO>> marketingData;

    int weaponN = 0;
    Ref<StealthPerk> stealthPerk;
    List<Ref<PropsScript>> props;
};

}  // namespace nightjar
