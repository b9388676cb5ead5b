#include "devtools/debug_logger.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/text.h"

namespace nightjar {

NIGHTJAR_CLASS(DebugLogger);

void DebugLogger::Describe(Type<DebugLogger>& type)
{
    type.Field("textObj", &DebugLogger::textObj);
}

void DebugLogger::OnStart()
{
    Log::EventWritten().Add(this, &DebugLogger::OnLogMessage);
}

void DebugLogger::OnLogMessage(const LogEntry& entry)
{
    std::string message = entry.text;
    if (entry.severity == Severity::Error) {
        message = "<color=ff0000>" + message + "</color>";
    }
    // The cut may fall inside the colour's closing tag.
    if (message.size() > kMaxMessageLength) {
        message.resize(kMaxMessageLength);
    }
    if (textObj) {
        // The log keeps no stack traces, so their part stays empty.
        textObj->SetText(textObj->GetText() + message + "\n<color=aaaa00>" + "</color>\n");
    }
}

}  // namespace nightjar
