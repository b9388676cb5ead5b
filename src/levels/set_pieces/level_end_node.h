#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/set_pieces/ienter_end_node.h"

namespace nightjar {

class Material;
class Renderer;

/// A level's exit.
///
/// When the hero steps into its trigger while it is active, it raises `eventEnter`, and all who leave with him answer
/// with `TakeUnitInside`. Once the last of them is in, it leaves and raises `eventRise`, unless `ManualRise` holds it
/// back until `RiseManually`. While it is inactive its arrows point away and it only tells the hero why.
class LevelEndNode : public SingletonMono<LevelEndNode> {
public:
    struct EndNodeUser {
        Ref<IEnterEndNode> unit;
        float delay = 0;
    };

    Event<> eventEnter;
    Event<> eventRise;

    /// `problem` is what the hero is told while it is closed.
    void Activate(bool active, const std::string& problem);
    virtual void RiseManually() = 0;

    /// Walks a unit to the first approach point, to the second if `additionalPoint`, and on to its place, which is an
    /// offset from the exit along the world's axes.
    virtual void TakeUnitInside(Ref<IEnterEndNode> unit, Vec3 destinationLocalPos, float destinationEulerY,
                                bool additionalPoint, float speedUp, float delay);

    static void Describe(Type<LevelEndNode>& type);

    bool ManualRise = false;

    static constexpr float longDistance = 20;    // metres: a straggler is brought this near before he walks
    static constexpr float setupFailedTime = 5;  // seconds between two refusals

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    /// All who leave have asked to be taken in, and there is at least one.
    virtual void SetupAfterEnterEvent() = 0;
    virtual void SetupOnFailedEnter(const std::string& problem);
    virtual void UpdateActivity();

    /// Marks where units walk to, among the debug lines.
    virtual void DrawPlaces() const;
    void DrawPlace(Vec3 offset, Color color) const;

    /// Those with the shortest and the longest delay.
    IEnterEndNode& FirstUser() const { return *users.front().unit; }
    IEnterEndNode& LastUser() const { return *users.back().unit; }
    /// Eases the camera out to this many times its distance.
    static void MoveCameraOut(float distanceFactor);

    static constexpr float kDepartureZoom = 1.33f;

private:
    void OnTriggerEnter(Collider& other) override { TryEnter(other); }
    void OnTriggerStay(Collider& other) override { TryEnter(other); }
    void TryEnter(const Collider& other);
    void OnPreHit();
    void OnKill();
    void CheckAuthoring(Complaints& complaints) const;

    float charPos0Speed = 1;  // metres a second, to the first approach point
    float charPos1Speed = 1;  // and from there on
    Vec3 relativeCharPos0;
    Vec3 relativeCharPos1;
    List<Ref<Renderer>> arrows;
    Ref<Material> arrowsNegativeMaterial;
    Ref<Material> arrowsPositiveMaterial;  // the one that the arrows are authored with

    bool activated = true;
    bool gone = false;
    bool hitting = false;  // the hero is in the middle of an attack, which he may finish first
    TimerHandle hittingDisableTimer;
    float setupFailedTimer = 0;
    std::string deactivatedText;
    List<EndNodeUser> users;
};

}  // namespace nightjar
