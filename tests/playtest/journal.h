#pragma once

#include <string>

namespace nightjar::playtest {

/// One line of JSON: the frame's number, the save as it stands, and how many bought cards are still on their way.
std::string JournalLine(int frame);

}  // namespace nightjar::playtest
