#include "units/skins/full_skin_change.h"

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/render/skinned_renderer.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

namespace {

/// Hides the new model until the old one, whose bones have the same names, is gone and the animator can pose it.
Routine RevealNextFrame(Ref<SkinHost> skin)
{
    skin->ToggleRenderers(false);
    co_await NextFrame();
    skin->ToggleRenderers(true);
    skin->BodyRenderer()->Rebind();
    if (const Ref<Animator> animator = skin->Get<Animator>()) {
        animator->Rebind();
    }
}

}  // namespace

NIGHTJAR_CLASS(FullSkinChange);

void FullSkinChange::Describe(Type<FullSkinChange>& type)
{
    type.Field("hostTemplate", &FullSkinChange::hostTemplate).Required();
}

void FullSkinChange::ChangeSkinOf(Ref<SkinHost> skin) const
{
    const Ref<SkinHost> copy = Instantiate(hostTemplate, {.parent = skin->GetTransform()});
    Transform& holder = copy->GetTransform();
    holder.SetLocalPose({}, {});
    holder.SetLocalScale(1.0f);

    if (const Ref<CharacterSkinHost> character = copy.As<CharacterSkinHost>(); character && character->RootBone()) {
        const Transform& authored = hostTemplate.As<CharacterSkinHost>()->RootBone()->GetTransform();
        character->RootBone()->GetTransform().SetLocalPosition(authored.LocalPosition());
    }
    while (holder.ChildCount() > 0) {
        holder.Child(0).SetParent(skin->GetTransform(), Keep::Local);
    }

    skin->Copy(copy);
    skin->StartRoutine(RevealNextFrame(skin));
}

void FullSkinChange::JointInit(Ref<SkinHost> skin)
{
    children = skin->GetAllInChildren<Joint>();
    _connectedAnchor.clear();
    _anchor.clear();
    for (const Ref<Joint>& joint : children) {
        _connectedAnchor.push_back(joint->ConnectedAnchor());
        _anchor.push_back(joint->Anchor());
    }
}

void FullSkinChange::JointFix() const
{
    for (int index = 0; index < children.Count(); ++index) {
        if (const Ref<Joint> joint = children[index]) {
            joint->SetConnectedAnchor(_connectedAnchor[index]);
            joint->SetAnchor(_anchor[index]);
        }
    }
}

}  // namespace nightjar
