/*
 * Times saving a small purchase: two stored numbers change, then one commit writes them to a
 * temporary folder.
 */
#include "engine/prefs/preferences.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

namespace nightjar {
namespace {

void CommitAPurchase(benchmark::State& state)
{
    const TemporaryFolder folder;
    Preferences store(folder.Path());
    for ([[maybe_unused]] auto iteration : state) {
        // Both values differ in every iteration, so no commit repeats the one before.
        Preferences::SetInt("coins", Preferences::GetInt("coins") - 1);
        Preferences::SetInt("stars", Preferences::GetInt("stars") + 1);
        store.Commit();
    }
}
BENCHMARK(CommitAPurchase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nightjar
