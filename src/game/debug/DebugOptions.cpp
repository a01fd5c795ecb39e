/*
 * Keeps two lists, named values and named actions, and serves them by name through Read, Write and
 * Run. The entries hold lambdas that capture this object or references to its members, so it must
 * stay at one address while they are in use. Setters and actions report bad input by throwing;
 * Write and Run catch the exception and log it. Spin weights are edited in a copy taken from the
 * machine's provider on first use, and the whole copy is handed back after each change. Managers
 * are looked up when an action runs, not when the lists are built.
 */
#include "game/debug/DebugOptions.h"

#include <charconv>
#include <exception>

#include "core/Log.h"
#include "core/math/Random.h"
#include "game/collection/CardCollectionManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/ISpinProvider.h"
#include "game/common/LocationSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentSignals.h"
#include "game/common/WindowsList.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/framework/DataStorage.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/Signals.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/PhotoManager.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/WeeklyOfferManager.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialSpinResultProvider.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

constexpr std::string_view CorrectAnswerKey = "IsCorrectAnswerVisible";
constexpr std::string_view HalloweenEventWindow = "HalloweenEventWindow";
// A prefix, not a full key: the girl's number is appended, which gives "GirlDiceProgressKey0" to
// "GirlDiceProgressKey5".
constexpr std::string_view GirlDiceProgressKey = "GirlDiceProgressKey";
constexpr int DiceGirlCount = 6;

/// A manager that the action needs; without one it is logged and the action does nothing.
template <class Manager>
Manager* Need(std::string_view action) {
    // The action's name serves only the log line. The null is passed on, so each caller has to
    // test the result before using it.
    auto* manager = ManagersHolder::TryGetManager<Manager>();
    if (manager == nullptr) {
        Log::Warning("{}: not available", action);
    }
    return manager;
}

// The whole text must be one decimal integer that fits an int. "-5" gives -5, while "", "+5", "
// 5", "12a" and "99999999999" throw.
int ParseNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12a" reads as 12 without an error, and only the stop position, still
    // at the "a", shows that text was left over.
    if (error != std::errc{} || stop != end) {
        throw Error("not a whole number: \"" + text + "\"");
    }
    return value;
}

// Empty text stands for "not set", so writing an empty string to a text value clears it, and
// reading an unset value gives an empty string back.
std::optional<std::string> Optional(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

void OpenWindow(std::string_view action, std::string_view key) {
    auto* windows = Need<IWindowManager>(action);
    if (windows == nullptr) {
        return;
    }
    // A window that is not shipped is logged in the same words as a missing window manager, and
    // its key never reaches Open.
    if (!IsWindowShipped(key)) {
        Log::Warning("{}: not available", action);
        return;
    }
    windows->Open(key);
}

}  // namespace

DebugOptions::DebugOptions() {
    AddValues();
    AddWeights();
    AddActions();
    AddServerActions();
}

// The result tells only whether the name is known. An action that throws is logged and still gives
// true; false means that no action has this name.
bool DebugOptions::Run(std::string_view name) const {
    for (const Action& action : _actions) {
        if (action.name == name) {
            try {
                action.run();
            } catch (const std::exception& error) {
                Log::Warning("{} failed: {}", name, error.what());
            }
            return true;
        }
    }
    return false;
}

// False covers two cases: an unknown name, which is not logged, and a text that the setter
// refused, which is.
bool DebugOptions::Write(std::string_view name, const std::string& text) const {
    for (const Option& option : _options) {
        if (option.name == name) {
            try {
                option.write(text);
                return true;
            } catch (const std::exception& error) {
                // The message holds because setters parse and check the whole text before they
                // assign, so a throw leaves the old value in place.
                Log::Warning("{} keeps its value: {}", name, error.what());
                return false;
            }
        }
    }
    return false;
}

// No result means an unknown name. A known value that is unset, or a weight that can't be read,
// comes back as an empty string instead.
std::optional<std::string> DebugOptions::Read(std::string_view name) const {
    for (const Option& option : _options) {
        if (option.name == name) {
            return option.read();
        }
    }
    return std::nullopt;
}

void DebugOptions::AddValues() {
    using enum Option::Kind;
    // The getter and setter keep a reference to the member itself, so the actions, which read the
    // same members, see a written number at once. The parse comes before the assignment, and a bad
    // text changes nothing.
    const auto number = [this](std::string group, std::string name, int& value) {
        _options.push_back({std::move(group), std::move(name), Number, [&value] { return std::to_string(value); },
                            [&value](const std::string& text) { value = ParseNumber(text); }});
    };
    const auto text = [this](std::string group, std::string name, std::optional<std::string>& value) {
        _options.push_back({std::move(group), std::move(name), Text, [&value] { return value.value_or(""); },
                            [&value](const std::string& typed) { value = Optional(typed); }});
    };
    _options.push_back({"Debug/Currencies", "TavelCurrencyType", Number,
                        [this] { return std::to_string(static_cast<int>(tavelCurrencyType)); },
                        [this](const std::string& typed) {
                            const int type = ParseNumber(typed);
                            // The accepted range runs from 0 to BitCoins, taken as the highest
                            // currency. A currency numbered above it would be refused until this
                            // bound is moved. The check comes before the cast, so the member never
                            // holds a number outside the range.
                            if (type < 0 || type > static_cast<int>(TavelCurrencyType::BitCoins)) {
                                throw Error("no such currency");
                            }
                            tavelCurrencyType = static_cast<TavelCurrencyType>(type);
                        }});
    text("Debug/Currencies", "Amount", amount);
    number("Debug/Currencies", "VidAmount", vidAmount);
    number("Debug/Offers", "OfferTimerSeconds", offerTimerSeconds);
    number("Debug/Offers", "OfferCooldownSeconds", offerCooldownSeconds);
    number("Debug/Tournaments", "SpinsToUnlockAmount", spinsToUnlockAmount);
    number("Debug/Tournaments", "TestUserGroup", testUserGroup);
    _options.push_back({"Debug/Tournaments", "Tournament", Number,
                        [this] { return std::to_string(static_cast<int>(tournament)); },
                        [this](const std::string& typed) {
                            const auto kind = TournamentOf(ParseNumber(typed));
                            // A number that matches no tournament gives an empty result, which
                            // must be caught before it is dereferenced below.
                            if (!kind) {
                                throw Error("no such tournament");
                            }
                            tournament = *kind;
                        }});
    text("Debug/Tournaments", "StartAt", startAt);
    text("Debug/Tournaments", "EndAt", endAt);
    // A switch is on for exactly "1"; other text, "true" included, turns it off and is not
    // refused. The write goes through the setter, so that the signal is fired too.
    _options.push_back({"Debug/Progress", "SkipLocationsAnimation", Switch,
                        [this] { return _skipLocationsAnimation ? "1" : "0"; },
                        [this](const std::string& typed) { SetSkipLocationsAnimation(typed == "1"); }});
    // Nothing is captured here, since this switch lives in the stored settings and not in this
    // object.
    _options.push_back({"Debug/Progress", "IsCorrectAnswerVisible", Switch,
                        [] { return IsCorrectAnswerVisible() ? "1" : "0"; },
                        [](const std::string& typed) { SetCorrectAnswerVisible(typed == "1"); }});
}

void DebugOptions::AddWeights() {
    using enum SlotMachineItem;
    // An absent weight is shown as empty text, which keeps it apart from a weight of 0, shown as
    // "0".
    const auto shown = [](std::optional<int> weight) { return weight ? std::to_string(*weight) : std::string(); };
    const std::pair<const char*, SlotMachineItem> triples[] = {{"MoneyWeight", Money},
                                                               {"WalletWeight", Wallet},
                                                               {"RaidWeight", Raid},
                                                               {"JackpotWeight", Jackpot},
                                                               {"DressingWeight", Dressing},
                                                               {"EnergyWeight", Energy},
                                                               {"KeyWeight", Key},
                                                               {"EventWeight", Event},
                                                               {"TournamentWeight", Tournament},
                                                               {"HalloweenWeight", Halloween},
                                                               {"TrueFalseWeight", TrueOrFalse}};
    // The item is captured by value because the table is a local array that is gone once this
    // method returns, while the lambdas live on in the options. The current weight is looked up at
    // each read, so building the list needs no spin provider yet.
    for (const auto& [name, item] : triples) {
        _options.push_back({"Debug/SpinWeights", name, Option::Kind::Number,
                            [this, item, shown] { return shown(GetTripleItemWeight(item)); },
                            [this, item](const std::string& typed) { SetTripleItemWeight(item, ParseNumber(typed)); }});
    }
    // These weights are plain fields rather than rows of the triple list, so each is named by a
    // pointer to member. One getter and one setter then serve them all, and another field needs
    // just one more row here.
    const std::pair<const char*, int SpinResultWeights::*> scalars[] = {
        {"DoubleWeight", &SpinResultWeights::doubleWeight}, {"RandomWeight", &SpinResultWeights::randomWeight}};
    for (const auto& [name, field] : scalars) {
        _options.push_back({"Debug/SpinWeights", name, Option::Kind::Number,
                            [this, field, shown] { return shown(ReadWeight(field)); },
                            [this, field](const std::string& typed) { WriteWeight(field, ParseNumber(typed)); }});
    }
    using B = BonusSlotMachineItem;
    const std::pair<const char*, B> bonusTriples[] = {{"AnchorWeight", B::Anchor},     {"CircleWeight", B::Circle},
                                                      {"CocktailWeight", B::Cocktail}, {"Girl1Weight", B::Girl1},
                                                      {"Girl2Weight", B::Girl2},       {"JokerWeight", B::Joker},
                                                      {"BonusWeight", B::Bonus}};
    // The bonus machine repeats the pattern with its own weights and its own provider; a change
    // here does not touch the main machine's copy.
    for (const auto& [name, item] : bonusTriples) {
        _options.push_back(
            {"Debug/BonusSpinWeights", name, Option::Kind::Number,
             [this, item, shown] { return shown(GetBonusTripleItemWeight(item)); },
             [this, item](const std::string& typed) { SetBonusTripleItemWeight(item, ParseNumber(typed)); }});
    }
    using W = BonusSpinResultWeights;
    const std::pair<const char*, int W::*> bonusScalars[] = {{"BonusDoubleWeight", &W::doubleWeight},
                                                             {"BonusRandomWeight", &W::randomWeight},
                                                             {"BonusSingleJokerWeight", &W::singleJoker},
                                                             {"BonusDoubleJokerWeight", &W::doubleJoker},
                                                             {"BonusTripleBonusWeight", &W::tripleBonus}};
    for (const auto& [name, field] : bonusScalars) {
        _options.push_back({"Debug/BonusSpinWeights", name, Option::Kind::Number,
                            [this, field, shown] { return shown(ReadBonusWeight(field)); },
                            [this, field](const std::string& typed) { WriteBonusWeight(field, ParseNumber(typed)); }});
    }
}

void DebugOptions::AddActions() {
    // The list is assigned as a whole, not appended to, so any action added before this call would
    // be lost. Steps that append must run after it. Entries with a lambda need this object's
    // values; those with a plain function pointer are static and use none.
    _actions = {
        {"Debug/Progress", "SkipTutorial", &SkipTutorial},
        {"Debug/Progress", "CompleteLocationProgress", &CompleteLocationProgress},
        {"Debug/Progress", "SkipLocation", &SkipLocation},
        {"Debug/Progress", "CompleteFirstDialog", &CompleteFirstDialog},
        {"Debug/Progress", "GetRandomCard", &GetRandomCard},
        {"Debug/Progress", "UnlockAllPhotos", &UnlockAllPhotos},
        {"Debug/Progress", "ResetGirlsProgresses", &ResetGirlsProgresses},
        {"Debug/Progress", "RemoveSave", &RemoveSave},
        {"Debug/Currencies", "SetCurrency", [this] { SetCurrency(); }},
        {"Debug/Currencies", "SetVideosWatched", [this] { SetVideosWatched(); }},
        {"Debug/Offers", "ActivateFastTimers", [this] { ActivateFastTimers(); }},
        {"Debug/Offers", "DeactivateFastTimers", &DeactivateFastTimers},
        {"Debug/Offers", "ResetPurchasedOffers", &ResetPurchasedOffers},
        {"Debug/Offers", "PurchaseAllExceptLastOffer", &PurchaseAllExceptLastOffer},
        {"Debug/Offers", "ResetPurchasedPhoto", &ResetPurchasedPhoto},
        {"Debug/Offers", "EndPackInOneMinute", &EndPackInOneMinute},
        {"Debug/Events", "DisplayWindow", &DisplayWindow},
        {"Debug/Events", "TestSpin", &TestSpin},
        {"Debug/Events", "UpdateTasks", &UpdateTasks},
        {"Debug/Tournaments", "SetTournamentCurrency", [this] { SetTournamentCurrency(); }},
        {"Debug/Tournaments", "GetStrawberry", &GetStrawberry},
        {"Debug/Tournaments", "DebugTournamentInfo", &DebugTournamentInfo},
        {"Debug/Tournaments", "SetSpinsToUnlock", [this] { SetSpinsToUnlock(); }},
        {"Debug/Tournaments", "DisplayHackAttackWindow", &DisplayHackAttackWindow},
    };
}

// The member only remembers the state for Read; the signal is what tells the rest of the game. It
// is fired at each write, even when the value stays the same.
void DebugOptions::SetSkipLocationsAnimation(bool skip) {
    _skipLocationsAnimation = skip;
    Signals::Fire(SkipLocationsAnimationSignal{skip});
}

// A key that was never written counts as 0, so the answer is hidden by default.
bool DebugOptions::IsCorrectAnswerVisible() {
    return StoredSettings::Current().GetInt(CorrectAnswerKey, 0) != 0;
}

void DebugOptions::SetCorrectAnswerVisible(bool visible) {
    StoredSettings::Current().SetInt(CorrectAnswerKey, visible ? 1 : 0);
}

// Replaces the balance of the chosen currency instead of adding to it. The amount is parsed as an
// expression into a big integer, so it isn't held to the range of an int.
void DebugOptions::SetCurrency() const {
    if (!amount) {
        // Run catches this and logs it under the action's name, so an unset amount leaves the
        // wallet as it is.
        throw Error("Amount is not set");
    }
    const BigInteger value = ParseExpression(*amount);
    if (auto* wallet = Need<TavelWallet>("SetCurrency")) {
        wallet->SetCurrency(tavelCurrencyType, value);
        Signals::Fire<SaveGameSignal>();
    }
}

// Unlike SetCurrency, this adds to the balance and takes its value from the caller instead of from
// Amount. The chosen currency is shared by both. A save is asked for only when there was a wallet
// to change.
void DebugOptions::AddCurrency(const BigInteger& value) const {
    if (auto* wallet = Need<TavelWallet>("AddCurrency")) {
        wallet->Increase(tavelCurrencyType, value);
        Signals::Fire<SaveGameSignal>();
    }
}

// Amount is read here as a plain int and not as an expression. An unset amount becomes empty text,
// which the parser refuses, so no signal is fired.
void DebugOptions::SetTournamentCurrency() const {
    Signals::Fire(AddTournamentItemsSignal{.amount = ParseNumber(amount.value_or("")), .useAnimation = true});
}

// Goes by the configured messages, not by what the player already has: each message id in the
// config is passed on once.
void DebugOptions::UnlockAllPhotos() {
    if (auto* photos = Need<PhotoManager>("UnlockAllPhotos")) {
        for (const PhotoConfig::GirlMessage& message : photos->Config().messages) {
            photos->AddMessage(message.id, false);
        }
    }
}

void DebugOptions::DisplayWindow() {
    OpenWindow("DisplayWindow", HalloweenEventWindow);
}

void DebugOptions::DisplayHackAttackWindow() {
    OpenWindow("DisplayHackAttackWindow", WindowsList::HackAttackWindow);
}

void DebugOptions::EndPackInOneMinute() {
    if (const auto* offers = Need<WeeklyOfferManager>("EndPackInOneMinute")) {
        offers->EndPackInOneMinute();
    }
}

void DebugOptions::ResetPurchasedOffers() {
    if (auto* offers = Need<InteractableOffersManager>("ResetPurchasedOffers")) {
        offers->ResetPurchasedOffers();
    }
}

void DebugOptions::PurchaseAllExceptLastOffer() {
    if (auto* offers = Need<InteractableOffersManager>("PurchaseAllExceptLastOffer")) {
        offers->PurchaseAllExceptLastOffer();
    }
}

void DebugOptions::ResetPurchasedPhoto() {
    if (const auto* offers = Need<InteractableOffersManager>("ResetPurchasedPhoto")) {
        offers->ResetPurchasedPhoto();
    }
}

void DebugOptions::ActivateFastTimers() const {
    // Both values must be at least 1. With a timer of 30 and a cooldown of 0, the pair is logged
    // and neither value is applied.
    if (offerCooldownSeconds <= 0 || offerTimerSeconds <= 0) {
        Log::Warning("Error, values must be above zero! CooldownSeconds = {}, TimerSeconds = {}", offerCooldownSeconds,
                     offerTimerSeconds);
        return;
    }
    if (auto* offers = Need<InteractableOffersManager>("ActivateFastTimers")) {
        offers->ActivateFastTimers(offerTimerSeconds, offerCooldownSeconds);
    }
}

void DebugOptions::DeactivateFastTimers() {
    if (auto* offers = Need<InteractableOffersManager>("DeactivateFastTimers")) {
        offers->DeactivateFastTimers();
    }
}

void DebugOptions::SkipTutorial() {
    // Both managers are fetched before anything changes, so a missing one can't leave the tutorial
    // completed but its spin count unwritten. If both are missing, both are logged.
    auto* tutorial = Need<TutorialController>("SkipTutorial");
    auto* storage = Need<DataStorage>("SkipTutorial");
    if (tutorial == nullptr || storage == nullptr) {
        return;
    }
    tutorial->OnTutorialCompleted();
    // A scripted provider that is playing keeps its own count, and would write it back at the next spin.
    if (auto* scripted = dynamic_cast<TutorialSpinResultProvider*>(ManagersHolder::TryGetManager<ISpinProvider>())) {
        scripted->Finish();
    }
    // The index is set to the full number of scripted spins, which leaves none to play. The save
    // is asked for last, so that it takes in this value and the completed tutorial.
    storage->PutData(TutorialSpinResultProvider::TutorialSpinIndex, TutorialSpinResultProvider::ScriptedSpinCount);
    Signals::Fire<SaveGameSignal>();
}

// Clears the stored settings, then the wallet, then the save. The settings go first because the
// deletion of the save ends by quitting.
void DebugOptions::RemoveSave() {
    // The save system deletes in order: it stops saving, deletes the server's copy, removes the file and quits.
    StoredSettings::Current().DeleteAll();
    if (auto* wallet = ManagersHolder::TryGetManager<TavelWallet>()) {
        // The save is deleted only once the wallet has answered, and whatever the answer was: the
        // callback ignores its flag. Without a wallet there is nothing to wait for, and the signal
        // is fired directly.
        wallet->DeleteWallet([](bool) { Signals::Fire<DeleteSaveSignal>(); });
    } else {
        Signals::Fire<DeleteSaveSignal>();
    }
}

void DebugOptions::GetRandomCard() {
    auto* collection = Need<CardCollectionManager>("GetRandomCard");
    if (collection == nullptr) {
        return;
    }
    // The cards of all sets go into one pool, so the draw is by card and not by set. With sets of
    // 9 and 3 cards the pool has 12 entries, 9 of them from the first set. Cards already owned are
    // not left out.
    std::vector<int> cards;
    for (const auto& set : collection->CardSets()) {
        cards.insert(cards.end(), set.cards.begin(), set.cards.end());
    }
    // With no sets, or only empty ones, there is nothing to pick from, so this must come before
    // the draw.
    if (cards.empty()) {
        Log::Warning("GetRandomCard: no cards are configured");
        return;
    }
    collection->AddCard(Random::Pick(cards));
    Signals::Fire<CollectionUpdatedSignal>();
    Signals::Fire<SaveGameSignal>();
}

// Announces the completion for id 0 without looking up a manager, so nothing is logged when nobody
// listens.
void DebugOptions::CompleteFirstDialog() {
    Signals::Fire(GirlProgressCompletedSignal{.id = 0});
}

void DebugOptions::SkipLocation() {
    const auto* locations = Need<LocationsProgress>("SkipLocation");
    // The last index is one below the count. With 10 locations, a highest index of 8 still lets
    // the signal out, while 9 is the last location and nothing happens.
    if (locations != nullptr && locations->MaxLocationIndex() < LocationsProgress::TotalLocationsCount() - 1) {
        Signals::Fire<LocationCompletedSignal>();
    }
}

// Completes the current location through its purchases, whereas SkipLocation only fires the
// completion signal and checks the highest location reached.
void DebugOptions::CompleteLocationProgress() {
    auto* purchases = Need<LocationPurchasesManager>("CompleteLocationProgress");
    const auto* locations = Need<LocationsProgress>("CompleteLocationProgress");
    if (purchases != nullptr && locations != nullptr) {
        purchases->CompleteLocation(locations->CurrentLocationIndex());
    }
}

void DebugOptions::SetVideosWatched() const {
    Signals::Fire(SetVideosCheatSignal{.videos = vidAmount});
}

// Despite the name nothing is granted: this only logs the balance of tournament points, and
// changes neither the wallet nor the save.
void DebugOptions::GetStrawberry() {
    if (auto* wallet = Need<TavelWallet>("GetStrawberry")) {
        Log::Warning("Amount: {}", wallet->GetCurrency(TavelCurrencyType::TournamentPoints).ToString());
    }
}

// Read-only: logs one line for each record in the list of rewards to claim, and claims none of
// them.
void DebugOptions::DebugTournamentInfo() {
    if (const auto* tournaments = Need<TournamentManager>("DebugTournamentInfo")) {
        for (const HistoryRecord& row : tournaments->RewardsToClaim()) {
            Log::Warning(" id:{} rank:{} score:{} collected:{}", row.id, row.place, row.score, row.collected);
        }
    }
}

void DebugOptions::SetSpinsToUnlock() const {
    // Looked up without Need, so a missing manager is passed over without a log line.
    if (auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>()) {
        hackAttack->SetSpinsToUnlock(spinsToUnlockAmount);
    }
}

// Resets the quests and makes no spin itself.
void DebugOptions::TestSpin() {
    if (auto* quests = Need<QuestSystem>("TestSpin")) {
        quests->ResetQuests();
    }
}

void DebugOptions::ResetGirlsProgresses() {
    if (auto* storage = Need<DataStorage>("ResetGirlsProgresses")) {
        // Writes 0 for girls 0 to 5. The keys must be built just as the dice game's own are, from
        // the prefix and the number with nothing in between.
        for (int girl = 0; girl < DiceGirlCount; ++girl) {
            storage->PutData(std::string(GirlDiceProgressKey) + std::to_string(girl), 0);
        }
    }
}

void DebugOptions::UpdateTasks() {
    if (auto* tasks = Need<TaskManager>("UpdateTasks")) {
        tasks->UpdateTasks();
    }
}

// Takes the copy at the first call that finds a provider; until then it gives null and tries again
// next time. Reading a weight is enough to take it. Later calls return the same copy, so a weight
// that the provider changes by itself afterwards is not seen here.
SpinResultWeights* DebugOptions::Weights() {
    if (!_weights) {
        if (auto* provider = ManagersHolder::TryGetManager<ISpinProvider>()) {
            _weights = std::make_shared<SpinResultWeights>(provider->GetWeights());
        }
    }
    return _weights.get();
}

// The bonus machine's counterpart of Weights: also copied once, and null while no bonus provider
// is registered.
BonusSpinResultWeights* DebugOptions::BonusWeights() {
    if (!_bonusWeights) {
        if (auto* provider = ManagersHolder::TryGetManager<IBonusSpinProvider>()) {
            _bonusWeights = std::make_shared<BonusSpinResultWeights>(provider->GetWeights());
        }
    }
    return _bonusWeights.get();
}

// The provider is looked up anew each time, so the weights go to the one registered now, which
// need not be the one they were copied from. The whole set is handed over, not just the changed
// weight.
void DebugOptions::HandWeights() const {
    if (auto* provider = ManagersHolder::TryGetManager<ISpinProvider>(); provider != nullptr && _weights) {
        provider->SetWeights(*_weights);
    }
}

void DebugOptions::HandBonusWeights() const {
    if (auto* provider = ManagersHolder::TryGetManager<IBonusSpinProvider>(); provider != nullptr && _bonusWeights) {
        provider->SetWeights(*_bonusWeights);
    }
}

// No result has two causes, a missing provider and a machine without a row for this item. Both are
// shown as an empty value.
std::optional<int> DebugOptions::GetTripleItemWeight(SlotMachineItem item) {
    if (const auto* weights = Weights()) {
        for (const TripleItemWeight& row : weights->tripleWeights) {
            if (row.item == item) {
                return row.weight;
            }
        }
    }
    return std::nullopt;
}

void DebugOptions::SetTripleItemWeight(SlotMachineItem item, int weight) {
    if (auto* weights = Weights()) {
        for (TripleItemWeight& row : weights->tripleWeights) {
            if (row.item == item) {
                row.weight = weight;
                // Changing the row alters only the local copy; the machine gets the new weight
                // through this call.
                HandWeights();
                return;
            }
        }
    }
    // Reached without a provider as well as without a matching row. No row is added for an unknown
    // item, and the throw makes Write report failure.
    throw Error("the main machine has no such weight");
}

std::optional<int> DebugOptions::ReadWeight(int SpinResultWeights::* field) {
    const auto* weights = Weights();
    return weights != nullptr ? std::optional((*weights).*field) : std::nullopt;
}

void DebugOptions::WriteWeight(int SpinResultWeights::* field, int weight) {
    auto* weights = Weights();
    if (weights == nullptr) {
        // A silent return would count as success, because Write gives true whenever the setter
        // does not throw.
        throw Error("the main machine is not there");
    }
    (*weights).*field = weight;
    HandWeights();
}

std::optional<int> DebugOptions::GetBonusTripleItemWeight(BonusSlotMachineItem item) {
    if (const auto* weights = BonusWeights()) {
        for (const BonusTripleItemWeight& row : weights->tripleWeights) {
            if (row.item == item) {
                return row.weight;
            }
        }
    }
    return std::nullopt;
}

// Works on the bonus copy as SetTripleItemWeight does on the main one: the first matching row is
// changed and the set is handed over, and no match throws.
void DebugOptions::SetBonusTripleItemWeight(BonusSlotMachineItem item, int weight) {
    if (auto* weights = BonusWeights()) {
        for (BonusTripleItemWeight& row : weights->tripleWeights) {
            if (row.item == item) {
                row.weight = weight;
                HandBonusWeights();
                return;
            }
        }
    }
    throw Error("the bonus machine has no such weight");
}

// Gives no result while the bonus provider is missing, so its weights read as empty text instead
// of 0.
std::optional<int> DebugOptions::ReadBonusWeight(int BonusSpinResultWeights::* field) {
    const auto* weights = BonusWeights();
    return weights != nullptr ? std::optional((*weights).*field) : std::nullopt;
}

// The value arrives already parsed, so a bad number has thrown before this point, and the copy and
// the machine both keep their weights.
void DebugOptions::WriteBonusWeight(int BonusSpinResultWeights::* field, int weight) {
    auto* weights = BonusWeights();
    if (weights == nullptr) {
        throw Error("the bonus machine is not there");
    }
    (*weights).*field = weight;
    HandBonusWeights();
}

}  // namespace hollyfen
