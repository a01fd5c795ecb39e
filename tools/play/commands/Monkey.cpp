#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/records/EnumNames.h"
#include "core/text/Strings.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/GuideControls.h"
#include "platform/Device.h"
#include "platform/SaveFile.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

/// A game that has not come to rest on the main screen for this long never will.
constexpr Seconds LongestExcursion = 10min;
/// A relaunch clears every lock, so one that came later than this into an excursion could hide a dead end.
constexpr Seconds LatestRelaunch = 45s;

/// A control never tapped has an appeal of 1, which wears off down to these.
constexpr float LeastAppeal = 0.02F;
constexpr float FavouriteAppeal = 0.15F;
/// The controls that move the game on.
constexpr std::array Favourites{"spinButton", "purchasesButton", "buy", "play", "collect", "confirm"};

/// How often a move is to take the way out. Games get the time to be played to their end.
constexpr float LeavingShare = 0.2F;
constexpr float GameLeavingShare = 0.005F;
constexpr Seconds LongestGame = 2min;
constexpr std::array Games{"CardGameWindow", "DiceGameWindow", "DialogWindow"};

/// The one error that the game is meant to log while the network is down.
constexpr std::string_view OutageError = "Unable to get account info: The server cannot be reached";

/// The balances that a kill must never take away: the event's and the tournament's items go with their events, and the
/// bitcoins follow the server, where others rob them.
constexpr std::array KeptCurrencies{
    TavelCurrencyType::Money,    TavelCurrencyType::Energy,         TavelCurrencyType::Hearts,
    TavelCurrencyType::Gold,     TavelCurrencyType::Keys,           TavelCurrencyType::Jewelry,
    TavelCurrencyType::Crystals, TavelCurrencyType::DuplicateStars, TavelCurrencyType::TeachersDayCoins};
/// The controls that take or pay something, which a rough monkey likes to follow with a kill, where a reward is
/// likeliest to be lost.
constexpr std::array PayingControls{"confirm", "collect", "claim",      "continue", "ok",  "pick",
                                    "spend",   "spin",    "spinButton", "watch",    "take"};
constexpr float KillAfterPaying = 0.08F;
constexpr Seconds LongestKillDelay = 2s;

/// The store's sheet, and the least time that it takes from one purchase to the next.
constexpr std::string_view StoreConfirm = "StoreSheet/Panel/confirm";
constexpr Seconds PurchasePace = 1min;

/// How long the monkey keeps its hands still on the main screen after a kill, while the start reads what the server
/// says of claims that were out.
constexpr Seconds SettlingAfterKill = 5s;
/// A start that asks which progress to keep may rightly go back to the server's.
constexpr std::string_view ProgressChoice = "ProgressChoiceWindow";

bool IsAmong(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// The guide on the screen, so that a dead end names the step and the control that it waits for.
std::string GuideOnScreen() {
    const TutorialStep* step = RunningStep();
    const std::string events = GuideControls::Report();
    if (step == nullptr && events.empty()) {
        return "no guide is running";
    }
    return fmt::format("guide: step {}; events: {}", step != nullptr ? step->Name() : "none",
                       events.empty() ? "none" : events);
}

/// What the player has of a kept currency: the balance and what is owed outright, which the next start pays.
struct Holding {
    BigInteger held;
    BigInteger owed;
};

std::map<TavelCurrencyType, Holding> Holdings() {
    std::map<TavelCurrencyType, Holding> holdings;
    auto& wallet = GetManager<TavelWallet>();
    for (const TavelCurrencyType currency : KeptCurrencies) {
        holdings[currency].held = wallet.GetCurrency(currency);
    }
    const auto ledger = GetManager<DataStorage>().TryGetShared<OwedRewards::Ledger>(OwedRewards::StorageKey);
    for (const OwedRewards::Ledger::Entry& entry : ledger ? ledger->entries : decltype(ledger->entries){}) {
        const auto currency = static_cast<TavelCurrencyType>(entry.reward.id);
        if (entry.claim.empty() && entry.reward.kind == OwedReward::CurrencyKind && holdings.contains(currency)) {
            holdings[currency].owed += entry.reward.amount;
        }
    }
    return holdings;
}

bool IsWayOut(const Screen::Control& control) {
    return control.node->Name() == "close" || control.node->Name() == "back";
}

/// Plays with no plan but curiosity: the less it has tapped a control, the likelier it is to. It has chance of its
/// own, so that its choices take no draws away from the game.
class Monkey {
public:
    Monkey(PlaySession& session, bool rough)
        : _session(session),
          _chance(~session.Options().seed + static_cast<std::uint64_t>(session.Elapsed().count())),
          _rough(rough),
          _lastOffer(session.Elapsed()),
          _lastRest(session.Elapsed()) {}

    void Play(Seconds duration) {
        const Seconds end = _session.Elapsed() + duration;
        while (_session.Elapsed() < end) {
            const std::vector<Screen::Control> controls = Screen::Controls();
            Observe(controls);
            if (!IsSettlingAfterKill()) {
                Act(controls);
            }
            _session.Wait(Chance(0.1F) ? Between(1.0F, 5.0F) : Between(0.0F, 0.6F));
            _session.DrawFrame();
            CheckLog();
            if (Device::Current().quitRequested) {
                _session.Launch();
            }
        }
        _session.SetOnline(true);
        fmt::print("monkey: {} relaunches, {} kills; windows: {}\n", _relaunches, _kills,
                   Join(std::vector(_windowsSeen.begin(), _windowsSeen.end()), " "));
    }

private:
    /// Logs a move, with the time into the run at which it is made.
    template <class... Args>
    void Note(fmt::format_string<Args...> move, Args&&... args) const {
        Log::Info("[Monkey] {:.1f} s: {}", _session.Elapsed().count(), fmt::format(move, std::forward<Args>(args)...));
    }

    bool Chance(float share) { return _chance.NextFraction() < share; }
    Seconds Between(float least, float most) { return Seconds(Lerp(least, most, _chance.NextFraction())); }
    Vec2 Anywhere() { return Stage::Current().View().At({_chance.NextFraction(), _chance.NextFraction()}); }
    Seconds Since(Seconds moment) const { return _session.Elapsed() - moment; }

    /// Notes where the game is, and throws at a dead end.
    void Observe(const std::vector<Screen::Control>& controls) {
        const auto* windows = ManagersHolder::TryGetManager<WindowsManager>();
        const std::vector<std::string> open = windows != nullptr ? windows->OpenKeys() : std::vector<std::string>{};
        _windowsSeen.insert(open.begin(), open.end());
        _isInGame = !open.empty() && IsAmong(Games, open.back()) && Since(_lastRest) < LongestGame;
        CheckKill(open);
        if (!controls.empty()) {
            _lastOffer = _session.Elapsed();
            if (open.empty() && _session.IsIdle()) {
                _lastRest = _session.Elapsed();
            }
        }
        if (Since(_lastOffer) > PlaySession::Patience) {
            throw Error("for a minute the screen has offered nothing to tap; " + GuideOnScreen());
        }
        if (Since(_lastRest) > LongestExcursion) {
            throw Error("for ten minutes the game has not come to rest on the main screen; " + GuideOnScreen());
        }
    }

    void Act(const std::vector<Screen::Control>& controls) {
        if (_rough && Chance(0.015F)) {
            Disturb();
        } else if (Chance(0.88F)) {
            TapOneOf(controls);
        } else if (Chance(0.5F)) {
            const Vec2 from = Anywhere();
            Note("drag");
            _session.Drag(from, Chance(0.7F) ? Vec2{-from.x, from.y} : Anywhere());
        } else if (Chance(0.7F)) {
            Note("tap anywhere");
            _session.Tap(Anywhere());
        } else {
            const std::string_view command = Chance(0.5F) ? "key Escape" : "type ñ<b>7";
            Note("{}", command);
            PlayCommands::Run(_session, command);
        }
    }

    float Appeal(const Screen::Control& control) {
        if (IsWayOut(control)) {
            return 0.0F;
        }
        const float novelty = 1.0F / static_cast<float>(1 + _taps[control.node->Path()]);
        return std::max(novelty, IsAmong(Favourites, control.node->Name()) ? FavouriteAppeal : LeastAppeal);
    }

    /// Null when it would rather watch.
    const Screen::Control* Choose(const std::vector<Screen::Control>& controls) {
        const auto wayOut = std::ranges::find_if(controls, IsWayOut);
        if (wayOut != controls.end() && Chance(_isInGame ? GameLeavingShare : LeavingShare)) {
            return &*wayOut;
        }
        float total = LeastAppeal;
        for (const Screen::Control& control : controls) {
            total += Appeal(control);
        }
        float roll = total * _chance.NextFraction();
        for (const Screen::Control& control : controls) {
            roll -= Appeal(control);
            if (roll < 0.0F) {
                return &control;
            }
        }
        return nullptr;
    }

    void TapOneOf(const std::vector<Screen::Control>& controls) {
        if (const Screen::Control* control = Choose(controls)) {
            if (control->node->Path().ends_with(StoreConfirm)) {
                KeepPurchasePace();
            }
            Note("tap {}", control->node->Path());
            ++_taps[control->node->Path()];
            // The tap may take the control away.
            const bool pays = IsAmong(PayingControls, control->node->Name());
            _session.Tap(control->point, Chance(0.05F) ? 1.5s : 0.05s);
            // Not too deep into an excursion, where it would hide a dead end.
            if (_rough && pays && Since(_lastRest) < LongestExcursion / 2 && Chance(KillAfterPaying)) {
                _session.Wait(Between(0.0F, static_cast<float>(LongestKillDelay.count())));
                Kill();
            }
        }
    }

    /// No store lets a person buy faster than this, and the server holds purchases of bitcoins to that pace. The time
    /// is the store's, not the excursion's.
    void KeepPurchasePace() {
        if (_lastPurchase && Since(*_lastPurchase) < PurchasePace) {
            const Seconds wait = PurchasePace - Since(*_lastPurchase);
            _session.Wait(wait);
            _lastRest += wait;
            _lastOffer += wait;
        }
        _lastPurchase = _session.Elapsed();
    }

    void CheckLog() {
        for (const std::string& error : _session.TakeErrors()) {
            if (!_rough || error != OutageError) {
                throw Error("the game logged an error: " + error);
            }
        }
    }

    /// Ends the game as a crash would, and remembers what the player held, to be had again once it is back.
    void Kill() {
        // Before the start has loaded the wallet there is nothing to hold, and while a save is being written, with the
        // workers on their threads, the kill may keep the one before it.
        _beforeKill.reset();
        if (ManagersHolder::TryGetManager<TavelWallet>() != nullptr && !SaveFile::Current().IsWriting()) {
            _beforeKill = Holdings();
        }
        Note("kill");
        PlayCommands::Run(_session, "kill");
        ++_kills;
    }

    bool IsSettlingAfterKill() const { return _beforeKill && _onMainSince; }

    /// Throws when the game that a kill ended comes back to its main screen with less than the player held, and tells
    /// when it has less than the player held and was owed. Offline,
    /// a claim that was out stays in doubt, so nothing is compared.
    void CheckKill(const std::vector<std::string>& open) {
        if (!_beforeKill) {
            return;
        }
        if (IsAmong(open, ProgressChoice) || !Device::Current().isOnline) {
            _beforeKill.reset();
            _onMainSince.reset();
            return;
        }
        if (Stage::Current().SceneName() != "Main" || ManagersHolder::TryGetManager<TavelWallet>() == nullptr) {
            _onMainSince.reset();
            return;
        }
        if (!_onMainSince) {
            _onMainSince = _session.Elapsed();
        }
        if (Since(*_onMainSince) < SettlingAfterKill) {
            return;
        }
        _onMainSince.reset();
        const auto before = *std::exchange(_beforeKill, std::nullopt);
        for (const auto& [currency, after] : Holdings()) {
            const Holding& was = before.at(currency);
            const std::string account =
                fmt::format("{}: {} held and {} owed before it, {} and {} after", EnumName(currency),
                            was.held.ToString(), was.owed.ToString(), after.held.ToString(), after.owed.ToString());
            if (after.held + after.owed < was.held) {
                throw Error("a kill took a balance away, " + account);
            }
            // A reward noted in a frame that saved nothing was taken in that frame too, and can be taken again; one
            // that a server or store granted meanwhile is lost. Only the reward's own code tells them apart.
            if (after.held + after.owed < was.held + was.owed) {
                fmt::print("monkey: a kill at {:.0f} s left a reward unpaid, {}\n", _session.Elapsed().count(),
                           account);
            }
        }
    }

    void Disturb() {
        if (Chance(0.7F)) {
            _session.SetOnline(Chance(0.7F));
            Note("online {}", Device::Current().isOnline);
        } else if (Since(_lastRest) < LatestRelaunch && Chance(0.4F)) {
            Kill();
        } else if (Since(_lastRest) < LatestRelaunch) {
            const std::string command = fmt::format("relaunch +{}", _chance.NextInt(0, 100'000));
            Note("{}", command);
            PlayCommands::Run(_session, command);
            ++_relaunches;
        }
    }

    PlaySession& _session;
    SeededRandom _chance;
    bool _rough;
    Seconds _lastOffer;
    Seconds _lastRest;
    std::map<std::string, int> _taps;
    std::set<std::string> _windowsSeen;
    bool _isInGame = false;
    int _relaunches = 0;
    int _kills = 0;
    /// Until the game that was killed is back.
    std::optional<std::map<TavelCurrencyType, Holding>> _beforeKill;
    std::optional<Seconds> _onMainSince;
    std::optional<Seconds> _lastPurchase;
};

void RunMonkey(PlaySession& session, PlayArguments& arguments) {
    const Seconds duration = arguments.Time();
    Monkey(session, !arguments.IsEmpty() && arguments.Either("rough", "gentle")).Play(duration);
}

const PlayCommands commands{
    {"monkey", "SECONDS [rough]", "plays at random; a rough one also relaunches and pulls the network", RunMonkey},
};

}  // namespace
}  // namespace hollyfen
