#pragma once

#include "engine/math/vector.h"

namespace nightjar {

/// A sine arc between two points, and how far along it a thrown thing is. The throw takes as long as the straight line
/// would, however high it goes.
class BallisticPath {
public:
    /// `heightMod` is the arc's height for each metre of its length.
    BallisticPath(Vec3 start, Vec3 end, float heightMod);

    /// Moves on by `delta` seconds, and returns the new point.
    Vec3 Tick(float delta, float speed);
    Vec3 SamplePath(float progress) const;
    bool Finished() const { return t >= 1; }

private:
    float heightMod;
    Vec3 start;
    Vec3 end;
    float distance;
    float t = 0;
};

}  // namespace nightjar
