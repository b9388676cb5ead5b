#pragma once

#include "engine/base/service.h"
#include "engine/render/draw_list.h"

namespace nightjar {

/// Lines in the world for developers, drawn over the main camera's picture. They cost nothing while switched off,
/// as they are at first.
class DebugLines : public Service<DebugLines> {
public:
    static void SetShown(bool shown);
    static bool AreShown() { return Instance().shown; }
    static int Count() { return static_cast<int>(Instance().lines.size()); }
    /// Shows for this frame and `seconds` of scaled time more.
    static void Add(Vec3 from, Vec3 to, Color color = Color::White, float seconds = 0);

    void Submit(DrawList& list) const;
    /// Drops the lines whose time is up. Comes at the start of a frame.
    void Expire();

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        double until;
    };

    std::vector<Line> lines;
    bool shown = false;
};

}  // namespace nightjar
