#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class BossBaseFSM;
class BossFightIntro;
class EnemyArrow;

/// The boss level's own: finds its boss, plays the intro that shows him, and starts his fight.
class BossFightController : public SingletonMono<BossFightController> {
public:
    Event<> EventIntroEnded;

    /// The level's boss, or none.
    Ref<BossBaseFSM> GetBoss();
    void StartIntro();
    /// Shows the health bar, and the boss begins.
    void OnLevelStart();
    void SetArrowActive(bool isActive) const;

    static void Describe(Type<BossFightController>& type);

private:
    void StartGame();
    void OnIntroEnd();

    Ref<BossFightIntro> bossIntro;
    Ref<BossBaseFSM> boss;
    Ref<EnemyArrow> arrow;  // over the boss
};

}  // namespace nightjar
