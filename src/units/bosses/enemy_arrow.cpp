/*
 * Keeps a marker on an enemy for as long as his component is there and enabled. Each frame it
 * turns the ring, puts the arrow at his position and bobs the mesh about the rest position taken
 * in OnStart. When he is gone it switches its own object off and the next one in the chain on.
 */
#include "units/bosses/enemy_arrow.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(EnemyArrow);

void EnemyArrow::Describe(Type<EnemyArrow>& type)
{
    type.Field("deactivateOnDeath", &EnemyArrow::deactivateOnDeath).Required();
    type.Field("activateOnDeath", &EnemyArrow::activateOnDeath);
    type.Field("enemyCircle", &EnemyArrow::enemyCircle).Required();
    type.Field("enemyArrow", &EnemyArrow::enemyArrow).Required();
    type.Field("enemyArrowMesh", &EnemyArrow::enemyArrowMesh).Required();
    type.Field("enemyCircleFreq", &EnemyArrow::enemyCircleFreq);
    type.Field("arrowFreq", &EnemyArrow::arrowFreq);
    type.Field("arrowAmpl", &EnemyArrow::arrowAmpl);
}

void EnemyArrow::OnStart()
{
    // The bob is added to this fixed point, so the offsets do not pile up from frame to frame.
    enemyArrowMeshPos0 = enemyArrowMesh->GetTransform().LocalPosition();
    startedAt = Time::Now();
}

void EnemyArrow::OnFrame()
{
    if (!deactivateOnDeath || !deactivateOnDeath->IsEnabled()) {
        GetObject().SetActive(false);
        if (activateOnDeath) {
            activateOnDeath->SetActive(true);
        }
        return;
    }
    enemyCircle->Rotate(kUp * (enemyCircleFreq * Time::Delta()));
    enemyArrow->SetPosition(deactivateOnDeath->Position());
    // At the default 4 radians a second and 0.15 metres, the mesh starts 0.15 up and makes a full
    // bob in about 1.57 seconds.
    const float bob = std::cos(static_cast<float>(Time::Now() - startedAt) * arrowFreq) * arrowAmpl;
    enemyArrowMesh->GetTransform().SetLocalPosition(enemyArrowMeshPos0 + kUp * bob);
}

}  // namespace nightjar
