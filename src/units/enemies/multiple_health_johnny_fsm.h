#pragma once

#include "units/enemies/boss_phases_mod_fsm.h"
#include "units/enemies/johnny_fsm.h"

namespace nightjar {

/// A guard who takes several hits. Each one that he survives puts him in a hit phase: he reels and stands stunned,
/// and then comes to look where he was struck. The alarm and a guaranteed hearing wait until the phase is over, but a
/// noise that he hears cuts it short.
class MultipleHealthJohnnyFSM : public JohnnyFSM {
public:
    void HearGuranteed(Vec3 hearPos) override;
    void Alert(Vec3 noisePos) override;

    static void Describe(Type<MultipleHealthJohnnyFSM>& type);

protected:
    void OnStart() override;
    void Cycle(float delta) override;

    virtual void OnDamage(float damage, Vec3 hitImpulse);
    bool InHitPhase() const { return phases && Current() == phases; }

    Ref<BossPhasesModFSM> phases;
    Vec3 hitPosition;  // where he stood when he was last struck

private:
    void CheckAuthoring(Complaints& complaints) const;
};

}  // namespace nightjar
