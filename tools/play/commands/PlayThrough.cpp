/*
 * Plays the game location by location and prints a diary of what each one took. Play asks the
 * current Sitting to complete the next location; when it cannot, ComeBackLater quits, moves the
 * clock on and launches again. The diary and the random source last for the whole run, while the
 * Sitting is replaced after a launch.
 */
#include <array>
#include <iostream>

#include "core/text/Strings.h"
#include "game/common/TavelWallet.h"
#include "game/locations/LocationsController.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/player/Diary.h"
#include "play/player/Sitting.h"

namespace hollyfen {
namespace {

/// The hours of the day at which the player comes back; the last is the next morning.
constexpr std::array SittingHours{8, 13, 20, 24 + 8};
/// A year's worth. A game that takes longer is broken.
constexpr int MostSittings = 1100;

std::int64_t Balance(TavelCurrencyType currency) {
    return GetManager<TavelWallet>().GetCurrency(currency).ToInt64();
}

/// A player who never pays, sitting after sitting. docs/economy.md has what it measures.
class PlayThrough {
public:
    // The inverted seed gives the player rolls of their own, apart from a generator that takes the
    // plain seed, yet repeatable for that seed.
    explicit PlayThrough(PlaySession& session)
        : _session(session), _diary(Clock::Now()), _chance(~session.Options().seed) {}

    void Play(int locations, int mostSittings) {
        std::cout << Diary::Heading() << std::endl;
        _sitting.emplace(_session, _diary, _chance).Begin();
        int sittings = 1;
        // Continues after the progress the session already has. Only a completed location moves
        // next on, so the same one is tried again after a break.
        for (int next = GetManager<LocationsController>().MaxLocationIndex() + 1; next <= locations;) {
            if (_sitting->PlayUntilCompleted(next)) {
                std::cout << _diary.CompleteLocation(next++, Clock::Now()) << std::endl;
            } else if (++sittings <= mostSittings) {
                ComeBackLater();
            } else {
                throw Error(fmt::format("the sittings have run out in location {}", next));
            }
        }
        std::cout << _diary.Totals() << std::endl;
    }

private:
    void ComeBackLater() {
        const std::int64_t coins = Balance(TavelCurrencyType::Money);
        const std::int64_t energy = Balance(TavelCurrencyType::Energy);
        const DateTime now = Clock::Now();
        // Takes the first hour strictly later than now: at 8 that is 13, at 21 it is 32, or 8 the
        // next morning. Hour() stays below 24, so the 32 ensures there is a match to dereference.
        const DateTime next = now.Date().AddHours(*std::ranges::upper_bound(SittingHours, now.Hour()));
        _session.Quit();
        _session.GetClock().Advance(next - now);
        _session.Launch();
        _sitting.emplace(_session, _diary, _chance).Begin();

        // Coins must come through the quit and launch unchanged, whereas energy may differ and is
        // booked as rest.
        if (Balance(TavelCurrencyType::Money) != coins) {
            throw Error(fmt::format("{} coins were left, and {} found", coins, Balance(TavelCurrencyType::Money)));
        }
        _diary.From("rest").energy += Balance(TavelCurrencyType::Energy) - energy;
    }

    PlaySession& _session;
    Diary _diary;
    SeededRandom _chance;
    std::optional<Sitting> _sitting;
};

void RunPlayThrough(PlaySession& session, PlayArguments& arguments) {
    const int locations = arguments.IsEmpty() ? LocationsController::TotalLocationsCount() : ParseInt(arguments.Word());
    PlayThrough(session).Play(locations, arguments.IsEmpty() ? MostSittings : ParseInt(arguments.Word()));
}

const PlayCommands commands{
    {"play-through", "[LOCATIONS [SITTINGS]]", "plays for free until that many are complete, and prints what each took",
     RunPlayThrough},
};

}  // namespace
}  // namespace hollyfen
