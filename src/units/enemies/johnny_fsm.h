#pragma once

#include "units/enemies/enemy_fsm.h"

namespace nightjar {

/// The common guard, who is in one of three states.
///
/// He begins moving, on his patrol. While he holds a target he is shooting, whatever he did before. A noise, the alarm,
/// a comrade's body or a target that gets away sets him hearing: he investigates, and then goes back to moving.
class JohnnyFSM : public EnemyFSM {
public:
    /// Sends him to a place however far it is, and whatever he is doing.
    virtual void HearGuranteed(Vec3 hearPos);

    static void Describe(Type<JohnnyFSM>& type);

protected:
    void OnStart() override;
    void Cycle(float delta) override;

private:
    void Hear(Vec3 hearPos, Ref<IHittable> source) { ListenTo(hearPos, source); }
    void CheckCorpses();
    void CheckAuthoring(Complaints& complaints) const;
};

}  // namespace nightjar
