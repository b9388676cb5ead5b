/*
 * Gathers messages in one shared string and mirrors it to a label when a logger object has woken.
 * The text and the visibility flag are static, so both can change before that object exists.
 */
#include "devtools/boss_reward_logger.h"

#include "engine/ui/text.h"
#include "foundation/math/color_copies.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(BossRewardLogger);

void BossRewardLogger::Describe(Type<BossRewardLogger>& type)
{
    type.Field("textField", &BossRewardLogger::textField).Required();
}

void BossRewardLogger::OnWake()
{
    instance = this;
    // A ShowLog call made before this object woke takes effect here.
    GetObject().SetActive(isEnabled);
}

void BossRewardLogger::Log(std::string_view message, Color color)
{
    log += color == Color::Clear ? fmt::format("{}\n", message)
                                 : fmt::format("<color=#{}>{}</color>\n", FrameworkExtensions::ToHex(color), message);
    if (instance) {
        instance->UpdateText(log);
    }
}

void BossRewardLogger::ShowLog(bool isActive)
{
    isEnabled = isActive;
    if (instance) {
        instance->GetObject().SetActive(isActive);
    }
}

void BossRewardLogger::UpdateText(std::string_view text) const
{
    textField->SetText(text);
}

}  // namespace nightjar
