/*
 * Lets the hero wear a key and spends it on a door within reach. OnFrame tests the doors while
 * hasKey is set, so TakeKey needs only to store the object and fix it to the body.
 */
#include "levels/set_pieces/key_on_character.h"

#include "engine/scene/scenes.h"
#include "foundation/debug_draw/ddraw.h"
#include "levels/set_pieces/door_script.h"

namespace nightjar {
namespace {

constexpr float kRayHeight = 0.5f;

}  // namespace

NIGHTJAR_CLASS(KeyOnCharacter);

void KeyOnCharacter::Describe(Type<KeyOnCharacter>& type)
{
    type.Field("wallsMask", &KeyOnCharacter::wallsMask);
    type.Field("locPos", &KeyOnCharacter::locPos);
    type.Field("locAng", &KeyOnCharacter::locAng);
    type.Field("locScale", &KeyOnCharacter::locScale);
    type.Field("hasKey", &KeyOnCharacter::hasKey);
    type.Rule([](const KeyOnCharacter& carrier, Complaints& complaints) {
        if (carrier.wallsMask.Contains(Layers::Named("Door"))) {
            complaints.push_back("wallsMask holds Door, so every door would keep its own key out");
        }
    });
}

void KeyOnCharacter::OnStart()
{
    // Collected once, so a door made later in the level is not noticed.
    doors = Scenes::FindAll<DoorScript>();
}

void KeyOnCharacter::TakeKey(Ref<Object> keyObject)
{
    key = keyObject;
    hasKey = true;
    if (const Ref<Collider> collider = key->Get<Collider>()) {
        collider->SetEnabled(false);
    }
    Transform& worn = key->GetTransform();
    // Parented first, because the pose and scale below are relative to the hero.
    worn.SetParent(GetTransform());
    worn.SetLocalPose(locPos, FromEuler(locAng));
    worn.SetLocalScale(locScale);
}

void KeyOnCharacter::OnFrame()
{
    if (!hasKey) {
        return;
    }
    for (const Ref<DoorScript>& door : doors) {
        if (!CanOpen(*door)) {
            continue;
        }
        door->Open();
        // A silent key has no object, so hasKey stays set and it can open further doors.
        if (key) {
            key->SetActive(false);
            hasKey = false;
        }
    }
}

bool KeyOnCharacter::CanOpen(const DoorScript& door) const
{
    const Vec3 position = GetTransform().Position();
    const Vec3 way = door.GetTransform().Position() - position;
    // The ray runs level with the line between the two origins, but half a unit higher, so that
    // low things on the floor do not stop it. The reach is exclusive: at a distance of exactly 3,
    // an OpenDistance of 3 is not enough.
    return !door.Opened() && Length(way) < door.OpenDistance() &&
           !DDraw::Raycast(position + kUp * kRayHeight, way, Length(way), wallsMask);
}

}  // namespace nightjar
