/*
 * Follows bundles from the catalogue to the device and then to loaded assets, using a scratch
 * asset folder, a small bundle store and simulated time. Downloads and presence checks return
 * operations that are awaited or watched as time advances, while preloads report failure as an
 * empty result and a log line. Further tests check the catalogue that ships with the game, the
 * limits of the asset folder, and the text form of byte counts.
 */
#include "core/io/Files.h"
#include "core/records/Json.h"
#include "engine/assets/TextAsset.h"
#include "engine/draw/Sprite.h"
#include "game/common/LocationBundles.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GlobalRoutineHost.h"
#include "game/framework/assets/ResourceStorage.h"
#include "support/engine/ScratchAssets.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

class ResourceStorageTest : public ViewTest {
public:
    // The file holds exactly what the store transfers in one second, so elapsed time can be read
    // as progress: half a second is about half the bundle.
    ResourceStorageTest() {
        assets.Write("park.txt", std::string(OneSecondOfBytes, 'x'));
        assets.Write("note.txt", "hello");
    }

    bool IsPresent(const std::string& key) {
        const auto check = ResourceStorage::IsBandleDownloaded(key);
        Await(check->WhenDone());
        // A presence check leaves its status at None, so the answer has to come from IsDownloaded.
        EXPECT_EQ(check->Status(), OperationStatus::None);
        return check->IsDownloaded();
    }

    static constexpr auto OneSecondOfBytes = static_cast<std::size_t>(BundleStore::BytesPerSecond);

    ScratchAssets assets;
    // "Park" is the key that callers pass, while the name, the asset and the file are written in
    // lower case.
    Installed<BundleStore> store{Device::Current(),
                                 std::vector<BundleStore::Bundle>{
                                     {.name = "park", .keys = {"Park"}, .assets = {"park"}, .files = {"park.txt"}}}};
};

TEST_F(ResourceStorageTest, ADownloadReportsItsProgressAndLeavesTheBundleOnTheDevice) {
    EXPECT_FALSE(IsPresent("Park"));
    const auto download = ResourceStorage::DownloadBandle("Park");
    Advance(0.5s);
    EXPECT_NEAR(download->CurrentDownloadValue(), 0.5F, 0.05F);
    EXPECT_FALSE(download->IsDownloaded());

    Await(download->WhenDone());
    EXPECT_EQ(download->Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(Logged("download bundle name Park download size 48"));
    EXPECT_TRUE(IsPresent("Park"));
    // A finished operation cannot be finished a second time.
    EXPECT_THROW(download->Done(), Error);
}

TEST_F(ResourceStorageTest, GoingOfflineFailsTheDownloadAndARetrySucceeds) {
    const auto download = ResourceStorage::DownloadBandle("Park");
    Advance(0.5s);
    Device::Current().isOnline = false;
    StepFrames(2);
    EXPECT_EQ(download->Status(), OperationStatus::Failed);
    // On a download, IsDownloaded is true after a failure too, so success must be read from
    // Status. The presence check below confirms that the bundle is not there.
    EXPECT_TRUE(download->IsDownloaded());
    EXPECT_GT(download->CurrentDownloadValue(), 0.4F);
    EXPECT_FALSE(IsPresent("Park"));

    Device::Current().isOnline = true;
    Await(ResourceStorage::DownloadBandle("Park")->WhenDone());
    EXPECT_TRUE(IsPresent("Park"));
}

TEST_F(ResourceStorageTest, AFailedSizeQueryIsNotAPresentBundle) {
    EXPECT_FALSE(IsPresent("Unknown"));
    // An empty key gives null instead of an operation, so callers have to test the result before
    // they wait on it.
    EXPECT_EQ(ResourceStorage::DownloadBandle(""), nullptr);
    EXPECT_EQ(ResourceStorage::IsBandleDownloaded(""), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bandleKey is empty")));
}

// Callers ask again and again after a failed check, so a location that the catalogue lacked would never load.
TEST_F(ResourceStorageTest, TheShippedCatalogueKnowsEveryLocationAndItsPictures) {
    const Json menu = Json::Parse(Files::Read("assets/configs/LocationsMenu.json"));
    const int locationCount = static_cast<int>(menu["locations"].Items().size());
    // Without this, an empty menu would let the loops below pass without checking anything.
    ASSERT_GT(locationCount, 2);
    const BundleStore store(Device::Current(),
                            FromJson<std::vector<BundleStore::Bundle>>(Files::Read("assets/bundles.json")));
    for (const std::string& key : LocationBundles::KeysUpTo(locationCount, locationCount)) {
        // DownloadSize throws for a key that the catalogue does not know.
        EXPECT_NO_THROW(store.DownloadSize(key)) << key;
    }
    for (const std::string& key : LocationBundles::TextureKeysUpTo(locationCount - 1)) {
        EXPECT_FALSE(store.Locate(key).empty()) << key;
    }
}

TEST_F(ResourceStorageTest, NoBundleNameOrLinkLeadsOutOfTheFolder) {
    assets.Write("bundles.json", R"([{"name": "park", "keys": ["Park"], "files": ["park.txt"]},
                                     {"name": "../../escape", "keys": ["Escape"], "files": ["park.txt"]},
                                     {"name": "sly", "keys": ["Sly"], "files": ["../secret.txt"]}])");
    const std::vector<BundleStore::Bundle> catalogue = BundleStore::ReadCatalogue();
    // One bad name or file path drops that bundle alone, with an error that names it. The valid
    // entry stays.
    ASSERT_EQ(catalogue.size(), 1U);
    EXPECT_EQ(catalogue[0].name, "park");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("'../../escape'"), testing::HasSubstr("'sly'")));

    const std::filesystem::path outside = assets.Root().parent_path() / "secret.txt";
    Files::Write(outside, "secret");
    std::filesystem::create_symlink(outside, assets.Root() / "secret.txt");
    std::filesystem::create_directories(assets.Root() / "deep");
    // Here the link is a folder in the middle of the path, so checking just the last part of a
    // name would miss it.
    std::filesystem::create_directory_symlink(assets.Root().parent_path(), assets.Root() / "deep/up");
    std::filesystem::create_symlink(assets.Root() / "note.txt", assets.Root() / "alias.txt");
    for (const char* name : {"secret.txt", "deep/up/secret.txt"}) {
        EXPECT_FALSE(Assets::Current().Exists(name)) << name;
        EXPECT_EQ(Assets::Current().ReadText(name), std::nullopt) << name;
    }
    // A link is followed as long as its target stays inside the asset folder.
    EXPECT_EQ(Assets::Current().ReadText("alias.txt"), "hello");
}

TEST_F(ResourceStorageTest, ARestartAbandonsTheOperation) {
    GlobalRoutineHost::Instance().Init();
    const auto download = ResourceStorage::DownloadBandle("Park");
    Signals::Fire(RestartGameSignal{});
    // Twice the time the download needs, so it is the restart that kept it from finishing.
    Advance(2s);
    EXPECT_FALSE(download->IsDone());
}

TEST_F(ResourceStorageTest, APreloadFetchesItsBundleAndNeverRaises) {
    // The parameter is auto because the call takes either one name or a list of names.
    const auto preload = [&](auto keys) { return Await(ResourceStorage::PreloadByNameOrLabelAsync<TextAsset>(keys)); };
    Device::Current().isOnline = false;
    EXPECT_FALSE(preload("Park"));
    EXPECT_TRUE(Logged("Error load asset 'Park'   error: '"));
    // The folder and the extension are dropped, leaving "note". It is a packaged asset, so it
    // loads while the device is offline.
    EXPECT_EQ(preload("Assets/Data/note.prefab").value().text, "hello");
    EXPECT_FALSE(preload("missing"));
    EXPECT_FALSE(preload(std::vector<std::string>{}));
    EXPECT_TRUE(Logged("assetNameOrLabel.Length == 0"));

    Device::Current().isOnline = true;
    // The result is the asset of the first name, but the bundle of the second is fetched as well.
    EXPECT_EQ(preload(std::vector<std::string>{"note", "Park"}).value().name, "note");
    EXPECT_TRUE(IsPresent("Park"));
}

TEST_F(ResourceStorageTest, ATemplateIsInstantiatedFromTheStore) {
    assets.Write("templates/Sign.xml", "<Button/>");
    // The path is reduced to "Sign" and finds the template of that name.
    const auto* sign = Await(ResourceStorage::InstantiateByNameOrLabel<Component>("Assets/Data/Sign.prefab", root));
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetNode().Parent(), &root);
    // Unlike a preload, instantiating with an empty name throws.
    EXPECT_THROW(Await(ResourceStorage::InstantiateByNameOrLabel<Component>("", root)), ArgumentError);
    TakeErrors();
}

TEST_F(ResourceStorageTest, AHandlerFollowsALoadInBytes) {
    const auto handler = Await(ResourceStorage::PreloadByNameOrLabelHandler<TextAsset>("Park"));
    Advance(0.5s);
    EXPECT_EQ(handler->TotalBytesReadable(), "48 KB");
    // The tolerance of 2000 bytes leaves room for progress that moves in whole frames.
    EXPECT_NEAR(static_cast<double>(handler->BytesComplete()), OneSecondOfBytes / 2.0, 2000);
    Await(WaitFor(handler->completed));
    EXPECT_TRUE(handler->Result());

    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays in
    // KB and rounds up to 1024. The negative count is not scaled at all.
    const std::pair<std::int64_t, const char*> sizes[] = {{0, "0 B"},       {-5000, "-5000 B"},   {1023, "1023 B"},
                                                          {1536, "1.5 KB"}, {1048575, "1024 KB"}, {1048576, "1 MB"}};
    for (const auto& [bytes, text] : sizes) {
        EXPECT_EQ(BytesFormat(bytes), text);
    }
}

TEST_F(ResourceStorageTest, APackagedLoadEndsLaterAndGivesNothingForAnotherType) {
    const auto load = ResourceLoadTask<TextAsset>::LoadAsync("note");
    // Even a packaged asset is not ready on return, so callers must wait in either case.
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Await(load).value().text, "hello");
    EXPECT_FALSE(Await(ResourceLoadTask<Sprite>::LoadAsync("note")));
    EXPECT_TRUE(Logged("Asset of type Sprite cant load local."));
    // For the wrong type the provider returns a list with one default Sprite, not an empty list,
    // so its length does not tell whether the load worked.
    EXPECT_THAT(Await(LocalResourcesProvider<Sprite>().LoadAsync("note")), testing::ElementsAre(Sprite()));
}

}  // namespace
}  // namespace hollyfen
