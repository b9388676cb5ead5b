#pragma once

#include "engine/content/described.h"

#include <optional>
#include <string>

namespace nightjar {

class DataProvider;

/// The files of the tuning sheet: one variant for each adaptive mode that the remote settings may choose.
namespace TuningSheet {

/// "AdaptiveData_0" for mode 0.
std::string NameOf(int mode);
std::optional<std::string> Read(int mode);

/// Complains unless every variant has a well-formed table for each row, with a usable value in each of its cells.
void Check(const List<Ref<DataProvider>>& rows, Complaints& complaints);

}  // namespace TuningSheet

}  // namespace nightjar
