/*
 * Pins down three parts that the rest of the game leans on: the manager registry with its caching
 * references, the signal bus, and the typed data storage. Managers are found by the type they were
 * registered under, in slot order, and a reference keeps what it found until the restart signal,
 * which travels over the same bus. The bus is itself a registered manager. The storage tests cover
 * defaults, types, saving and shared values.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/savestream/SaveStream.h"
#include "game/framework/FrameworkSignals.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

struct IProvider : virtual IGameManager {};
struct FirstProvider : IProvider {};
struct SecondProvider : IProvider {};

using RegistryTest = RulesTest;

TEST_F(RegistryTest, TheKeyDecidesWhatFindsAManager) {
    ManagersHolder::AddManager<IProvider>(std::make_shared<FirstProvider>());
    EXPECT_NE(ManagersHolder::TryGetManager<IProvider>(), nullptr);
    // The object is a FirstProvider, but it was registered under IProvider, and a lookup goes by
    // that key rather than by the object's class.
    EXPECT_EQ(ManagersHolder::TryGetManager<FirstProvider>(), nullptr);
}

TEST_F(RegistryTest, TheFirstSlotWinsAndAReplacementKeepsIt) {
    const GameManagerReference<IProvider> provider;
    EXPECT_FALSE(provider);
    EXPECT_THROW(*provider, Error);

    ManagersHolder::Create<FirstProvider>();
    auto& second = ManagersHolder::Create<SecondProvider>();
    // The failed looks above were not remembered, so the same reference finds a manager as soon as
    // there is one.
    EXPECT_TRUE(provider);
    // The key is already present, so the new object takes over the first slot and still comes
    // before SecondProvider.
    auto& replacement = ManagersHolder::Create<FirstProvider>();
    EXPECT_EQ(ManagersHolder::TryGetManager<IProvider>(), &replacement);
    // SpecificType accepts only the key itself, and both managers are registered under their own
    // classes.
    EXPECT_EQ(ManagersHolder::TryGetManager<IProvider>(GetManagerFilter::SpecificType), nullptr);

    // The temporary was never registered, so removal goes by type and not by object.
    ManagersHolder::RemoveManager(FirstProvider());
    EXPECT_EQ(ManagersHolder::TryGetManager<IProvider>(), &second);
    auto& again = ManagersHolder::Create<FirstProvider>();
    EXPECT_EQ(ManagersHolder::TryGetManager<IProvider>(), &again) << "a key added after a removal takes the freed slot";
}

TEST_F(RegistryTest, TheRestartSignalAloneMakesAReferenceLookAgain) {
    const GameManagerReference<IProvider> provider;
    const auto wrapped = std::make_shared<FirstProvider>();
    ManagersHolder::AddManager<IProvider>(wrapped);
    EXPECT_EQ(provider.Value(), wrapped.get());

    const auto wrapperShare = std::make_shared<SecondProvider>();
    auto& wrapper = ManagersHolder::AddManager<IProvider>(wrapperShare);
    EXPECT_EQ(provider.Value(), wrapped.get());
    // Reading again must not cause a new look, however often it is done.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(provider.Value(), wrapped.get());
    }
    Signals::Fire<RestartGameSignal>();
    EXPECT_EQ(provider.Value(), &wrapper);
    // It looks once per restart, and then keeps what it found.
    auto& restarted = ManagersHolder::AddManager<IProvider>(std::make_shared<FirstProvider>());
    EXPECT_EQ(provider.Value(), &wrapper);
    Signals::Fire<RestartGameSignal>();
    EXPECT_EQ(provider.Value(), &restarted);
}

TEST_F(RegistryTest, AReferenceKeepsTheManagerItFoundAfterAReplacementUntilTheRestart) {
    const GameManagerReference<IProvider> found;
    auto& first = ManagersHolder::Create<FirstProvider>();
    const Weak<FirstProvider> firstAlive(first);
    EXPECT_EQ(found.Value(), &first);

    // The registry held the only share of the first, and gives the second from now on.
    auto& replacement = ManagersHolder::Create<FirstProvider>();
    const GameManagerReference<IProvider> later;
    EXPECT_EQ(later.Value(), &replacement);
    EXPECT_EQ(found.Value(), &first);
    // Nothing here holds a share of the first manager, so the registry must keep a replaced one
    // alive. Without that, the references still pointing at it would dangle.
    EXPECT_TRUE(firstAlive);
    ManagersHolder::RemoveManager(replacement);
    EXPECT_EQ(found.Value(), &first);
    EXPECT_EQ(later.Value(), &replacement) << "a removal is no restart either";

    auto& restarted = ManagersHolder::Create<FirstProvider>();
    Signals::Fire<RestartGameSignal>();
    EXPECT_EQ(found.Value(), &restarted);
    EXPECT_EQ(later.Value(), &restarted);
    // The next game's start ends what the last one replaced.
    ManagersHolder::EndManagers();
    EXPECT_FALSE(firstAlive);
}

TEST_F(RegistryTest, AReferenceFoundWithoutABusKeepsItsManagerUntilReset) {
    // Keeping a share lets the same bus be put back after its removal.
    const auto keptBus = ManagersHolder::TryGetShared<SignalSystem>();
    ManagersHolder::RemoveManager(*keptBus);
    GameManagerReference<IProvider> provider;
    const auto first = std::make_shared<FirstProvider>();
    ManagersHolder::AddManager(first);
    EXPECT_EQ(provider.Value(), first.get());

    ManagersHolder::AddManager(keptBus);
    auto& replacement = ManagersHolder::Create<FirstProvider>();
    Signals::Fire<RestartGameSignal>();
    // The reference found its manager while there was no bus to listen to, so the restart signal
    // does not reach it and Reset is the only thing here that makes it look again.
    EXPECT_EQ(provider.Value(), first.get());
    provider.Reset();
    EXPECT_EQ(provider.Value(), &replacement);
}

TEST_F(RegistryTest, ABorrowedManagerIsForgottenWhenItDies) {
    const GameManagerReference<IProvider> provider;
    SecondProvider later;
    {
        FirstProvider component;
        // Passing the object itself instead of a shared pointer registers it without ownership. It
        // leaves the registry when its scope ends, and the reference moves on to the next match
        // with no restart.
        ManagersHolder::AddManager(component);
        ManagersHolder::AddManager(later);
        EXPECT_EQ(provider.Value(), &component);
        EXPECT_EQ(ManagersHolder::TryGetManager<IProvider>(), &component);
    }
    EXPECT_EQ(provider.Value(), &later);
    EXPECT_EQ(ManagersHolder::TryGetManager<FirstProvider>(), nullptr);
}

struct IPlayer : virtual IGameManager {};
struct IRecorder : virtual IGameManager {};
// Virtual inheritance gives a Deck one IGameManager, whichever interface it is reached through.
// With two of them, the conversion to IGameManager* in the lookups would be ambiguous.
struct Deck : IPlayer, IRecorder {};
struct IScreen : virtual IGameManager {};

TEST_F(RegistryTest, ALookupFindsWhatItsKeyDerivesFromAndNothingElse) {
    auto& recorder = ManagersHolder::AddManager<IRecorder>(std::make_shared<Deck>());
    auto& provider = ManagersHolder::Create<FirstProvider>();
    const auto lookups = [] {
        return std::vector<IGameManager*>{
            ManagersHolder::TryGetManager<IPlayer>(),        ManagersHolder::TryGetManager<IRecorder>(),
            ManagersHolder::TryGetManager<Deck>(),           ManagersHolder::TryGetManager<IProvider>(),
            ManagersHolder::TryGetManager<SecondProvider>(), ManagersHolder::TryGetManager<IScreen>(),
        };
    };
    // The deck is a player, but it is registered as a recorder alone.
    EXPECT_THAT(lookups(), ElementsAre(nullptr, &recorder, nullptr, &provider, nullptr, nullptr));
    EXPECT_THAT(lookups(), ElementsAre(nullptr, &recorder, nullptr, &provider, nullptr, nullptr)) << "as kept";

    // The lookups of IPlayer and Deck have come up empty twice by now, and adding this manager
    // must undo those remembered misses.
    auto& player = ManagersHolder::Create<Deck>();
    EXPECT_THAT(lookups(), ElementsAre(&player, &recorder, &player, &provider, nullptr, nullptr))
        << "the player under its class comes after the recorder, which the lookup of a player passes by";

    const GameManagerReference<IScreen> screen;
    EXPECT_FALSE(screen);
    EXPECT_THROW(*screen, Error);
    EXPECT_THROW(GetManager<IScreen>(), Error);
}

struct Ping {};
struct LoudPing : Ping {};

// Subscribes itself on construction and writes to a string it does not own, so the string has to
// be declared before the listener.
struct Listener : Owner {
    Listener(std::string& heard, char name) : heard(heard), name(name) {
        Signals::Subscribe<Ping>(*this, &Listener::Hear);
    }
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

using SignalTest = RulesTest;

TEST_F(SignalTest, DeliversTheNamedTypeInSlotOrder) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    // Subscribing the same method twice counts once, as the single "b" shows.
    Signals::Subscribe<Ping>(b, &Listener::Hear);
    Signals::Unsubscribe<Ping>(a, &Listener::Hear);
    // The removal of the first listener freed its slot, and this one takes it, so it is called
    // before the older "b". The LoudPing reaches neither, since delivery goes by the exact type
    // and not by its base.
    const Listener c(heard, 'c');
    Signals::Fire<LoudPing>();
    Signals::Fire<Ping>();
    EXPECT_EQ(heard, "cb");
}

TEST_F(SignalTest, AFireStillCallsARemovedHandlerButNeverADeadOne) {
    std::string heard;
    std::unique_ptr<Listener> removed;
    std::unique_ptr<Listener> destroyed;
    // Subscribed before the two listeners exist, so it runs first and changes the list in the
    // middle of the fire. The removed listener is still called that once, and the destroyed one is
    // not.
    Signals::Subscribe<Ping>(owner, [&] {
        Signals::Unsubscribe<Ping>(*removed);
        destroyed.reset();
    });
    removed = std::make_unique<Listener>(heard, 'r');
    destroyed = std::make_unique<Listener>(heard, 'd');
    Signals::Fire<Ping>();
    Signals::Fire<Ping>();
    EXPECT_EQ(heard, "r");
}

TEST_F(SignalTest, AFireInsideAFireSeesTheHandlersOfThatMoment) {
    std::string heard;
    Signals::Subscribe<Ping>(owner, [&] {
        heard += 'a';
        // The length check lets only the first call fire again, otherwise this would recurse
        // without end.
        if (heard.size() == 1) {
            Signals::Subscribe<Ping>(owner, [&] { heard += 'c'; });
            Signals::Fire<Ping>();
        }
    });
    const Subscription dropped = Signals::Subscribe<Ping>(owner, [&] { heard += 'x'; });
    Signals::Subscribe<Ping>(owner, [&] { heard += 'b'; });
    dropped.Cancel();
    // The outer fire writes "a", the inner one "a", "c" and "b", and then the outer one goes on
    // with its own "b".
    Signals::Fire<Ping>();
    // The inner fire has "c" in the place that "x" gave up, and the outer one never sees it.
    EXPECT_EQ(heard, "aacbb");
}

TEST_F(SignalTest, AnErrorSkipsTheRestAndReachesTheFirer) {
    std::string heard;
    Signals::Subscribe<Ping>(owner, [] { throw Error("broken"); });
    const Listener later(heard, 'l');
    EXPECT_THROW(Signals::Fire<Ping>(), Error);
    EXPECT_EQ(heard, "");
    // The error is logged as well as thrown on to the caller.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

enum class Group { None = -1, A, B, Far = 102 };
// The listing has to include a negative value and one far from the others, and Far has to come
// last.
static_assert(Enumerators<Group>().size() == 4 && Enumerators<Group>()[3].name == "Far");

using DataStorageTest = RulesTest;

TEST_F(DataStorageTest, ReadingWithADefaultStoresItOnce) {
    EXPECT_EQ(storage.TryGetData<int>("Count"), std::nullopt);
    // The read above stored nothing, so this default of 0 is the one that is kept, and the 7 below
    // is ignored.
    EXPECT_EQ(storage.TryGetData("Count", 0), 0);
    EXPECT_EQ(storage.TryGetData("Count", 7), 0);
}

TEST_F(DataStorageTest, ValuesKeepTheirType) {
    storage.PutData("Group", Group::B);
    storage.PutData("Name", "Zoë");
    storage.PutData("Avatar", nullptr);
    // An enum can be read back as its number, and B is 1 because None starts at -1.
    EXPECT_EQ(storage.TryGetData<int>("Group"), 1);
    EXPECT_EQ(storage.TryGetData<std::string>("Name"), "Zoë");
    // A stored null reads as no value for a string, while asking for an int raises an error.
    EXPECT_EQ(storage.TryGetData<std::string>("Avatar"), std::nullopt);
    EXPECT_THROW(storage.TryGetData<bool>("Group"), InvalidCastError);
    EXPECT_THROW(storage.TryGetData<int>("Avatar"), InvalidCastError);
}

TEST_F(DataStorageTest, AValueIsFoundWhetherPutBeforeOrAfterAReadOrLoaded) {
    storage.PutData("Coins", 5);
    // Taken while "Coins" is 5 and before "Later" exists. Loading it afterwards replaces the whole
    // content, so the newer value and the extra key both disappear.
    const std::string saved = ToSaveStream(storage);
    EXPECT_EQ(storage.TryGetData<int>("Coins"), 5);
    storage.PutData("Later", true);
    // "Coins" has just been read, so a value remembered from that read would be stale from here
    // on.
    storage.PutData("Coins", 6);
    EXPECT_EQ(storage.TryGetData<bool>("Later"), true);
    EXPECT_EQ(storage.TryGetData<int>("Coins"), 6);

    ReadSaveStream(saved, ValueOf(storage));
    EXPECT_EQ(storage.TryGetData<int>("Coins"), 5);
    EXPECT_FALSE(storage.Contains("Later"));
    storage.PutData("Later", false);
    EXPECT_EQ(storage.TryGetData<bool>("Later"), false);
}

TEST_F(DataStorageTest, AStoredListIsShared) {
    // The returned pointer refers to the stored list itself, so the addition is seen without
    // another PutData.
    storage.GetOrAddShared<std::vector<int>>("Ids")->push_back(4);
    EXPECT_THAT(*storage.TryGetData<std::vector<int>>("Ids"), ElementsAre(4));
}

}  // namespace
}  // namespace hollyfen
