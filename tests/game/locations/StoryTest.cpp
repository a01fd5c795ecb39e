/*
 * Walks the shipped girls and checks that each has her translated file entries and two dialogs
 * that can be played through. A dialog is loaded from its text asset and stepped question by
 * question, just as the provider hands them out.
 */
#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "game/locations/dialogs/DialogsProvider.h"
#include "platform/translation/Translation.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using StoryTest = ProgressTest;

void ExpectThreeQuestions(const std::string& path) {
    const auto file = TextAsset::Find(path);
    // A fatal check leaves only this helper, so the remaining dialogs and girls are still
    // examined.
    ASSERT_TRUE(file) << path;
    DialogSystem::DialogsProvider dialog;
    int questions = 0;
    for (auto* question = dialog.Initialize(file->text); question != nullptr; question = dialog.GetNext()) {
        const auto isCorrect = [](const DialogSystem::Reaction& reaction) { return reaction.isCorrect.value; };
        // Stops at a fourth question, which also ends the loop if a dialog leads back into itself.
        // Too few questions are caught by the count after the loop.
        ASSERT_LE(++questions, 3) << path;
        EXPECT_EQ(question->reactions.size(), 3U) << path;
        EXPECT_EQ(std::ranges::count_if(question->reactions, isCorrect), 1) << path;
    }
    EXPECT_EQ(questions, 3) << path;
}

TEST_F(StoryTest, EveryGirlHasHerFileAndTwoDialogs) {
    for (const LocationGirlsConfig& location : locations.Config().locations) {
        for (const GirlView& girl : location.girls) {
            for (const char* key : {"Dossier/Biography/Girl_{0}", "Dossier/Hobbies/Girl_{0}", "Girls/Job_{0}"}) {
                EXPECT_TRUE(Translation::Current().Has(FormatText(key, girl.id))) << FormatText(key, girl.id);
            }
            ExpectThreeQuestions(FormatText(girl.dialogConfig, 1));
            ExpectThreeQuestions(FormatText(girl.dialogConfig, 2));
        }
    }
}

}  // namespace
}  // namespace hollyfen
