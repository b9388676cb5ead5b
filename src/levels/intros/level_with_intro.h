#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "ui/boss/ui_boss_fight_label.h"

#include <optional>

namespace nightjar {

class CameraController2;
class LevelIntro;

/// Opens a level by flying the camera to what matters in it, showing a title there and flying back. A kind of level
/// says where to, and what the title is.
class LevelWithIntro : public Component {
public:
    /// Never inside `InitAndStart`, so one may subscribe after that call.
    Event<> EventIntroEnd;

    virtual void InitAndStart();

    static void Describe(Type<LevelWithIntro>& type);

protected:
    struct Title {
        UIBossFightLabel::BossType type = UIBossFightLabel::BossType::Normal;
        std::string text;
    };

    /// With nothing to look at there is no flight.
    virtual std::optional<Vec3> InitTarget() = 0;
    virtual Title InitLabel() = 0;

    float titleTime = 0.75f;  // seconds from the title's fade to the flight back

private:
    void BeginFlight();
    void ShowTitle();
    void FlyBack();
    void Finish();

    Ref<LevelIntro> cameraAnimation;
    Ref<UIBossFightLabel> label;

    Vec3 targetPosition;
    Ref<CameraController2> cameraController;
};

}  // namespace nightjar
