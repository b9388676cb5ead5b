#pragma once

#include "engine/scene/object.h"

namespace nightjar::inline Zantric {

// Notes for whoever authors content. None has any effect on play.

/// The bounds that both ends of a range are meant to keep within.
struct MinMaxSliderAttribute {
    float min = 0;
    float max = 1;
};

/// Records the templates that an object may have been made from.
class TemplateConnectionRecovery : public Component {
public:
    /// For authoring tools: a running game never ties an object back to its template.
    void Reconnect() {}

    static void Describe(Type<TemplateConnectionRecovery>& type);

private:
    List<Ref<Object>> possibleTemplates;
};

}  // namespace nightjar::inline Zantric
