#pragma once

namespace nightjar::playtest {

/// Seconds since the system started this process, counted from before its libraries were loaded.
double SecondsSinceProcessStart();

/// The memory that the process holds now, and the most it has held.
int ResidentMegabytes();
int PeakResidentMegabytes();

}  // namespace nightjar::playtest
