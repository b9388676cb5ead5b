#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Text;
struct LogEntry;

/// A console on the screen: every line of the log, errors in red. It only grows.
class DebugLogger : public Component {
public:
    static constexpr std::size_t kMaxMessageLength = 100;

    static void Describe(Type<DebugLogger>& type);

private:
    void OnStart() override;
    void OnLogMessage(const LogEntry& entry);

    Ref<Text> textObj;
};

}  // namespace nightjar
