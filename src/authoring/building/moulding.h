#pragma once

#include "authoring/building/outline.h"

namespace nightjar {

/// Runs a profile along the edges of the `BuildingOutline` above it, mitred at the corners, and gives the result to
/// its renderer. A wall's face, its skirting, its cap and the shade at its foot are each one of these.
class Moulding : public Component {
public:
    static void Describe(Type<Moulding>& type);

private:
    void OnWake() override;
    void Check(Complaints& complaints) const;
    void Sweep(MeshData& mesh, const Edge& edge) const;
    Color ColorAt(int point) const { return colors.empty() ? Color::White : colors[point]; }

    Along along = Along::Walls;
    List<Vec2> profile;  // metres out from the face and up from the floor, from the bottom up
    List<Color> colors;  // none, or one for each point
    bool lid = false;    // covers the walls at the height of the last point
};

}  // namespace nightjar
