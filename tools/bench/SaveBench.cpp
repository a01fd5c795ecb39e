#include <benchmark/benchmark.h>

#include "core/savestream/SaveStream.h"
#include "support/game/LateGameSave.h"

namespace hollyfen {
namespace {

/// The main thread's share of a save, which has to stay under a millisecond. The file is written on a worker.
void WriteLateGameSave(benchmark::State& state) {
    const SaveContainer save = LateGameSave();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(ToSaveStream(save));
    }
    state.counters["bytes"] = static_cast<double>(ToSaveStream(save).size());
}

void ReadLateGameSave(benchmark::State& state) {
    const std::string bytes = ToSaveStream(LateGameSave());
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(FromSaveStream<SaveContainer>(bytes));
    }
}

BENCHMARK(WriteLateGameSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLateGameSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollyfen
