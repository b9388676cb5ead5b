#pragma once

#include <string>

namespace nightjar {

/// Whatever on the screen can tell the player something in passing.
class INotificator {
public:
    virtual void ShowMessage(const std::string& text) = 0;

protected:
    virtual ~INotificator() = default;
};

}  // namespace nightjar
