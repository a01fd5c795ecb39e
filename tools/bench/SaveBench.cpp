#include <benchmark/benchmark.h>

#include "bench/MeasuredGame.h"
#include "core/io/Files.h"
#include "core/savestream/SaveStream.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/saves/ISaveSystem.h"
#include "platform/SaveFile.h"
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

/// The same share as the running game pays it: every manager hands over its record, the bytes are made and the write
/// is handed to the worker. The game has played through thirteen of the fifteen places.
void SaveInALateGame(benchmark::State& state) {
    MeasuredGame game;
    Files::Write(game.data.Path() / "save.dat", Files::Read("tests/fixtures/late-game-save.dat"));
    game.Launch();
    ISaveSystem& saves = GetManager<ISaveSystem>();
    SaveFile& file = SaveFile::Current();
    for ([[maybe_unused]] auto iteration : state) {
        file.WaitForWrites();
        SaveResult result{};
        state.SetIterationTime(Time([&] { result = saves.Save(false); }) / 1000.0);
        if (result != SaveResult::Started) {
            state.SkipWithError("the save was refused");
            break;
        }
    }
    file.WaitForWrites();
    state.counters["bytes"] = static_cast<double>(Files::Read(file.Path()).size());
}

BENCHMARK(WriteLateGameSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLateGameSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveInALateGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollyfen
