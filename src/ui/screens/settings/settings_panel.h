#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace nightjar {

class Image;
class Sprite;
class UIButton;

/// What the two settings panels share: a cog that unfolds a column of entries, of which the first three are vibration,
/// sound and consent. An entry is a picture whose parent is its button.
class SettingsPanel : public Component {
public:
    virtual void OpenSettings() = 0;
    void CloseSettings();
    /// Leaves `settingsOpened` as it is.
    void CloseSettingsInstant();
    /// Brings the two switches' pictures up to date.
    virtual void UpdateSettings() = 0;
    void AppearImg(Image& img, float delay) const;

    static void Describe(Type<SettingsPanel>& type);

protected:
    static constexpr float kFoldedSize = 152;

    void Toggle();
    void Unfold(float height);
    void ShowSwitches(bool soundIsMuted, bool vibroIsMuted);
    virtual void HideEntries();

    Ref<Image> vibroImg;
    Ref<Image> soundImg;
    Ref<Image> infoImg;
    bool settingsOpened = false;

private:
    void Check(Complaints& complaints) const;
    void TurnCog(float degrees);

    Ref<Image> settimgsImg;  // the cog
    Ref<Image> bgImg;
    Ref<UIButton> vibroBtn;
    Ref<UIButton> soundBtn;
    Ref<UIButton> infoBtn;
    List<Ref<Sprite>> soundSpr;  // on, then muted
    List<Ref<Sprite>> vibroSpr;
    Color zeroColor{1, 1, 1, 0};
};

}  // namespace nightjar
