#pragma once

#include "units/enemies/module_fsm.h"
#include "units/tuning/data_aggregator.h"

namespace nightjar {

/// Runs one of its object's modules at a time, and switches itself off when the body dies.
class MasterFSM : public DataAggregator {
public:
    /// None before the first switch.
    Ref<ModuleFSM> Current() const { return current; }
    /// Interrupts the current module, even if that is the new one too.
    void SwitchCurrent(Ref<ModuleFSM> newCurrent);

protected:
    void OnEnable() override;

    /// Switches to the module unless it is current already.
    void MakeCurrent(Ref<ModuleFSM> module);

private:
    Ref<ModuleFSM> current;
};

}  // namespace nightjar
