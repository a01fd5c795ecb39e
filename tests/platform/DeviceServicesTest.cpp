/*
 * Exercises what the game asks of the device: stored settings, an identifier, the opening of
 * links, and translated texts with their number formats. The fixture gives each test its own data
 * folder and scratch assets, and keeps `settings` in preferences.json in that folder. A second
 * object built on the same file or folder plays the next run of the game, so a value it finds must
 * have been stored outside the first object.
 */
#include <gmock/gmock.h>

#include "core/async/Scheduler.h"
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "platform/Platform.h"
#include "support/core/CoreTest.h"
#include "support/engine/ScratchAssets.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

class DeviceServicesTest : public CoreTest {
public:
    TemporaryFolder data;
    ScratchAssets assets;
    // Takes its path from `data`, so it must be declared after it.
    StoredSettings settings{data / "preferences.json"};
};

TEST_F(DeviceServicesTest, SettingsOutliveTheRunAndSurviveABrokenFile) {
    settings.SetInt("FxMute", 1);
    settings.SetString("Name", "Zoë \"Z\"");

    StoredSettings nextRun(data / "preferences.json");
    EXPECT_EQ(nextRun.GetInt("FxMute"), 1);
    EXPECT_EQ(nextRun.GetString("Name"), "Zoë \"Z\"");
    // Name holds a text, so asking for it as a number gives the caller's default, 7.
    EXPECT_EQ(nextRun.GetInt("Name", 7), 7);
    nextRun.DeleteAll();
    EXPECT_FALSE(StoredSettings(data / "preferences.json").HasKey("FxMute"));

    // The text breaks off after the colon. Settings that cannot be parsed start out empty and are
    // named in the log, and the constructor does not throw.
    Files::Write(data / "preferences.json", "{\"FxMute\":");
    EXPECT_FALSE(StoredSettings(data / "preferences.json").HasKey("FxMute"));
    EXPECT_TRUE(Logged("preferences.json"));
}

TEST_F(DeviceServicesTest, SettingsWrittenByTheWorkerLandInOrderBeforeTheNextRunReadsThem) {
    // With the workers no longer inline, writes may still be under way when the file is opened
    // again. Reading 20 takes both: the writes landed in order, and the new object waited for the
    // last.
    Scheduler::Current().SetWorkersInline(false);
    for (int count = 1; count <= 20; ++count) {
        settings.SetInt("Count", count);
    }
    EXPECT_EQ(StoredSettings(data / "preferences.json").GetInt("Count"), 20);
}

TEST_F(DeviceServicesTest, TheIdentifierIsStableAndDiffersBetweenDevices) {
    const std::string identifier = Device::Detect(data.Path()).identifier;
    // The identifier must not depend on the settings, which a player can clear.
    settings.DeleteAll();
    EXPECT_EQ(Device::Detect(data.Path()).identifier, identifier);
    EXPECT_NE(Device::Detect(data / "other").identifier, identifier);
}

TEST_F(DeviceServicesTest, OnlyWebAndMailLinksReachTheSystem) {
    std::vector<std::string> opened;
    // The opener notes each link it is given and accepts https alone. So the mail link is refused
    // by the opener, while the file link is refused by Links before it gets there: two links
    // noted, not three.
    Links links([&](const std::string& url) {
        opened.push_back(url);
        return url.starts_with("https");
    });
    EXPECT_TRUE(links.Open("https://hollyfen.example"));
    EXPECT_FALSE(links.Open("mailto:a@b.example?body=secret"));
    EXPECT_FALSE(links.Open("file:///etc/passwd"));
    EXPECT_THAT(opened, testing::SizeIs(2));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(DeviceServicesTest, TranslationFallsBackToEnglishAndRemembersTheChoice) {
    assets.Write("text/en/shop.json", R"({"Buy": "Buy {0}", "Only": "English"})");
    assets.Write("text/es/shop.json", R"({"Buy": "Comprar {0}"})");
    Installed<Translation> translation(settings, "Spanish");
    int changes = 0;
    translation->onLanguageChanged.Add(owner, [&] { ++changes; });

    EXPECT_EQ(Translate("Buy", 3), "Comprar 3");
    EXPECT_EQ(Translate("Buy"), "Comprar {0}");
    EXPECT_EQ(Translate("Only"), "English");
    EXPECT_EQ(Translate("Nowhere"), "Nowhere");

    // From Spanish, the first "en" is a change, the second repeats it, and "xx" has no texts and
    // is ignored, which makes one call.
    for (const char* code : {"en", "en", "xx"}) {
        translation->SetLanguageCode(code);
    }
    EXPECT_EQ(changes, 1);
    // The stored choice, English, outranks the Spanish passed to the constructor.
    EXPECT_EQ(Translation(settings, "Spanish").Text("Buy"), "Buy {0}");
}

TEST_F(DeviceServicesTest, SpanishGroupsEveryNumberOneWayWhileEnglishKeepsEachWindowsStyle) {
    assets.Write("text/en/shop.json", R"({"Coins": "{0:#,##0} coins"})");
    assets.Write("text/es/shop.json", R"({"Coins": "{0:#,##0} monedas"})");
    Installed<Translation> translation(settings, "Spanish");
    constexpr NumberStyle Blank{.groupSeparator = " "};

    EXPECT_EQ(Translate("Coins", 50000), "50.000 monedas");
    EXPECT_EQ(FormatGrouped(50000), "50.000");
    // Blank asks for spaces and InFull for no grouping. Spanish overrides both with its points,
    // while English, below, follows each style.
    EXPECT_EQ(FormatGrouped(1000000, Blank), "1.000.000");
    EXPECT_EQ(FormatGrouped(300000, InFull), "300.000");

    translation->SetLanguageCode("en");
    EXPECT_EQ(Translate("Coins", 50000), "50,000 coins");
    EXPECT_EQ(FormatGrouped(50000), "50,000");
    EXPECT_EQ(FormatGrouped(1000000, Blank), "1 000 000");
    EXPECT_EQ(FormatGrouped(300000, InFull), "300000");
}

TEST_F(DeviceServicesTest, ABrokenTextFileIsNamedOnceAndCostsOnlyItsOwnTexts) {
    assets.Write("text/en/shop.json", R"({"Buy": )");
    assets.Write("text/en/menu.json", R"({"Play": "Play"})");
    EXPECT_THAT([] { Translation::ReadTable("en"); },
                testing::ThrowsMessage<ParseError>(testing::HasSubstr("text/en/shop.json")));

    Installed<Translation> translation(settings, "English");
    EXPECT_EQ(Translate("Play"), "Play");
    EXPECT_EQ(Translate("Buy"), "Buy");
    // One error, although English is here both the chosen language and the fallback.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("text/en/shop.json:")));
}

}  // namespace
}  // namespace hollyfen
