/*
 * Opens the mail window in the running game, selects the first letter and checks in English and
 * Spanish that its subject is dark enough and fits on one line.
 */
#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using MailLayoutTest = GameTest;

// The weights add up to 1, so a grey keeps its own value: r = g = b = 0.3 gives 0.3, the limit the
// test sets.
float Lightness(Color color) {
    return 0.2126F * color.r + 0.7152F * color.g + 0.0722F * color.b;
}

TEST_F(MailLayoutTest, TheSelectedSubjectReadsDarkOnItsLightRowOnOneLineInEitherLanguage) {
    Launch();
    Play(
        "wait 3 \n tap menuButton \n until tappable MailOption \n tap MailOption \n until open MailWindow \n tap "
        "MailItem");
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        Play(fmt::format("language {} \n wait 0.5", language));
        const Label& subject = Screen::RequireVisible("MailItem/title").Require<Label>();
        EXPECT_LT(Lightness(subject.GetColor()), 0.3F) << "the selected subject is pale on the selection";
        EXPECT_EQ(subject.Layout().lineCount, 1) << subject.Text();
    }
}

}  // namespace
}  // namespace hollyfen
