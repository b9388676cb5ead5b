#pragma once

#include "engine/scene/component.h"

namespace nightjar::HongbaoStarter {

/// Runs the red envelopes in a scene of their own, for trying their windows without playing a level.
class Test : public Component {
public:
    /// Forgets every preference, the envelopes' included.
    void DeleteAllPrefs();
    void CheckAgain();
    void ShowTixian();
    /// One of the sample tips in turn.
    void ShowTip();

    static void Describe(Type<Test>& type);

private:
    void OnStart() override;

    int nextTip = 0;
};

}  // namespace nightjar::HongbaoStarter
