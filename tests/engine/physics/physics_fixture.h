/*
 * Gives the physics tests a floor to load things onto, short ways to reach objects by name, and a
 * component that records contacts. A test loads its level first, then adds probes, runs time and
 * reads their logs.
 */
#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace nightjar {

/// Writes down the contacts that its object gets.
class ContactProbe : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override
    {
        // Set before Note, so that react can already read it. A later exit leaves it as it is.
        lastHit = collision;
        Note("hit", *collision.other);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.other); }

    std::vector<std::string> log;
    int stays = 0;
    Collision lastHit;
    std::function<void()> react;

private:
    void Note(std::string_view what, const Collider& other)
    {
        log.push_back(fmt::format("{} {}", what, other.GetObject().Name()));
        // Runs after the entry is written and may be left empty.
        if (react) {
            react();
        }
    }
};

class PhysicsFixture : public EngineTest {
protected:
    /// Loads these objects, written from the left margin, over a floor whose top is at y = 0.
    void LoadOnFloor(std::string_view yaml)
    {
        LoadObjects(fmt::format(
            "Floor: {{layer: Ground, components: {{BoxCollider: {{center: [0, -0.5, 0], size: [60, 1, 60]}}}}}}\n{}",
            yaml));
    }

    static Transform& Place(std::string_view name) { return Find(name)->GetTransform(); }
    // Adds a new probe with each call, so a test calls it once for an object and keeps the
    // reference, which is good only as long as that object lives.
    static ContactProbe& Probe(std::string_view name) { return *Find(name)->Add<ContactProbe>(); }
};

}  // namespace nightjar
