#pragma once

#include "units/enemies/hear_alert_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class NavAgent;
class Sprite;
class SpriteRenderer;

/// The row of a marker module that takes nothing from the tuning sheet.
class HearAlertMarkerModData : public HearAlertModData {};

/// The base of the hearing modules that show what the guard makes of it: a question mark or an exclamation mark over
/// his head.
class HearAlertMarkerModFSM : public HearAlertModFSM {
public:
    void Interrupt() override;
    void Disable() override;

    virtual void ShowQuestionMark(bool exclMark);
    void HideQuestionMark();
    /// How far he would have to walk. 0 if there is no way.
    float GetDistance(Vec3 destination) const;

    static void Describe(Type<HearAlertMarkerModFSM>& type);

protected:
    void OnStart() override;

    Ref<NavAgent> agent;
    bool noReappearing = false;  // a mark that shows already is left as it is

private:
    Ref<SpriteRenderer> questionMark;
    Ref<Sprite> exclamationSprite;
    Ref<Sprite> questionSprite;
    Vec3 questionMarkSc0{1};
};

}  // namespace nightjar
