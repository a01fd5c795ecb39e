/*
 * Drives NakamaSaveSystem, and in some tests the SaveManager above it, against a local file and a
 * test server. Registered objects hand over their records, which are written to the file as one
 * container; every seventh save made while connected is also uploaded. Loading compares the file
 * with the server's copy and may ask the player to choose. The tests share one wallet, data
 * storage, clock and settings store, and many count coins to tell which save ended up where.
 */
#include <chrono>
#include <map>
#include <mutex>

#include <sys/stat.h>

#include "core/io/Files.h"
#include "core/records/Json.h"
#include "core/savestream/SaveStream.h"
#include "core/text/Base64.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/windows/UIWindow.h"
#include "game/locations/LocationsController.h"
#include "game/server/NakamaServer.h"
#include "game/server/saves/NakamaSaveSystem.h"
#include "game/server/saves/ProgressChoice.h"
#include "game/server/saves/SaveManager.h"
#include "game/server/saves/ui/ProgressView.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"
#include "support/game/ShippedConfig.h"
#include "support/game/TestServer.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

constexpr auto Money = TavelCurrencyType::Money;

/// What a test's save holds.
struct Game {
    int coins = 0;
    int location = 0;
    int gifts = 0;
    // How long before Clock::Now() the save is stamped. A negative age puts the stamp in the
    // future.
    TimeSpan age = {};
};

class Saves : public ViewTest {
protected:
    Saves() { ManagersHolder::Create<ConfigManager>(ShippedConfigFolder); }

    // Builds the bytes of a save with a wallet and a data storage. Gifts are stored under the key
    // of the given location, for a single girl, so a save with a higher location has no progress
    // entry for the lower ones.
    static std::string BytesOf(const Game& game) {
        const auto wallet = std::make_shared<TavelWallet>();
        wallet->SetCurrency(Money, game.coins);
        const auto data = std::make_shared<DataStorage>();
        data->PutData(LocationsController::MaxLocationIndexKey, game.location);
        data->PutData(LocationsController::LocationProgressKey(game.location),
                      LocationProgress{.progress = {{.currentGiftId = game.gifts, .clothesStates = {}}}});
        return ToSaveStream(SaveContainer{{wallet, data}, Clock::Now() - game.age, "device"});
    }

    // The save must hold a wallet, as the result of Find is used unchecked.
    static int CoinsIn(const SaveContainer& save) { return save.Find<TavelWallet>()->GetCurrency(Money).ToInt32(); }
    // Waiting for writes first keeps the read from seeing the file before a running write has
    // finished.
    int CoinsInFile() {
        SaveFile::Current().WaitForWrites();
        return CoinsIn(FromSaveStream<SaveContainer>(Files::Read(path)));
    }

    // Writes straight through NakamaServer and past the save system, so the copy looks like one
    // from another game. The tests connect the server before calling it.
    void PutOnServer(const std::string& bytes) {
        Await(GetManager<NakamaServer>().WriteBytesAsync(ToJson(StringDTO{Base64::Encode(bytes)}), "SaveContainer"));
    }

    // Moves time on by 0.2 s first, so that an upload under way can land, and gives no value if
    // the server holds no copy.
    std::optional<int> CoinsOnServer() {
        Advance(0.2s);
        const auto bytes = Await(GetManager<NakamaServer>().ReadBytesAsync("SaveContainer")).bytes;
        return bytes ? std::optional(CoinsIn(FromSaveStream<SaveContainer>(*bytes))) : std::nullopt;
    }

    /// Loads, and plays on with a wallet and a data storage of the test's own.
    void StartPlaying() {
        Await(saves.Load());
        saves.AddSaveable(wallet);
        saves.AddSaveable(storage);
    }

    /// Each save holds one coin more than the last.
    void SaveTimes(int count) {
        for (int i = 0; i < count; ++i) {
            wallet.Increase(Money, 1);
            // Waiting for the write keeps the next round from meeting one that is still running.
            // The frame step after it lets an upload move on between saves.
            saves.SaveAndWait();
            StepFrames();
        }
    }

    SaveManager& AddSaveManager() {
        auto& manager = root.AddChild("Saves").AddComponent<SaveManager>();
        manager.Init();
        return manager;
    }

    // The assertion inside leaves only this helper when it fails, not the calling test. Each pause
    // gives the windows time before the next tap.
    void Answer(const char* side, const char* confirmation, const char* answer) {
        Advance(1.5s);
        Tap(*Named(side).Find("choose"));
        Advance(1.5s);
        ASSERT_TRUE(windows.IsOpen(confirmation));
        Tap(Named(answer));
    }

    const std::filesystem::path path = SaveFile::Current().Path();
    TestServer server{*this};
    TavelWallet& wallet = ManagersHolder::Create<TavelWallet>();
    // Members are built in the order of declaration, so the save system comes after the test
    // server and the wallet.
    ISaveSystem& saves = ManagersHolder::AddManager<ISaveSystem>(std::make_shared<NakamaSaveSystem>(true));
};

TEST_F(Saves, AFirstStartLoadsAsEmptyAndASaveComesBack) {
    StartPlaying();
    EXPECT_TRUE(Logged("Deserialize fail : "));
    EXPECT_EQ(Files::Read(path), "");
    EXPECT_FALSE(saves.TryGetSave<TavelWallet>());
    SaveTimes(2);

    // A separate system reads the same file, as the next start of the game would.
    LocalSaveSystem nextRun;
    Await(nextRun.Load());
    EXPECT_EQ(CoinsIn(nextRun.GetContainer()), 2);
    EXPECT_EQ(nextRun.GetContainer().deviceUUID, "test-device");
    // The record is stored as a TavelWallet. Asking for Wallet<TavelCurrencyType> finds it only
    // when true is passed.
    EXPECT_FALSE(nextRun.TryGetSave<Wallet<TavelCurrencyType>>());
    EXPECT_TRUE(nextRun.TryGetSave<Wallet<TavelCurrencyType>>(true));
}

TEST_F(Saves, AnUnreadableFileIsKeptAsideAndSoIsTheNext) {
    // A valid save cut off after 300 bytes, as opposed to the plain rubbish that the second load
    // meets. Each gets its own number, so the second does not replace the first.
    const std::string stump = BytesOf({.coins = 9}).substr(0, 300);
    Files::Write(path, stump);
    Await(saves.Load());
    Files::Write(path, "rubbish");
    StartPlaying();
    SaveTimes(1);
    EXPECT_EQ(Files::Read(path.string() + ".unreadable-1"), stump);
    EXPECT_EQ(Files::Read(path.string() + ".unreadable-2"), "rubbish");
}

TEST_F(Saves, AFifoInPlaceOfTheSaveIsSetAsideWithoutWaitingForAWriter) {
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a plain
    // read of this path would hang.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    StartPlaying();
    SaveTimes(1);
    EXPECT_TRUE(std::filesystem::is_fifo(path.string() + ".unreadable-1"));
    EXPECT_EQ(CoinsIn(FromSaveStream<SaveContainer>(Files::Read(path))), 1);
}

TEST_F(Saves, OnlyARunningWriteIsWorthAnotherTry) {
    EXPECT_EQ(saves.Save(false), SaveResult::Refused);
    StartPlaying();
    saves.SetAllowSave(false);
    EXPECT_EQ(saves.Save(true), SaveResult::Refused);
    saves.SetAllowSave(true);
    // Save(true) gets past this lock, but not past SetAllowSave(false) above.
    saves.LockSaves(true);
    EXPECT_EQ(saves.Save(false), SaveResult::Refused);
    EXPECT_EQ(saves.Save(true), SaveResult::Started);
    wallet.Increase(Money, 5);
    EXPECT_EQ(saves.Save(true), SaveResult::Busy);
    // The running write took the wallet before the five coins were added, and the busy call wrote
    // nothing, so the file holds 0.
    EXPECT_EQ(CoinsInFile(), 0);
}

TEST_F(Saves, TheRecordOfAManagerThatWasNotBuiltKeepsItsPlace) {
    Files::Write(path, Files::Read("tests/fixtures/sample-save.dat"));
    Await(saves.Load());
    const std::string loaded = ToJson(saves.TryGetSave<VipClubSaveContainer>());
    saves.AddSaveable(wallet);
    // The record is carried between the wallet and the storage, so it must be written at index 1.
    // The null below adds no entry, which leaves three containers. Saving twice shows that the
    // record is not used up by the first save.
    saves.CarryUnchanged(saves.TryGetSave<VipClubSaveContainer>());
    saves.CarryUnchanged(nullptr);
    saves.AddSaveable(storage);
    SaveTimes(2);

    const auto written = FromSaveStream<SaveContainer>(Files::Read(path));
    ASSERT_EQ(written.containers.size(), 3U);
    EXPECT_EQ(ToJson(written.containers[1]), loaded);
}

TEST_F(Saves, AFramesChangesMakeOneSaveAndIdleTimeOneEveryFiveSeconds) {
    struct Counter final : ISaveable {
        std::shared_ptr<Record> GetSaveContainer() override {
            // The save system asks for the container once per save, so this counts saves.
            ++count;
            return std::make_shared<DataStorage>();
        }
        int count = 0;
    } counter;
    saves.AddSaveable(counter);
    AddSaveManager();
    for (int i = 0; i < 10; ++i) {
        wallet.Increase(Money, 1);
    }
    Advance(4.9s);
    EXPECT_EQ(counter.count, 1);
    Advance(5.3s);
    // The ten changes of the first frame made one save. By 10.2 s two idle saves, five seconds
    // apart, have been added, which makes three.
    EXPECT_EQ(counter.count, 3);
    // The counter is a local object and the save system outlives it, so it has to be taken off the
    // list before it goes.
    saves.RemoveSaveable(counter);
}

TEST_F(Saves, ARequestThatMeetsARunningWriteStaysDue) {
    StartPlaying();
    AddSaveManager();
    StepFrames();
    saves.Save(false);
    wallet.Increase(Money, 7);
    // Called directly, without a frame step, so that the request comes up while the write is still
    // running. The log line proves that they met, and the later frames must then save the seven
    // coins.
    engine.GetStage().LateUpdate();
    ASSERT_TRUE(Logged("_isWriting"));
    StepFrames(2);
    EXPECT_EQ(CoinsInFile(), 7);
}

TEST_F(Saves, PausingAndQuittingSaveAtOnceAfterEverybodyElsesHook) {
    struct Payer final : Component {
        void OnPauseChanged(bool /*paused*/) override { GetManager<TavelWallet>().Increase(Money, 10); }
        void OnQuit() override { GetManager<TavelWallet>().Increase(Money, 1); }
    };
    StartPlaying();
    AddSaveManager();
    // Added after the save manager, so hooks run simply in the order of adding would save before
    // these coins are paid.
    root.AddChild("Payer").AddComponent<Payer>();
    // Leaves a write running, which the save on pausing has to cope with.
    saves.Save(false);

    engine.GetStage().NotifyPause(true);
    // The file is read with no wait and no frame step: the save must be complete when NotifyPause
    // returns.
    EXPECT_EQ(CoinsIn(FromSaveStream<SaveContainer>(Files::Read(path))), 10);
    engine.GetStage().NotifyQuit();
    EXPECT_EQ(CoinsIn(FromSaveStream<SaveContainer>(Files::Read(path))), 11);
}

TEST_F(Saves, EverySeventhConnectedSaveIsUploaded) {
    server.Connect();
    StartPlaying();
    SaveTimes(6);
    EXPECT_EQ(CoinsOnServer(), std::nullopt);
    SaveTimes(1);
    EXPECT_EQ(CoinsOnServer(), 7);

    server.isUp = false;
    StepFrames(2);
    // These twenty saves raise the wallet to 27 but do not count towards an upload.
    SaveTimes(20);
    server.isUp = true;
    // The first save after the server's return only reconnects.
    StepFrames(10);
    SaveTimes(1);
    ASSERT_TRUE(StepUntil([] { return GetManager<NakamaServer>().IsConnected(); }));
    SaveTimes(6);
    EXPECT_EQ(CoinsOnServer(), 7);
    SaveTimes(1);
    // 7 uploaded, 20 offline, 1 to reconnect and 7 connected saves make 35. At 34 the server still
    // held 7.
    EXPECT_EQ(CoinsOnServer(), 35);
}

TEST_F(Saves, AnEmptyDeviceTakesTheServersCopyUnasked) {
    server.Connect();
    PutOnServer(BytesOf({.coins = 500, .age = 24h}));
    Await(saves.Load());
    // There is no file on the device to compare with, so the copy is taken although it is a day
    // old.
    EXPECT_EQ(CoinsIn(saves.GetContainer()), 500);
}

TEST_F(Saves, ThePlayerIsAskedOnlyWhenProgressDiffersAndAMinuteLiesBetween) {
    server.Connect();
    DefineWindow("ProgressChoiceWindow");
    // The file has one coin, no gifts, location 0 and the current time. A difference in progress
    // leads to a question from exactly 60 s apart, in either direction, while 59.9 s is still too
    // close. Equal progress raises none even a day apart.
    const std::pair<Game, bool> cases[] = {
        {{.coins = 2, .age = 59900ms}, false},
        {{.coins = 2, .age = 60s}, true},
        {{.coins = 2, .age = -60s}, true},
        {{.coins = 1, .age = 24h}, false},
        {{.coins = 1, .gifts = 1, .age = 24h}, true},
        {{.coins = 1, .location = 1, .age = 24h}, true},
    };
    for (const auto& [onServer, asks] : cases) {
        Files::Write(path, BytesOf({.coins = 1}));
        PutOnServer(BytesOf(onServer));
        const Task<> loading = saves.Load();
        StepUntil([&] { return loading.IsDone() || windows.IsOpenAnyWindow(); });
        EXPECT_EQ(windows.IsOpenAnyWindow(), asks) << onServer.age;
        // Closing the window without an answer ends a waiting load with an Error, and the
        // container then still holds the file's one coin.
        windows.CloseAllWindows();
        if (asks) {
            EXPECT_THROW(Await(loading), Error) << "No side may be picked for the player";
        }
        EXPECT_EQ(CoinsIn(saves.GetContainer()), 1);
    }
}

// A day in the background, or a clock set forward, must not make the game's own copy look like another game's.
TEST_F(Saves, TheFileGoesOnFromTheCopyThatItSentLastHoweverLongAfter) {
    server.Connect();
    DefineWindow("ProgressChoiceWindow");
    StartPlaying();
    SaveTimes(7);
    ASSERT_EQ(CoinsOnServer(), 7);
    clock.Advance(24h);
    SaveTimes(1);
    // Reloads and tells whether the player was asked. An open question is closed unanswered, so
    // the load ends with an Error that has to be awaited here.
    const auto load = [this] {
        SaveFile::Current().WaitForWrites();
        const Task<> loading = saves.Load();
        StepUntil([&] { return loading.IsDone() || windows.IsOpenAnyWindow(); });
        const bool asked = windows.IsOpenAnyWindow();
        windows.CloseAllWindows();
        if (asked) {
            EXPECT_THROW(Await(loading), Error);
        }
        return asked;
    };
    EXPECT_FALSE(load());
    EXPECT_EQ(CoinsIn(saves.GetContainer()), 8);

    // Another game's copy, or one that a failed upload did not replace, is compared as before.
    PutOnServer(BytesOf({.coins = 500, .age = 1h}));
    // Uploads are answered with an error, while no value lets the other requests go on to the
    // server.
    server.interceptHttp = [](const HttpRequest& request) {
        return request.method == "PUT" ? std::optional(HttpResponse{.status = 500, .body = ""}) : std::nullopt;
    };
    SaveTimes(7);
    EXPECT_EQ(CoinsOnServer(), 500);
    EXPECT_TRUE(load());
    // 7 + 1 + 7 saves make 15 coins. The unanswered question leaves the file's game in place, not
    // the server's 500.
    EXPECT_EQ(CoinsIn(saves.GetContainer()), 15);
}

// A game that ends as the server takes its copy never hears that it did: the file has still gone on from that copy.
TEST_F(Saves, ACopyTakenAsTheGameEndedIsStillItsOwn) {
    server.Connect();
    DefineWindow("ProgressChoiceWindow");
    StartPlaying();
    std::optional<std::string> noted;
    server.interceptHttp = [&](const HttpRequest& request) {
        if (request.method == "PUT") {
            // Read before the server gets the upload, so this is the setting from before the game
            // could learn of its success.
            noted = StoredSettings::Current().GetString("UploadedSaveTime");
        }
        return std::optional<HttpResponse>();
    };
    SaveTimes(7);
    Advance(0.2s);
    server.interceptHttp = nullptr;
    ASSERT_EQ(CoinsOnServer(), 7);
    // What the settings held when the game ended.
    ASSERT_TRUE(noted);
    StoredSettings::Current().SetString("UploadedSaveTime", *noted);
    clock.Advance(24h);
    SaveTimes(1);
    SaveFile::Current().WaitForWrites();
    const Task<> loading = saves.Load();
    StepUntil([&] { return loading.IsDone() || windows.IsOpenAnyWindow(); });
    EXPECT_FALSE(windows.IsOpenAnyWindow());
    windows.CloseAllWindows();
    // Reached with an unfinished load only if a question was open; awaiting it takes up the Error.
    if (!loading.IsDone()) {
        EXPECT_THROW(Await(loading), Error);
    }
    EXPECT_EQ(CoinsIn(saves.GetContainer()), 8);
}

// The game may end at any moment after the server takes a copy, however far the workers' threads have got: the note
// that the next start goes by must already be on disk then. While it cannot be written, no copy is sent.
TEST_F(Saves, TheServerTakesOnlyACopyWhoseNoteIsOnDiskAlready) {
    // With real worker threads, the interceptor and the test may touch the recorded text at the
    // same time, hence the mutex.
    scheduler.SetWorkersInline(false);
    const std::filesystem::path settings = Device::Current().dataFolder / "preferences.json";
    std::mutex mutex;
    std::string onDiskAtLastUpload;
    server.interceptHttp = [&](const HttpRequest& request) {
        if (request.method == "PUT") {
            const std::scoped_lock lock(mutex);
            // Reads the file and not StoredSettings, because after a sudden end only what is on
            // disk is left. A missing file counts as no notes.
            onDiskAtLastUpload = Files::TryRead(settings).value_or("{}");
        }
        return std::optional<HttpResponse>();
    };
    // What a start after a game that ended as the server took its last copy makes of that copy.
    const auto serversCopyIsOwn = [&] {
        const auto bytes = Await(GetManager<NakamaServer>().ReadBytesAsync("SaveContainer")).bytes;
        if (!bytes) {
            return false;
        }
        const std::string ticks = std::to_string(FromSaveStream<SaveContainer>(*bytes).saveTime.Ticks());
        const std::scoped_lock lock(mutex);
        const auto noted = FromJson<std::map<std::string, std::string>>(onDiskAtLastUpload);
        const auto holds = [&](const char* key) { return noted.contains(key) && noted.at(key) == ticks; };
        // Either note is enough: the one for a finished upload or the one for a copy being sent.
        // Both are compared with the save time, in ticks, of the copy on the server.
        return holds("UploadedSaveTime") || holds("SendingSaveTime");
    };
    int saved = 0;
    // Takes the total number of coins to reach, not the number to add, since the count carries on
    // between calls. If no copy should arrive, it waits the full two seconds, because only time
    // can show that nothing came.
    const auto saveUntilOnServer = [&](int coins, bool arrives) {
        for (; saved < coins; ++saved) {
            wallet.Increase(Money, 1);
            saves.SaveAndWait();
            StepFrames();
        }
        // The workers' threads take real time, however quick the frames.
        const auto until = std::chrono::steady_clock::now() + (arrives ? 10s : 2s);
        // The 24 h limit on game time is there so that the real-time deadline ends the wait first,
        // as quick frames use up game time fast.
        StepUntil([&] { return std::chrono::steady_clock::now() > until || (arrives && CoinsOnServer() == coins); },
                  24h);
        EXPECT_EQ(CoinsOnServer() == coins, arrives) << coins;
        EXPECT_TRUE(serversCopyIsOwn()) << coins;
    };
    server.Connect();
    const Task<> loading = saves.Load();
    StepUntil([&] { return loading.IsDone(); }, 24h);
    saves.AddSaveable(wallet);
    saveUntilOnServer(7, true);
    // A settings file that cannot be replaced, as on a full disk.
    std::filesystem::create_directory(std::filesystem::path(settings) += ".tmp");
    saveUntilOnServer(14, false);
    // The save at 14 coins was due for upload, but its note could not be stored, so the server
    // still has the copy with 7.
    EXPECT_EQ(CoinsOnServer(), 7);
    std::filesystem::remove(std::filesystem::path(settings) += ".tmp");
    saveUntilOnServer(21, true);
}

TEST_F(Saves, OnlyAConfirmedChoiceClosesTheWindow) {
    server.Connect();
    Files::Write(path, BytesOf({.coins = 1}));
    // A location index equal to the number of locations is that of a finished game, so the window
    // also has to cope with an index past the last one.
    PutOnServer(BytesOf({.coins = 2, .location = LocationsController::TotalLocationsCount(), .age = 1h}));
    const Task<> loading = saves.Load();
    ASSERT_TRUE(StepUntil([&] { return windows.IsOpenAnyWindow(); }));

    Answer("local", "SaveProcessWindow", "no");
    Advance(1.5s);
    UIWindow& choice = *Weak<UIWindow>(root.GetComponentInChildren<UIWindow>());
    // Neither going back nor closing may settle the choice. The load must still be waiting, or one
    // side would have been picked without a confirmation.
    choice.Back();
    choice.Close();
    Advance(1.5s);
    ASSERT_FALSE(loading.IsDone());

    Answer("server", "DownloadFromServerWindow", "yes");
    Await(loading);
    EXPECT_EQ(CoinsIn(saves.GetContainer()), 2);
}

TEST_F(Saves, ACopyThatCouldNotBeReadAtTheStartIsNotWrittenOverWhenAhead) {
    // The load runs before the server is connected, so its copy is unknown to the save system when
    // play begins.
    StartPlaying();
    server.Connect();
    PutOnServer(BytesOf({.coins = 500, .gifts = 3}));
    SaveTimes(7);
    EXPECT_EQ(CoinsOnServer(), 500);

    // Putting the local game at a higher location does not free the upload either: the next seven
    // saves also leave the 500 coins in place.
    storage.PutData(LocationsController::MaxLocationIndexKey, 1);
    SaveTimes(7);
    EXPECT_EQ(CoinsOnServer(), 500);
}

TEST_F(Saves, AnUnreadCopyIsWrittenOverOnceItIsSeenToBeNoFurtherOn) {
    server.Connect();
    PutOnServer(BytesOf({.coins = 500}));
    // Failing POST requests keeps the save system from reading the copy that the server holds. The
    // first seven saves must therefore leave it alone.
    server.interceptHttp = [](const HttpRequest& request) {
        return request.method == "POST" ? std::optional(HttpResponse{.status = 500, .body = ""}) : std::nullopt;
    };
    StartPlaying();
    SaveTimes(7);
    Advance(0.2s);
    server.interceptHttp = nullptr;
    EXPECT_EQ(CoinsOnServer(), 500);
    SaveTimes(7);
    // Once the copy can be read, it shows no more locations or gifts than the local game. Its 500
    // coins do not count as being further on, so the 14 coins replace it.
    EXPECT_EQ(CoinsOnServer(), 14);
}

TEST_F(Saves, UploadsNeverOverlapAndTheNewestLandsLast) {
    server.Connect();
    StartPlaying();
    int uploads = 0;
    server.interceptHttp = [&](const HttpRequest& request) {
        uploads += request.method == "PUT" ? 1 : 0;
        return std::nullopt;
    };
    // No frames run between these saves, so uploads fall due at 7, 14 and 21 while the first is
    // still on its way. The later two merge into one that carries the newest save, which makes two
    // uploads.
    for (int i = 0; i < 21; ++i) {
        wallet.Increase(Money, 1);
        saves.SaveAndWait();
    }
    EXPECT_EQ(CoinsOnServer(), 21);
    EXPECT_EQ(uploads, 2);
}

TEST_F(Saves, DeletingLeavesNothingBehindEvenWithAnUploadUnderWay) {
    server.Connect();
    StartPlaying();
    AddSaveManager();
    // The seventh save makes an upload due, and with no frame step it is still under way when the
    // delete signal comes.
    for (int i = 0; i < 7; ++i) {
        saves.SaveAndWait();
    }
    Signals::Fire<DeleteSaveSignal>();
    // A change after the deletion, and the quit below that would otherwise save, must not bring
    // the file back.
    wallet.Increase(Money, 1);
    ASSERT_TRUE(StepUntil([] { return Device::Current().quitRequested; }));
    engine.GetStage().NotifyQuit();
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(CoinsOnServer(), std::nullopt);
}

TEST_F(Saves, OnRealThreadsARestartReadsWhatWasJustSavedAndUploadsStillArrive) {
    scheduler.SetWorkersInline(false);
    // Steps frames until the task is done, with no time limit, so a task that never ends would
    // hang here.
    const auto finish = [this](const Task<>& task) {
        while (!task.IsDone()) {
            StepFrames();
        }
    };
    server.Connect();
    finish(saves.Load());
    saves.AddSaveable(wallet);
    for (int coins = 1; coins <= 7; ++coins) {
        wallet.Increase(Money, 1);
        ASSERT_EQ(saves.Save(false), SaveResult::Started);
        LocalSaveSystem nextRun;
        finish(nextRun.Load());
        // The load starts while the write may still be running on another thread. It has to wait
        // for that write, or it would find one coin fewer.
        EXPECT_EQ(CoinsIn(nextRun.GetContainer()), coins);
    }
    EXPECT_TRUE(StepUntil([this] { return CoinsOnServer() == 7; }));
}

TEST_F(Saves, TakingAnotherAccountsProgressRestartsWithSavesLocked) {
    server.Connect();
    StartPlaying();
    SaveTimes(1);
    const auto& restarts = Listen<RestartGameSignal>();
    auto& profiles = dynamic_cast<NakamaSaveSystem&>(saves);
    Await(profiles.ChooseProfile(true));
    // With no copy on the server there is nothing to choose, so saving goes on as before.
    EXPECT_EQ(saves.Save(false), SaveResult::Started);

    PutOnServer(BytesOf({.coins = 500, .age = 1h}));
    // The restart loads this scene, so it must be defined before the choice is confirmed.
    engine.Templates().Define("Scenes/LoadingScreen", "<Node/>");
    // Not awaited, because the task waits for the answer that the next line gives.
    profiles.ChooseProfile(true);
    Answer("server", "DownloadFromServerWindow", "yes");
    ASSERT_TRUE(StepUntil([&] { return engine.GetStage().SceneName() == "LoadingScreen"; }));
    EXPECT_EQ(restarts.size(), 1U);
    // The old wallet is still in memory after the restart begins. A save now would write it over
    // the progress just taken.
    EXPECT_EQ(saves.Save(false), SaveResult::Refused);
}

TEST_F(Saves, TheCardShowsAFinishedGameAtTheLastLocationAndNoWalletAsANewGame) {
    const auto stages = ShippedConfig<LocationsPurchasesConfig>("Stages");
    const auto& last = stages.locations.back();
    const auto purchases = std::make_shared<LocationsPurchasesData>(stages);
    // One step for the second girl alone: her ring shows one part out of her number of stages, and
    // the first ring stays empty.
    purchases->IncreaseSteps(last.id, last.girls.at(1).id);
    // The index lies past the last location, and the card must show the last one instead. No
    // wallet is set, which is what makes it show the new game mark and hide the money.
    const SavedProgress finished{.maxLocationIndex = LocationsController::TotalLocationsCount(),
                                 .purchases = purchases};
    Prefab::Parse("Saves/ProgressView").Instantiate<ProgressView>(root).Initialize(finished, [] {});

    EXPECT_EQ(Named("number").Require<Label>().Text(), "15");
    EXPECT_EQ(Named("ring1").Require<Image>().FillAmount(), 0.0F);
    EXPECT_FLOAT_EQ(Named("ring2").Require<Image>().FillAmount(),
                    1.0F / static_cast<float>(last.girls[1].stages.size()));
    EXPECT_TRUE(Named("newGame").IsActive());
    EXPECT_FALSE(Named("money").IsActive());
}

TEST(SavedProgress, AGirlMissingFromOneRecordCountsAsFresh) {
    SavedProgress local;
    SavedProgress server;
    // The server's record has three girls and the local one has none. Entries with default values
    // equal missing ones, so a difference appears only once the third girl has a dialog.
    server.location.progress.resize(3);
    EXPECT_FALSE(CheckSaveData(local, server));
    server.location.progress[2].currentDialogId = 2;
    EXPECT_TRUE(CheckSaveData(local, server));
}

}  // namespace
}  // namespace hollyfen
