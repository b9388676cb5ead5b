#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"

namespace nightjar {

class AimSolver;
class Animator;
class RotationConstraint;

/// Runs the enabled animators, aim solvers and constraints, each kind in the order in which they were enabled.
class Animations : public Service<Animations> {
public:
    void RunAnimators();
    /// The aim solvers with their notifications, and then the constraints.
    void RunSolvers();

private:
    friend class AimSolver;
    friend class Animator;
    friend class RotationConstraint;

    /// A list that the callbacks of its members may join and leave while it is being run.
    template <class T>
    class Roster {
    public:
        void Add(T& member) { members.emplace_back(member); }
        void Remove(T& member) { members.Remove(member); }

        template <class Callback>
        void Run(std::string_view during, Callback callback)
        {
            visiting = members;
            for (const Ref<T>& member : visiting) {
                if (member && member->IsRunning()) {
                    Guarded(member.Get(), during, [&] { callback(*member); });
                }
            }
        }

    private:
        List<Ref<T>> members;
        List<Ref<T>> visiting;
    };

    Roster<Animator> animators;
    Roster<AimSolver> aimSolvers;
    Roster<RotationConstraint> constraints;
};

}  // namespace nightjar
