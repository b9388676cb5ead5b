/*
 * Plays a glow once: Activate adds the material to the body and starts the effect, then OnFrame
 * moves the band on until the object destroys itself.
 */
#include "player/visuals/armor_glow_script.h"

#include "engine/particles/particle_system.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/time.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

namespace {

constexpr std::string_view kPosition = "_Position";
constexpr std::string_view kShift = "_Shift";
constexpr float kSweepsPerSecond = 2;
constexpr Vec4 kParked{10000, 10000, 10000, 0};  // the material stays on the body, and shows nothing from here

}  // namespace

NIGHTJAR_CLASS(ArmorGlowScript);

void ArmorGlowScript::Describe(Type<ArmorGlowScript>& type)
{
    type.Field("armsilhuette", &ArmorGlowScript::armsilhuette).Required();
    type.Field("effect", &ArmorGlowScript::effect).Required();
}

void ArmorGlowScript::Activate()
{
    GameConnector::GetPlayerSkinHost()->BodyRenderer()->AddExtraMaterial(armsilhuette);
    effect->Play();
    shift = 0;
    appeared = true;
}

void ArmorGlowScript::OnFrame()
{
    armsilhuette->SetVector(kPosition, Vec4(GameConnector::Player()->GetTransform().Position(), 0));
    if (!appeared) {
        return;
    }

    // At 2 sweeps per second the shift passes 1 after about half a second, whatever the frame
    // rate.
    shift += kSweepsPerSecond * Time::Delta();
    armsilhuette->SetFloat(kShift, shift);
    if (shift > 1) {
        // This has to follow the position written at the top of the method, which would otherwise
        // win. Disabling the component then keeps a later frame from bringing the material back to
        // the player.
        armsilhuette->SetVector(kPosition, kParked);
        SetEnabled(false);
        Destroy(GetObject());
    }
}

}  // namespace nightjar
