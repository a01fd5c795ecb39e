/*
 * Starts the whole game under altered conditions, such as no server, a newer published version,
 * unusable configurations or a blocked download, and checks the scene, windows, log lines and save
 * that result. A test usually replaces an asset or an option first, since the launch is what reads
 * it, then calls Launch, drives the player with Play scripts and reads the state back with Get.
 * Where save bytes are compared, the session has quit before they are read. Errors that a test
 * provokes on purpose are collected with TakeErrors.
 */
#include "core/io/Files.h"
#include "core/text/Strings.h"
#include "engine/scene/Stage.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/common/ISpinProvider.h"
#include "game/common/LocationBundles.h"
#include "game/common/SlotSignals.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/PhotoManager.h"
#include "game/server/NakamaServer.h"
#include "game/server/saves/ISaveSystem.h"
#include "game/shop/PlayerMetaProgress.h"
#include "game/shop/TempPacksManager.h"
#include "game/startup/ui/loading/GameEntry.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StartupTest : public GameTest {
protected:
    /// Plays once, so that there is a save to protect, and gives its bytes.
    std::string MakeSave() {
        Launch();
        Play("set Money 777");
        // The session ends before the file is read, so these are the bytes left after shutdown,
        // the ones a later launch starts from.
        session.Quit();
        return SaveBytes();
    }

    std::string SaveBytes() const { return Files::Read(dataFolder / "save.dat"); }

    static constexpr const char* UpdateLink = "https://hollyfen.example/";

    // The version goes into the JSON without quotes, so it must be a JSON value by itself: "1.01"
    // arrives as the number 1.01. The running session is ended first, and a new Launch is needed
    // for the change to count.
    void PublishVersion(const char* version) {
        session.Quit();
        ReplaceAsset("server/settings.json",
                     fmt::format(R"({{"productionVersion": {}, "updateLink": "{}"}})", version, UpdateLink));
    }

    /// Makes location 3 something that has to be downloaded.
    void UnbundleThirdLocation() {
        ReplaceAsset("bundles.json",
                     fmt::format(R"([{{"name": "third", "keys": ["{}"], "files": ["art/locations/backdrop_3.svg"]}}])",
                                 LocationBundles::KeyOf(3)));
    }

    // The callback captures the fixture and counts in arrivals; 3 is the location's number, which
    // the popup shows as "03".
    void OpenDownloadPopup() {
        GetManager<IWindowManager>().Open("NewContentDownloadPopup", {[this] { ++arrivals; }, 3, "The Pier"});
        session.Step(2);
    }

    // A null from TryGetManager stands for an absent manager, so tests can check absence as well
    // as presence.
    template <class Manager>
    static bool IsRegistered() {
        return ManagersHolder::TryGetManager<Manager>() != nullptr;
    }

    // How often the download popup has called back. It must stay at 0 when the player gives up.
    int arrivals = 0;
};

TEST_F(StartupTest, WithTheEmbeddedServerOnlyTheEntranceIsWaitedFor) {
    Launch();

    EXPECT_EQ(Get("scene"), "Main");
    // Reaching Main would also hold after a long wait for a server; the upper bound is what rules
    // that wait out.
    EXPECT_LT(session.Elapsed(), 1.7s);
    EXPECT_TRUE(IsRegistered<NakamaServer>());
}

TEST_F(StartupTest, WithoutAServerTheStartWaitsThroughJustOverThreeSecondsOfFrames) {
    session.Options().launch.server = "none";
    // Minus one means that the line was never logged. A missing start stops the test at the
    // ASSERT_GE, and a missing end makes the difference negative, which fails the lower bound.
    Seconds waitStarted{-1};
    Seconds waitEnded{-1};
    {
        // The capture lives for this block only, so it listens during Launch and is gone before
        // the times are compared. Both texts are compared whole, so they must match the logged
        // lines to the letter.
        const Log::Capture lines([&](LogLevel /*level*/, std::string_view line) {
            if (line == "[GameEntry] Start before await server connect !!!!") {
                waitStarted = session.Elapsed();
            } else if (line == "[GameEntry] Start after await server connect !!!!") {
                waitEnded = session.Elapsed();
            }
        });
        Launch();
    }

    ASSERT_GE(waitStarted, 0s);
    EXPECT_GT(waitEnded - waitStarted, GameEntry::DelayLoadTime);
    // Time advances in frames, so the end may be noticed a little late: two frames of slack are
    // allowed, and no more.
    EXPECT_LT(waitEnded - waitStarted, GameEntry::DelayLoadTime + 2 * PlaySession::FrameTime);
}

TEST_F(StartupTest, WithoutAServerAQuietMinuteWarnsOfNothing) {
    session.Options().launch.server = "none";
    std::vector<std::string> warnings;
    // Set up before the launch so that startup's own lines are heard too. Everything other than
    // Info counts, errors included.
    const Log::Capture lines([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) {
            warnings.emplace_back(line);
        }
    });
    LaunchAsNewPlayer();
    Play("until open PrivacyPolicyWindow \n tap accept \n wait 60");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(StartupTest, ANewPlayersFirstMinuteWithTheServerWarnsOfNothing) {
    std::vector<std::string> warnings;
    const Log::Capture lines([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) {
            warnings.emplace_back(line);
        }
    });
    // Nothing stored on the server yet, neither a copy of the save nor a tournament's history, is the normal state.
    LaunchAsNewPlayer();
    Play("until open PrivacyPolicyWindow \n tap accept \n wait 60");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(StartupTest, AGreyedMenuButtonShowsNoBadgeUntilItCanBePressedAgain) {
    Launch();
    Play("wait 3");
    const std::string shown = Get("visible menuBadge/badge");
    // Without a badge to begin with, the "0" during the block would prove nothing.
    ASSERT_EQ(shown, "1") << "the welcome letter waits to be read";
    Signals::Fire(BlockMainUISignal{true});
    Play("wait 0.5");
    EXPECT_EQ(Get("visible menuBadge/badge"), "0");
    Signals::Fire(BlockMainUISignal{false});
    Play("wait 0.5");
    EXPECT_EQ(Get("visible menuBadge/badge"), shown);
}

TEST_F(StartupTest, RefusingThePrivacyPolicyQuitsAndAsksAgain) {
    LaunchAsNewPlayer();
    Play("until open PrivacyPolicyWindow \n tap exit");
    EXPECT_TRUE(Device::Current().quitRequested);

    Play("relaunch \n until open PrivacyPolicyWindow");
    // Looked at after the relaunch, so neither the refused run nor the new one, still waiting at
    // the policy, may have written a save.
    EXPECT_FALSE(Files::Exists(dataFolder / "save.dat"));
}

TEST_F(StartupTest, ARestartSavesFirstKeepsTheConnectionAndEndsTheOldManagers) {
    Launch();
    // A weak handle does not keep the old ledger alive, so it turns empty once the restart has
    // destroyed it. The server is remembered by its address, because the same object has to
    // survive.
    const Weak<PlayerMetaProgress> oldLedger = GetManager<PlayerMetaProgress>();
    const NakamaServer* server = &GetManager<NakamaServer>();

    Play("set Jewelry 41 \n restart \n until scene Main");

    EXPECT_EQ(Get("Jewelry"), "41");
    EXPECT_FALSE(oldLedger);
    // Launch was the first session, and the restart counts as the second.
    EXPECT_EQ(GetManager<PlayerMetaProgress>().PlayerSessionCount(), 2);
    EXPECT_EQ(&GetManager<NakamaServer>(), server);
}

TEST_F(StartupTest, ANewerVersionOnTheServerStopsTheStartAndLeavesTheSaveAlone) {
    const std::string save = MakeSave();
    PublishVersion("1.01");

    Launch();
    // Escape and the 20 seconds come after the tap on update, to show that neither closes the
    // window nor lets loading go on to Main.
    Play("until open UpdateRequiredWindow \n tap update \n key Escape \n wait 20");

    EXPECT_EQ(Get("link"), UpdateLink) << "a desktop has no store, and goes where the server says";
    EXPECT_EQ(Get("windows"), "UpdateRequiredWindow");
    EXPECT_EQ(Get("scene"), "LoadingScreen");
    // This also quits the stopped session, so the bytes compared next are what that run left
    // behind. With 1.0 published, the launch below gets through.
    PublishVersion("1.0");
    EXPECT_EQ(SaveBytes(), save);

    Launch();
    EXPECT_EQ(Get("scene"), "Main");
}

TEST_F(StartupTest, AVersionThatIsNoNumberRequiresNoUpdate) {
    // 9 is above any number that the start of "1.2.3" could be read as, so reaching Main shows
    // that no update was demanded on a partial reading.
    PublishVersion("9");
    session.onLaunching.Add(session, [] { Device::Current().appVersion = "1.2.3"; });

    Launch();

    EXPECT_EQ(Get("scene"), "Main");
}

TEST_F(StartupTest, AMissingConfigurationSkipsItsManagerAndKeepsItsRecord) {
    // This first run leaves a save that holds the temp packs' record; the second run then has to
    // load it without the manager it belongs to.
    Launch();
    session.Quit();
    for (const char* name : {"BonusSpinWeights", "collectionConfig", "PhotoConfig", "TempPacks"}) {
        ReplaceAsset(fmt::format("configs/{}.json", name), "");
    }
    // With an empty scene, nothing in Main can ask for the managers that are about to be absent.
    ReplaceAsset("templates/Scenes/Main.xml", "<Node/>");

    Launch();
    // Taken before saving and compared afterwards: a record without its manager must pass through
    // a load and a save unchanged.
    const auto loaded = GetManager<ISaveSystem>().TryGetSave<TempPacksSaveContainer>();
    GetManager<ISaveSystem>().SaveAndWait();

    // Only the errors that the construction gives for these; the collection's and the photos' say nothing.
    EXPECT_THAT(session.TakeErrors(), testing::UnorderedElementsAre("Unable to find bonus slot weights config!",
                                                                    "Unable to find temp packs config!"));
    EXPECT_TRUE(IsRegistered<ISpinProvider>() && IsRegistered<PhotoManager>());
    // One registered manager among these four is enough to fail.
    EXPECT_FALSE(IsRegistered<IBonusSpinProvider>() || IsRegistered<CardCollectionManager>() ||
                 IsRegistered<ChestRewardManager>() || IsRegistered<TempPacksManager>());
    EXPECT_EQ(Get("scene"), "Main");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(GetManager<ISaveSystem>().TryGetSave<TempPacksSaveContainer>(), loaded);
    // The count would drop if saving left out the records whose managers were not built.
    EXPECT_EQ(GetManager<ISaveSystem>().GetContainer().containers.size(), 15U);
    session.Quit();
    session.TakeErrors();
}

TEST_F(StartupTest, ABrokenConfigurationEndsInANoticeThatNamesIt) {
    const std::string save = MakeSave();
    ReplaceAsset("configs/EnergyConfig.json", "{ oops");

    Launch();
    Play("wait 10 \n tap quit");

    EXPECT_THAT(Get("text reason"), HasSubstr("EnergyConfig"));
    EXPECT_TRUE(Device::Current().quitRequested);
    EXPECT_THAT(session.TakeErrors(), Not(IsEmpty()));
    session.Quit();
    EXPECT_EQ(SaveBytes(), save);
}

TEST_F(StartupTest, AConfigurationOfNullOrWithAFatalValueIsNamedByItsFile) {
    // A null text is reported once, as a missing config. A cooldown of 0 is reported twice: first
    // the value with its file and limit, then the same missing config. The vectors are compared in
    // order.
    const struct {
        const char* text;
        std::vector<std::string> configErrors;
    } cases[]{
        {"null", {"Unable to find energy config!"}},
        {R"({"maxEnergy": 40, "cooldownSeconds": 0, "tickEnergyAmount": 5})",
         {"[ConfigManager] EnergyConfig.json: cooldownSeconds is 0, and must be above 0; the configuration is not used",
          "Unable to find energy config!"}},
    };
    for (const auto& [text, configErrors] : cases) {
        ReplaceAsset("configs/EnergyConfig.json", text);
        Launch();

        EXPECT_EQ(Get("text reason"), "These game files are missing: EnergyConfig") << text;
        std::vector<std::string> errors = session.TakeErrors();
        // Keeps only the lines about energy. Leaving off the first letter matches both
        // "EnergyConfig" and "energy config".
        std::erase_if(errors, [](const std::string& line) { return !Contains(line, "nergy"); });
        EXPECT_EQ(errors, configErrors) << text;
        session.Quit();
        session.TakeErrors();
    }
}

TEST_F(StartupTest, WithoutThePartyOffersTheMainScreenPlaysOnAndTheStarterPackStillPays) {
    for (const char* text : {"", "null"}) {
        ReplaceAsset("configs/PartyForThreeConfig.json", text);
        Launch();
        Play(
            "wait 3 \n set Money 1000 \n open StarterPackWindow \n until tappable StarterPackWindow/buy \n"
            "tap StarterPackWindow/buy \n until tappable StoreSheet/confirm \n tap StoreSheet/confirm \n wait 5");

        EXPECT_EQ(Get("scene"), "Main") << text;
        // The 1000 set above plus 40000 from the pack; a second payment would give 81000.
        EXPECT_EQ(Get("Money"), "41000") << text;
        session.Quit();
        // A new game, on this device and on the server, which has a copy of the save by now.
        Files::Remove(dataFolder / "save.dat");
        Files::Remove(dataFolder / "server.db");
    }
}

TEST_F(StartupTest, AFaultInAFileOfTheServersIsNamedAndTheBuiltInServerRunsOn) {
    // The real file is parsed, one value is replaced and the whole is written back, so it is still
    // valid JSON and bitcoinChances is its only fault.
    std::string chests = Files::Read("assets/configs/HackAttackChestRewardsConfig.json");
    Json spoilt = Json::Parse(chests);
    spoilt.Set("bitcoinChances", "x");
    ReplaceAsset("configs/HackAttackChestRewardsConfig.json", spoilt.ToString());
    Launch();
    Play("wait 3");

    EXPECT_THAT(Get("account id"), Not(IsEmpty()));
    // Both names must stand in the same error line; other errors may be there as well.
    EXPECT_THAT(session.TakeErrors(),
                testing::Contains(AllOf(HasSubstr("HackAttackChestRewardsConfig.json"), HasSubstr("bitcoinChances"))));
}

TEST_F(StartupTest, AMissingConfigurationThatOthersNeedIsNamedInTheNotice) {
    ReplaceAsset("configs/VipClubConfig.json", "");

    Launch();

    EXPECT_EQ(Get("text reason"), "These game files are missing: VipClubConfig");
    session.TakeErrors();
}

TEST_F(StartupTest, ASlotMachineThatCouldNotPayIsNeverReached) {
    const std::string save = MakeSave();
    ReplaceAsset("configs/SlotRewards.json", "");

    Launch();

    EXPECT_EQ(Get("text reason"), "These game files are missing: SlotRewards");
    session.Quit();
    // The start that stopped at the notice must not have touched the earlier save.
    EXPECT_EQ(SaveBytes(), save);
    session.TakeErrors();
}

TEST_F(StartupTest, AnUnwritableDataFolderEndsInANotice) {
    // With a plain file at the folder's path, nothing can be created beneath it. This has to
    // happen before Launch, while no folder is there yet.
    Files::Write(dataFolder, "a file where the folder should be");

    Launch();

    EXPECT_THAT(Get("text reason"), HasSubstr(dataFolder.string()));
    EXPECT_THAT(session.TakeErrors(), Not(IsEmpty()));
}

TEST_F(StartupTest, AMissingEntranceIsNotWaitedFor) {
    std::string scene = Files::Read("assets/templates/Scenes/LoadingScreen.xml");
    // Takes out just the attribute and leaves the rest of the scene. The text must match the
    // file's spelling exactly, or nothing is replaced and the entrance stays.
    ReplaceAsset("templates/Scenes/LoadingScreen.xml", ReplaceAll(scene, R"(animation="#hostess")", ""));

    Launch();

    EXPECT_EQ(Get("scene"), "Main");
}

TEST_F(StartupTest, ADownloadThatKeepsFailingIsReportedAndCanBeRetried) {
    UnbundleThirdLocation();
    Launch();
    // The index counts from zero, so 2 is location 3, the one that now has to be downloaded on the
    // relaunch.
    Play("set data MaxLocationIndex 2");
    Files::Write(dataFolder / "bundles", "a file where the folder should be");

    Play("relaunch \n until open ConnectionLostWindow");
    // The obstacle goes before the retry, so that the folder can be created and third.bundle
    // written into it.
    Files::Remove(dataFolder / "bundles");
    Play("tap retry \n until scene Main");

    EXPECT_TRUE(Files::Exists(dataFolder / "bundles/third.bundle"));
    session.TakeErrors();
}

TEST_F(StartupTest, TheDownloadPopupGoesOnOnlyAfterASuccessfulDownload) {
    UnbundleThirdLocation();
    Launch();

    Play("wait 1 \n online off");
    OpenDownloadPopup();
    // Closing the connection window gives up the download: the popup closes too, but its callback
    // must not run.
    Play("until open ConnectionLostWindow \n tap ConnectionLostWindow/close \n until closed NewContentDownloadPopup");
    EXPECT_EQ(arrivals, 0);

    OpenDownloadPopup();
    Play("until open ConnectionLostWindow");
    EXPECT_EQ(Get("text NewContentDownloadPopup/number"), "03");
    Play("online on \n tap retry \n until closed NewContentDownloadPopup");
    // One and not two: the popup that was given up earlier must not report late.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(StartupTest, TheBackKeyClosesTheTopWindowOnly) {
    Launch();
    Play("open RetryConnectionWindow \n open ConnectionLostWindow \n key Escape \n wait 1");

    EXPECT_EQ(Get("windows"), "RetryConnectionWindow");
}

TEST_F(StartupTest, ABlockedMenuStillClosesAndOpensTheRightWayAfterwards) {
    Launch();
    Play("tap menuButton \n wait 0.5");
    Signals::Fire(SlotAnimationStateSignal{true});

    Play("tap 100 400 \n wait 0.5 \n expect visible menuBackdrop = 0");
    // A tap on the button while the slot is moving must not open the menu, nor be remembered. Had
    // it flipped a hidden state, the single tap after the block would close the menu instead of
    // opening it, and SettingsOption could not be reached.
    Play("tap menuButton \n wait 0.5 \n expect visible menuBackdrop = 0");

    Signals::Fire(SlotAnimationStateSignal{false});
    Play("tap menuButton \n wait 0.5 \n tap SettingsOption \n until open SettingsWindow");
}

TEST_F(StartupTest, ARatingIsPaidOnceWhetherOrNotThePlayerComesBackFromTheStore) {
    Launch();
    Play("set Energy 100 \n open RateUsWindow \n tap star5");
    // Two trips to the store and back, each a chance to pay again. 100 energy must still become
    // 110, not 120.
    for (const bool paused : {true, false, true, false}) {
        Stage::Current().NotifyPause(paused);
    }
    Play("until tappable thanks/collect \n wait 1 \n tap thanks/collect \n until closed RateUsWindow");
    EXPECT_EQ(Get("Energy"), "110");

    Play("open RateUsWindow \n tap star5");
    // This time the player leaves and never resumes: the game starts anew before the overlay is
    // collected, and 110 still becomes 120.
    Stage::Current().NotifyPause(true);
    Play("relaunch");
    EXPECT_EQ(Get("Energy"), "120");
}

TEST(LocationBundlesTest, CoverTheLocationsReachedBeyondThePackagedOnes) {
    using namespace LocationBundles;
    EXPECT_THAT(KeysUpTo(1, 15), IsEmpty());
    // The first argument counts from zero and the keys from one, so 4 reaches location 5.
    // Locations 1 and 2 need no download, which is why 1 gives nothing. The second argument caps
    // the list: 15 of 15 ends at Location_15, not 16.
    EXPECT_THAT(KeysUpTo(4, 15), ElementsAre(KeyOf(3), KeyOf(4), KeyOf(5)));
    EXPECT_EQ(KeysUpTo(15, 15).back(), "Assets/Data/Prefabs/Locations/Location_15.prefab");

    EXPECT_THAT(TextureKeysUpTo(1), IsEmpty());
    EXPECT_EQ(TextureKeysUpTo(4).front(), "G7_F1");
    EXPECT_EQ(TextureKeysUpTo(4).back(), "11_cards4");
}

}  // namespace
}  // namespace hollyfen
