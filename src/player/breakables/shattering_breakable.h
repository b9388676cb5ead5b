#pragma once

#include "player/breakables/breakable.h"

namespace nightjar {

class RigidBody;

/// A breakable that gives way to a hidden set of loose pieces. They fly, then stop getting in anyone's way, and at last
/// sink through the floor and are gone.
class ShatteringBreakable : public Breakable {
public:
    static void Describe(Type<ShatteringBreakable>& type);

protected:
    void OnWake() override;

    /// Shows the pieces where they were authored.
    void ShowPieces();
    void ShowPiecesAt(Vec3 position, Quat rotation);

    /// Throws each piece with `impulse`, towards `position` and upwards, some higher than others.
    void ScatterPieces(Vec3 position, Vec3 impulse);
    /// The same, with a `pull` towards `position` and a `lift` that is drawn for each piece.
    void PushPieces(Vec3 position, Vec3 impulse, float pull, const std::function<float()>& lift);
    /// The pieces lie for `seconds`, and up to `spread` more.
    void ClearPiecesAfter(float seconds, float spread);

    /// `hidden` is what the break switches off.
    void CheckPiecesAreOutside(const Transform& hidden, Complaints& complaints) const;

private:
    void MakePiecesHarmless();
    void SinkPieces();
    void CheckAuthoring(Complaints& complaints) const;

    float power = 1;  // scales the push on the pieces
    Ref<Transform> brokenParent;
    List<Ref<RigidBody>> brokenParts;
};

}  // namespace nightjar
