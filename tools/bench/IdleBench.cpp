// What the game costs at rest, screen by screen, in real time at 60 frames a second, beside what a bare SDL program
// costs that blends whole layers over the screen. A core is a second of processor time, of every thread of the
// program, the software rasteriser's included, in each second.

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/MeasuredGame.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace hollyfen {
namespace {

constexpr int FramesPerSecond = 60;
constexpr auto Settling = 1s;
constexpr auto Measured = 4s;
/// The size that the targets were set at, and a larger one beside it for the screens where something moves.
constexpr Vec2 TargetSize{1280.0F, 720.0F};
constexpr Vec2 LargeSize = MeasuredGame::FullHd;

std::string SizeName(Vec2 size) {
    return fmt::format("{}x{}", static_cast<int>(size.x), static_cast<int>(size.y));
}

double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Runs a frame at the real pace for that long, and gives the cores that the program took meanwhile.
template <class Frame>
double CoresWhile(Seconds span, Frame frame) {
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(1s) / FramesPerSecond;
    const auto start = std::chrono::steady_clock::now();
    const double processorAtStart = ProcessSeconds();
    for (auto next = start; next < start + span; next += period) {
        frame();
        std::this_thread::sleep_until(next + period);
    }
    const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
    return (ProcessSeconds() - processorAtStart) / wall;
}

/// A window of the size that blends the same full-screen picture `layers` times a frame, and nothing else.
void BareFloor(benchmark::State& state, Vec2 size) {
    state.SetLabel("the floor beside the screens");
    const auto width = static_cast<int>(size.x);
    const auto height = static_cast<int>(size.y);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, 0);
    SDL_Renderer* device = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* layer =
        device != nullptr ? SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)
                          : nullptr;
    if (layer != nullptr) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xC0806040U);
        SDL_UpdateTexture(layer, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
        for ([[maybe_unused]] auto once : state) {
            for (const int layers : {1, 3, 6}) {
                const auto frame = [&] {
                    SDL_RenderClear(device);
                    for (int each = 0; each < layers; ++each) {
                        SDL_RenderCopy(device, layer, nullptr, nullptr);
                    }
                    // Without a display nothing shows the frame, so a pixel is read to have it drawn.
                    std::uint32_t pixel = 0;
                    const SDL_Rect corner{0, 0, 1, 1};
                    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
                    SDL_RenderPresent(device);
                };
                CoresWhile(Settling, frame);
                state.counters[fmt::format("cores{}", layers)] = CoresWhile(Measured, frame);
            }
        }
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyTexture(layer);
    SDL_DestroyRenderer(device);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct Screen {
    const char* name;
    /// Play commands that reach it from a new game's main screen.
    std::string way;
    bool late = false;
    /// Whether something moves there at rest, so that the larger size is worth measuring too.
    bool moving = false;
};

/// The game left alone on a screen: its cores, and those that drawing every frame whole would take; how many times
/// each pixel would be drawn in a whole frame, and how many pixels were drawn in truth, for each frame, in screens.
void MeasureIdle(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Render();
    Renderer& renderer = game.session.GetRenderer();
    const auto frame = [&] {
        game.session.Step();
        if (renderer.Draw(game.session.DrawFrame())) {
            // Without a display nothing shows the frame, so a pixel is read to have it drawn.
            renderer.Finish();
            renderer.Present();
        }
    };
    renderer.DrawWholeFrames(true);
    CoresWhile(Settling, frame);
    figures["coresWholeFrames"] = CoresWhile(Measured, frame);
    renderer.DrawWholeFrames(false);
    CoresWhile(Settling, frame);
    figures["cores"] = CoresWhile(Measured, frame);
    renderer.CountPixels(true);
    static_cast<void>(renderer.TakePixelCounts());
    CoresWhile(Settling, frame);
    const Renderer::PixelCounts counts = renderer.TakePixelCounts();
    renderer.CountPixels(false);
    const int frames = counts.frames + counts.skipped;
    figures["overdraw"] = counts.frames > 0 ? counts.wholeFrames / counts.screen / counts.frames : 0.0;
    figures["drawnPerFrame"] = (counts.opaque + counts.blended) / counts.screen / frames;
    figures["blendedPerFrame"] = counts.blended / counts.screen / frames;
    figures["framesDrawn"] = static_cast<double>(counts.frames) / frames;
}

/// Draws every frame that the game steps on the way, as the game draws it, with the workers inline, reads it back, and
/// writes a line for each into `file`: a fingerprint of its pixels, how many differ from the frame before, how many
/// from the same frame drawn whole, and the area drawn again.
void WatchFrames(MeasuredGame& game, const std::string& way, const std::filesystem::path& file,
                 benchmark::UserCounters& figures) {
    game.Render();
    Renderer& renderer = game.session.GetRenderer();
    std::ofstream out(file);
    Bitmap last;
    int frames = 0;
    double changed = 0.0;
    double damaged = 0.0;
    int mismatched = 0;
    int rectangles = 0;
    int checked = 0;
    // "FIRST COUNT": those frames are also written whole, as RGBA.
    const char* pictures = std::getenv("HOLLYFEN_FRAME_PICTURES");
    int first = 0;
    int count = 0;
    if (pictures != nullptr) {
        std::sscanf(pictures, "%d %d", &first, &count);
    }
    Owner watching;
    game.session.onStepped.Add(watching, [&] {
        renderer.CountPixels(true);
        static_cast<void>(renderer.TakePixelCounts());
        const DrawList& list = game.session.DrawFrame();
        renderer.Draw(list);
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        renderer.CountPixels(false);
        Bitmap frame = renderer.ReadScreen();
        // The same frame drawn whole over it must leave every pixel as it was. What is held beneath a window is
        // meant to differ from the screen as it is now.
        std::int64_t wrong = 0;
        if (!renderer.IsHolding()) {
            renderer.Submit();
            const Bitmap whole = renderer.ReadScreen();
            for (std::size_t at = 0; at < frame.pixels.size(); ++at) {
                wrong += static_cast<int>(!(whole.pixels[at] == frame.pixels[at]));
            }
            mismatched += static_cast<int>(wrong > 0);
            ++checked;
        }
        renderer.Present();
        std::uint64_t fingerprint = 0xCBF29CE484222325ULL;
        std::int64_t differing = 0;
        for (std::size_t at = 0; at < frame.pixels.size(); ++at) {
            const Bitmap::Pixel pixel = frame.pixels[at];
            fingerprint = (fingerprint ^ (pixel.red | pixel.green << 8U | pixel.blue << 16U)) * 0x100000001B3ULL;
            differing += static_cast<int>(last.pixels.size() == frame.pixels.size() && !(last.pixels[at] == pixel));
        }
        out << fmt::format("{} {:016x} {} {} {}\n", frames, fingerprint, differing, wrong, counts.damaged);
        if (pictures != nullptr && frames >= first && frames < first + count) {
            std::ofstream(file.parent_path() / fmt::format("{}-{:04}.rgba", file.stem().string(), frames),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(frame.pixels.data()),
                       static_cast<std::streamsize>(frame.pixels.size() * sizeof(Bitmap::Pixel)));
        }
        changed += static_cast<double>(differing);
        damaged += counts.damaged;
        rectangles += counts.rectangles;
        ++frames;
        last = std::move(frame);
    });
    for (const std::string& command : Split(way, ';')) {
        PlayCommands::Run(game.session, Trim(command));
    }
    const double screen = static_cast<double>(last.pixels.size());
    figures["frames"] = frames;
    figures["framesChecked"] = checked;
    figures["framesUnlikeWhole"] = mismatched;
    figures["changedPerFrame"] = changed / screen / frames;
    figures["damagedPerFrame"] = damaged / screen / frames;
    figures["rectanglesPerFrame"] = static_cast<double>(rectangles) / frames;
}

/// Under callgrind (`--instr-atstart=no`), the instructions of 120 frames at rest, after 60 to settle, are collected
/// and nothing else: the game's stepping and drawing, and the device's drawing on every thread. The pixels are
/// counted in 120 frames after them.
void CountFrames(MeasuredGame& game, benchmark::UserCounters& figures) {
    constexpr int Settle = 60;
    constexpr int Counted = 120;
    game.Render();
    Renderer& renderer = game.session.GetRenderer();
    const auto frame = [&] {
        game.session.Step();
        if (renderer.Draw(game.session.DrawFrame())) {
            renderer.Finish();
            renderer.Present();
        }
    };
    for (int each = 0; each < Settle; ++each) {
        frame();
    }
    CALLGRIND_START_INSTRUMENTATION;
    for (int each = 0; each < Counted; ++each) {
        frame();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    // Counting the pixels costs instructions of its own, so it is done after.
    renderer.CountPixels(true);
    static_cast<void>(renderer.TakePixelCounts());
    for (int each = 0; each < Counted; ++each) {
        frame();
    }
    const Renderer::PixelCounts counts = renderer.TakePixelCounts();
    renderer.CountPixels(false);
    figures["drawnPerFrame"] = (counts.opaque + counts.blended) / counts.screen / Counted;
    figures["damagedPerFrame"] = counts.damaged / counts.screen / Counted;
    figures["rectanglesPerFrame"] = static_cast<double>(counts.rectangles) / Counted;
}

[[maybe_unused]] const bool Registered = [] {
    for (const Vec2 size : {TargetSize, LargeSize}) {
        benchmark::RegisterBenchmark(("BareFloor/" + SizeName(size)).c_str(), BareFloor, size)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    const std::array screens{
        Screen{"SlotScreen", "until tappable SpinButton; wait 2", false, true},
        Screen{"Location", "tap toLocation; wait 3", false, true},
        Screen{"LateMainScreen", "wait 2", true, true},
        Screen{"Album", "open CollectionWindow; wait 2", true},
        Screen{"Shop", "open InappShopWindow; wait 2"},
        Screen{"TournamentBoard",
               std::string(TournamentJoined) +
                   "; tap tournamentButton; until visible StrawberryTournamentWindow/pinned; wait 2"},
    };
    // Each screen is left alone and measured at the targets' size, and those where something moves at the larger
    // size too; under callgrind their frames are counted as well.
    const auto registerScreens = [&screens](std::string_view kind, std::string_view target,
                                            void (*measure)(MeasuredGame&, benchmark::UserCounters&)) {
        for (const Vec2 size : {TargetSize, LargeSize}) {
            for (const Screen& screen : screens) {
                if (size == LargeSize && !screen.moving) {
                    continue;
                }
                RegisterScenario(
                    fmt::format("{}/{}/{}", kind, screen.name, SizeName(size)), std::string(target),
                    [screen, measure](MeasuredGame& game, benchmark::UserCounters& figures) {
                        game.Launch();
                        if (screen.late) {
                            ReachLateAlbum(game);
                        }
                        game.Run(screen.way);
                        measure(game, figures);
                    },
                    size);
            }
        }
    };
    registerScreens("Idle", "1 core on the slot screen and a location, 1.5 elsewhere", MeasureIdle);
    if (RUNNING_ON_VALGRIND) {
        registerScreens("Counted", "instructions under callgrind", CountFrames);
    }
    // With HOLLYFEN_FRAMES naming a folder, every frame of a few stretches of play is written there, to compare.
    if (const char* folder = std::getenv("HOLLYFEN_FRAMES")) {
        const std::array watched{
            Screen{"SlotScreen", "until tappable SpinButton; wait 5"},
            Screen{"Location", "tap toLocation; wait 3; wait 3"},
            Screen{"Window", "wait 2; open InappShopWindow; wait 2; key Escape; wait 2"},
            Screen{"Album", "wait 2; open CollectionWindow; wait 3", true},
        };
        for (const Vec2 size : {TargetSize, LargeSize}) {
            for (const Screen& screen : watched) {
                const std::string name = fmt::format("{}-{}", screen.name, SizeName(size));
                RegisterScenario(
                    fmt::format("Frames/{}/{}", screen.name, SizeName(size)), "the frames as drawn",
                    [screen, name, folder = std::string(folder)](MeasuredGame& game, benchmark::UserCounters& figures) {
                        // With the workers inline, as a play script has them, every run draws the same.
                        game.session.Launch();
                        if (screen.late) {
                            ReachLateAlbum(game);
                            Scheduler::Current().SetWorkersInline(true);
                        }
                        WatchFrames(game, screen.way, std::filesystem::path(folder) / name, figures);
                    },
                    size);
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace hollyfen
