#pragma once

// The settings store of a benchmark's diary, written as a finished set-up leaves it (the
// disclaimer read), through the one place that knows the store's keys.

#include "platform/Paths.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

namespace vaylo {

inline void writeFinishedStore(const Paths &paths, const FinishedSetup &setup)
{
    SettingsStore store(paths.settingsFile());
    storedSetup::writeFinished(store, setup);
    storedSetup::writeDisclaimerShown(store);
    store.flush();
}

} // namespace vaylo
