#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace nightjar {

class Text;

/// Shows a developer why a boss gave the reward that it did. The log lasts for the run, whether or not it is shown.
class BossRewardLogger : public Component {
public:
    /// `Color::Clear` leaves the line in the label's own colour.
    static void Log(std::string_view message, Color color = Color::Clear);
    static void ShowLog(bool isActive);
    void UpdateText(std::string_view text) const;

    static void Describe(Type<BossRewardLogger>& type);

private:
    void OnWake() override;

    static inline Ref<BossRewardLogger> instance;
    static inline std::string log;
    static inline bool isEnabled = false;

    Ref<Text> textField;
};

}  // namespace nightjar
