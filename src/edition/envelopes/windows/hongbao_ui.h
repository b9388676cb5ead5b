#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace nightjar::HongbaoStarter {

/// A window of the red envelopes. What it was shown with runs when it is hidden with its handler.
class HongbaoUI : public Component {
public:
    using Handler = std::function<void()>;

    /// `t` is the kind of showing, which only some windows tell apart.
    virtual void Show(Handler handlerBack, int t);
    virtual void Hide(bool invokeHandlerBack);

    static void Describe(Type<HongbaoUI>& type);

protected:
    Handler handlerBack;
};

}  // namespace nightjar::HongbaoStarter
