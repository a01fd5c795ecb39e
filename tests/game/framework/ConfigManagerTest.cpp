/*
 * Checks how the config manager fills its local folder from the shipped files, reads configs as
 * typed values and downloads newer ones. Each test works in the platform's data folder and waits
 * for the asynchronous calls with Await, which also passes on their errors.
 */
#include "core/io/Files.h"
#include "game/framework/config/ConfigManager.h"
#include "support/game/RulesTest.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Configs : public RulesTest {
protected:
    ConfigManager configs{platform.dataFolder.Path()};
};

TEST_F(Configs, EveryStartRestoresTheShippedFilesAndLeavesOthersAlone) {
    // Both are written before Init, so that Init finds an edited config and one that it did not
    // ship.
    configs.SetLocalConfig("EnergyConfig", "{\"edited\": true}");
    configs.SetLocalConfig("Extra", "[1]");
    Await(configs.Init());

    const Manifest manifest = configs.GetLocalManifest().value();
    // The manifest counts the shipped configs only; "Extra" stays readable without being listed.
    EXPECT_EQ(manifest.configs.size(), Assets::Current().List("configs").size());
    for (const ConfigInfo& info : manifest.configs) {
        EXPECT_EQ(configs.GetLocalConfig(info.name), Files::Read("assets/configs/" + info.name + ".json"));
        EXPECT_TRUE(configs.TryGetConfig<Json>(info.name)) << info.name;
    }
    EXPECT_EQ(configs.TryGetConfig<std::vector<int>>("Extra"), std::vector{1});
}

TEST_F(Configs, MissingAndEmptyAreNoneButMalformedIsAnError) {
    configs.SetLocalConfig("Empty", "");
    // This is well-formed JSON of the wrong shape, since configs should be a list. The error has
    // to name the file.
    configs.SetLocalConfig("Broken", "{\"configs\": 5}");
    EXPECT_FALSE(configs.TryGetConfig<Manifest>("Missing"));
    EXPECT_FALSE(configs.TryGetConfig<Manifest>("Empty"));
    EXPECT_THAT([&] { configs.TryGetConfig<Manifest>("Broken"); },
                testing::ThrowsMessage<JsonError>(HasSubstr("Broken.json")));

    ConfigManager withoutDefaults(platform.dataFolder.Path(), "nowhere");
    EXPECT_THROW(Await(withoutDefaults.Init()), Error);
}

TEST_F(Configs, DownloadsOnlyWhatIsNewerAndOnlyIntoItsOwnFolder) {
    TestServer server{*this};
    std::vector<std::string> asked;
    server.interceptHttp = [&](const HttpRequest& request) {
        asked.push_back(request.target);
        // The 404 carries a body as well, so the last check shows that the status decides whether
        // anything is stored.
        return HttpResponse{.status = request.target.ends_with("Gone.json") ? 404 : 200, .body = "[2]"};
    };
    BuildSettings::Current().remoteConfigAddress = "https://configs.example/live";
    Await(configs.Init());

    // The first manifest is the local one, the second the remote one. "Same" is 2 in both and is
    // skipped, "Newer" goes from 1 to 2, and "Gone" is new. "../Escape" is new too, but its name
    // leads out of the folder, so it is never requested.
    Await(configs.CheckConfigs(Manifest{{{"Same", 2}, {"Newer", 1}}},
                               Manifest{{{"Same", 2}, {"Newer", 2}, {"../Escape", 1}, {"Gone", 1}}}));
    EXPECT_THAT(asked, ElementsAre("/live/Newer.json", "/live/Gone.json"));
    EXPECT_EQ(configs.GetLocalConfig("Newer"), "[2]");
    EXPECT_FALSE(configs.GetLocalConfig("Gone"));
}

}  // namespace
}  // namespace hollyfen
