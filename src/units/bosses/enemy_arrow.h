#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class EnemyFSM;
class Object;
class Renderer;

/// A bobbing arrow and a turning ring over an enemy to be dealt with. When he dies it goes, and the next arrow of a
/// chain, if there is one, takes its place.
class EnemyArrow : public Component {
public:
    static void Describe(Type<EnemyArrow>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<EnemyFSM> deactivateOnDeath;  // the one it marks
    Ref<Object> activateOnDeath;      // the next arrow, or none
    Ref<Transform> enemyCircle;
    Ref<Transform> enemyArrow;
    Ref<Renderer> enemyArrowMesh;
    float enemyCircleFreq = 90;  // degrees a second
    float arrowFreq = 4;         // radians a second
    float arrowAmpl = 0.15f;     // metres
    Vec3 enemyArrowMeshPos0;
    double startedAt = 0;
};

}  // namespace nightjar
