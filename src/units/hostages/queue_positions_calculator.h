#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/variables/references.h"

namespace nightjar {

/// Turns the hero's recent path into one place for each follower. It keeps a history of where he was, newest first,
/// sampled more sparsely the slower he goes; place q lies `currentInterval` x (q + 1) samples back. The spacing grows
/// from the idle one towards the running one while he keeps moving, and drops back the moment he stands.
class QueuePositionsCalculator : public SingletonMono<QueuePositionsCalculator> {
public:
    /// Places 0 to `maxQueue`.
    static constexpr int maxQueue = 10;
    static constexpr float intervalLerpSpeed = 0.1f;  // a second

    /// Once each physics step, with its length.
    void UpdatePosition(float deltaTime);
    Vec3 GetQueuePosition(int queueIndex) const;
    /// The hero has come far enough since the level began for the place to lie on his path.
    bool HasQueuePosition(int queueIndex) const;
    /// Physics steps between two samples; 0 takes none.
    static int GetPeriodFromSpeed(float speed);
    void DebugVisualize() const;

    static void Describe(Type<QueuePositionsCalculator>& type);

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    int LongestInterval() const { return std::max(runQueueInterval, idleQueueInterval); }

    int runQueueInterval = 10;  // samples between two places
    int idleQueueInterval = 4;
    FloatReference playerSpeedK;
    List<Vec3> delayedPositions;
    float intervalLerpPercentage = 0;
    int currentInterval = 0;
    int nTick = 0;
    int nShifted = 0;
};

}  // namespace nightjar
