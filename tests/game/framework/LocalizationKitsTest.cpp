/*
 * Exercises two separate localization managers, one for terms and one for aliases, together with
 * the labels that show their texts. Language files are written to scratch assets or the device's
 * data folder before a manager reads them. The term manager loads asynchronously and falls back to
 * English, while the alias manager keeps an editable table of pairs. Labels go through the shared
 * instances, and the other tests build their own manager.
 */
#include "game/framework/localization/AliasLocalization.h"
#include "game/framework/localization/AliasText.h"
#include "game/framework/localization/LocalizableText.h"
#include "game/framework/localization/TermLocalization.h"
#include "support/engine/ScratchAssets.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using enum SystemLanguage;

class LocalizationKitsTest : public ViewTest {
public:
    ScratchAssets assets;
};

TEST_F(LocalizationKitsTest, TermsFallBackToEnglishAndFailWithoutIt) {
    terms::LocalizationManager manager;
    int changes = 0;
    manager.onLanguageChanged.Add(owner, [&] { ++changes; });
    EXPECT_THAT([&] { Await(manager.ChangeLanguage(German, false)); },
                testing::ThrowsMessage<FileError>("Default Localization does not exist"));
    TakeErrors();

    assets.Write("Localization/English.txt", R"({"Hi": "Hello {0}"})");
    Await(manager.ChangeLanguage(German, false));
    Await(manager.ChangeLanguage(French, false));
    EXPECT_EQ(manager.GetCurrentLanguage(), English);
    // German and French both end in English. The second call therefore changes nothing, and the
    // handler has run once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.GetTerm("Hi"), "Hello {0}");
    EXPECT_EQ(manager.GetTerm("Bye"), "_err : Bye");

    Files::Write(Device::Current().dataFolder / "Localization/German.txt", R"({"Hi": "Hallo {0}"})");
    // The German file lies in the data folder, not among the assets, and the call that picks it up
    // passes true where the earlier ones passed false.
    Await(manager.ChangeLanguage(German, true));
    EXPECT_EQ(manager.GetTerm("Hi", std::vector<std::string>{"Mei"}), "Hallo Mei");
    manager.SaveCurrentLanguage();
    EXPECT_EQ(manager.LoadSavedLanguage(), German);
    // A stored name that matches no language reads back as Afrikaans instead of raising an error.
    StoredSettings::Current().SetString("CurrentLanguage", "Elvish");
    EXPECT_EQ(manager.LoadSavedLanguage(), Afrikaans);
}

TEST_F(LocalizationKitsTest, ATermLabelFollowsTheLanguage) {
    assets.Write("Localization/English.txt", R"({"Hi": "Hello {0}", "You": "friend"})");
    auto& label =
        Show(R"(<LocalizableText componentType="Localizable" alias="Hi" arguments="You" isArgumentsAlias="true"/>)")
            .Require<Label>();
    StepFrames();
    // The label was shown before the manager had loaded anything, so it holds the marker for a
    // missing term until Initialize refreshes it. Its argument is then looked up as a term too,
    // turning "You" into "friend".
    EXPECT_EQ(label.Text(), "_err : Hi");
    Await(terms::LocalizationManager::Instance().Initialize());
    EXPECT_EQ(label.Text(), "Hello friend");
}

TEST_F(LocalizationKitsTest, TheAliasTableTakesOnlyNewPairsAndGoesByTheFirstOfTwo) {
    assets.Write("Localization/Russian.txt",
                 R"({"_pairs": [{"Alias": "a", "Text": "1"}, {"Alias": "b", "Text": "2"}]})");
    // No language is set before the first checks, so these pairs show that the manager starts with
    // Russian.
    aliases::LocalizationManager manager;
    EXPECT_FALSE(manager.TryAddAlias("a", "new"));
    EXPECT_FALSE(manager.TryAddAlias("new", "2"));
    EXPECT_FALSE(manager.TryAddAlias("new", ""));
    EXPECT_TRUE(manager.TryAddAlias("c", "3"));
    manager.Edit("c", "c", "three");
    // This renames "b" to "a", leaving two pairs under "a". The lookup returns the earlier one,
    // "1", and "b" is no longer found.
    manager.Edit("b", "a", "second");
    EXPECT_EQ(manager.GetText("a") + manager.GetText("b") + manager.GetText("c"), "1error_bthree");

    manager.SetLanguage(Polish);
    EXPECT_TRUE(Logged("Language switch to Polish"));
    manager.ImportLocale();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("File Localization/Polish not exist ! Create new if in editor."));
}

TEST_F(LocalizationKitsTest, OnlyAnAliasTextIsShownAgainOnASwitch) {
    assets.Write("Localization/Russian.txt", "{}");
    auto& manager = aliases::LocalizationManager::Instance();
    auto& text = Show(R"(<Label component="AliasText"/>)").Require<aliases::LocalizedText>();
    text.SetAlias("late");
    // "late" is not in the table yet, so this edit adds it. The pair outlives the switch to Czech,
    // for which there is no file.
    manager.Edit("late", "late", "Here now");
    manager.SetLanguage(Czech);
    EXPECT_EQ(text.Text(), "Here now");
    // Setting a plain text detaches the label from its alias, so the next switch leaves it alone.
    text.SetText("Plain");
    manager.SetLanguage(Russian);
    EXPECT_EQ(text.Text(), "Plain");
}

}  // namespace
}  // namespace hollyfen
