/*
 * Gives scripts the game's balances, stored data and settings, a restart, and a say in the coming
 * spins. Names of currencies and symbols are looked up in the enum's own list, whatever their
 * case. Arranged spins wait in a queue inside a provider laid over the registered one, which takes
 * over again when the queue runs dry. Of these commands only the restart steps the session; the
 * others act on the managers at once.
 */
#include <deque>
#include <memory>

#include "core/records/EnumNames.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"
#include "game/common/ISpinProvider.h"
#include "game/common/TavelWallet.h"
#include "game/startup/Restart.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/commands/Arranged.h"

namespace hollyfen {
namespace {

template <class Enum>
Enum TakeName(PlayArguments& arguments) {
    const std::string word = arguments.Word();
    std::vector<std::string> names;
    for (const Enumerator& enumerator : Enumerators<Enum>()) {
        if (EqualsIgnoreCase(enumerator.name, word)) {
            return static_cast<Enum>(enumerator.value);
        }
        // Names are collected as they fail to match, so the list is complete whenever the error
        // below is reached.
        names.emplace_back(enumerator.name);
    }
    throw ArgumentError(fmt::format("\"{}\" is none of: {}", word, Join(names, " ")));
}

/// Gives the lines that a script has arranged, and then whatever the game's own provider draws.
class ArrangedSpins final : public ISpinProvider {
public:
    /// The one of this game, which another provider may since have wrapped in turn.
    static ArrangedSpins& Installed() {
        // Finds the installed provider even when another has since been laid over it, so no second
        // layer is added. If it is gone or no longer alive, a new one with an empty queue goes
        // over whatever is registered now.
        if (auto installed = _installed.lock(); installed != nullptr && installed->IsAlive()) {
            return *installed;
        }
        // The lookup has to come before the registration, or the new provider would wrap itself.
        auto provider = std::make_shared<ArrangedSpins>(ManagersHolder::TryGetShared<ISpinProvider>());
        ManagersHolder::AddManager<ISpinProvider>(provider);
        _installed = provider;
        return *provider;
    }

    explicit ArrangedSpins(std::shared_ptr<ISpinProvider> provider) : _provider(std::move(provider)) {}

    void Queue(SlotLine line) { _lines.push_back(std::move(line)); }

    SlotLine GetSpinResult() override {
        // With two lines queued, the first two spins take them in order and the third reaches the
        // wrapped provider.
        if (_lines.empty()) {
            return _provider->GetSpinResult();
        }
        SlotLine line = _lines.front();
        _lines.pop_front();
        return line;
    }
    // Only spin results are arranged. Random items and weights go straight through and use up
    // nothing from the queue.
    SlotLine GetRandomItems() override { return _provider->GetRandomItems(); }
    void SetWeights(SpinResultWeights weights) override { _provider->SetWeights(std::move(weights)); }
    SpinResultWeights& GetWeights() override { return _provider->GetWeights(); }

private:
    // Weak, so that this static does not keep a provider, and the one it wraps, beyond the life of
    // their other owners.
    static inline std::weak_ptr<ArrangedSpins> _installed;

    std::shared_ptr<ISpinProvider> _provider;
    std::deque<SlotLine> _lines;
};

void NextSpin(PlaySession& /*session*/, PlayArguments& arguments) {
    const auto take = [&] { return TakeName<SlotMachineItem>(arguments); };
    // The braces fix the order of reading, so A, B and C land in the line as written.
    ArrangedSpins::Installed().Queue({take(), take(), take()});
}

}  // namespace

void ArrangeSpins() {
    if (ManagersHolder::TryGetShared<ISpinProvider>() != nullptr) {
        ArrangedSpins::Installed();
    }
}

namespace {

void SetCurrency(PlaySession& /*session*/, PlayArguments& arguments) {
    // The name is taken in a statement of its own because it comes first on the line; two
    // arguments of one call could be read in either order.
    const auto currency = TakeName<TavelCurrencyType>(arguments);
    GetManager<TavelWallet>().SetCurrency(currency, BigInteger::Parse(arguments.Word()));
}

std::string GetCurrency(PlaySession& /*session*/, PlayArguments& arguments) {
    return GetManager<TavelWallet>().GetCurrency(TakeName<TavelCurrencyType>(arguments)).ToString();
}

void SetData(PlaySession& /*session*/, PlayArguments& arguments) {
    DataStorage& storage = GetManager<DataStorage>();
    const std::string key = arguments.Word();
    const std::string value = arguments.Rest();
    // The type follows from the text, and the order of the tests matters: "12" is stored as an
    // integer, "1.5" as a float, "true" as a flag and everything else as text. Digits that do not
    // parse as an integer fall through to the float.
    if (const auto number = TryParseInt(value)) {
        storage.PutData(key, *number);
    } else if (!value.empty() && value.find_first_not_of("0123456789.") == std::string::npos) {
        storage.PutData(key, ParseFloat(value));
    } else if (value == "true" || value == "false") {
        storage.PutData(key, value == "true");
    } else {
        storage.PutData(key, value);
    }
}

std::string GetData(PlaySession& /*session*/, PlayArguments& arguments) {
    const DataStorage& storage = GetManager<DataStorage>();
    const std::string key = arguments.Word();
    if (!storage.Contains(key)) {
        return "none";
    }
    const Json json = WriteJson(storage.Inspect(key), ClassTags::Ignore);
    // Text is returned bare, without the quotes that its JSON form would have; other values are
    // given as JSON.
    return json.IsString() ? json.AsString() : json.ToString();
}

std::string GetSetting(PlaySession& /*session*/, PlayArguments& arguments) {
    return StoredSettings::Current().GetString(arguments.Word(), "none");
}

void Restart(PlaySession& session, PlayArguments& /*arguments*/) {
    RestartGame();
    // Only one step follows the request. The command does not wait for a particular scene, so a
    // script has to do that itself.
    session.Step();
}

const PlayCommands commands{
    {"set", "CURRENCY AMOUNT", "sets a balance: Money, Energy, Hearts...", SetCurrency},
    {"set data", "KEY VALUE", "stores a number, flag or text; most are read at the next start", SetData},
    {"next-spin", "A B C", "queues the symbols of a spin: Money, Wallet, Energy...", NextSpin},
    {"restart", "", "restarts the game from the loading scene, within the same launch", Restart},
    {"get", "CURRENCY", "a balance", {}, GetCurrency},
    {"get data", "KEY", "a value of the data storage, or \"none\"", {}, GetData},
    {"get setting", "KEY", "a stored setting, or \"none\"", {}, GetSetting},
};

}  // namespace
}  // namespace hollyfen
