/*
 * A ping waits half a second, then lays an extra material over the body and fades it out from
 * white. Another ping during the wait starts the wait again.
 */
#include "units/body/body_ping.h"

#include "engine/render/skinned_renderer.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

namespace {

constexpr float kFlashDelay = 0.5f;
constexpr float kFlashTime = 0.9f;

}  // namespace

NIGHTJAR_CLASS(BodyPing);

void BodyPing::Describe(Type<BodyPing>& type)
{
    type.Field("skinHost", &BodyPing::skinHost).Required();
    type.Field("pingMat", &BodyPing::pingMat).Required();
}

void BodyPing::PingBody()
{
    pingTimer.Disable();
    pingTimer = SingletonTimer::AddTimer(kFlashDelay, [this] { Flash(); });
}

void BodyPing::Flash()
{
    // The timer fires later, and the host may be gone by then.
    if (!skinHost) {
        return;
    }
    const Ref<Renderer> body = skinHost->BodyRenderer();
    body->AddExtraMaterial(pingMat);
    // Counts on the added material being the last: after two others it has index 2.
    const Ref<Material> flash = body->OwnMaterial(body->Materials().Count() - 1);
    flash->SetColor(Color::White);
    flash->TweenAlpha(0, kFlashTime);
}

}  // namespace nightjar
