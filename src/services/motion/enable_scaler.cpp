/*
 * Snaps the object to 0.9 at each enabling and eases it past 1 and back, so its scale ends at 1
 * whatever was authored.
 */
#include "services/motion/enable_scaler.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace nightjar {
namespace {

constexpr float kStartScale = 0.9f;
constexpr float kPopTime = 0.5f;  // seconds

}  // namespace

NIGHTJAR_CLASS(EnableScaler);

void EnableScaler::OnEnable()
{
    GetTransform().SetLocalScale(kStartScale);
    GetTransform().TweenScale(Vec3(1), kPopTime).SetEase(Ease::OutBack);
}

}  // namespace nightjar
