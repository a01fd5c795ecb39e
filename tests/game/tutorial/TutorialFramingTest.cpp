#include <string>
#include <vector>

#include "core/math/Rect.h"
#include "engine/scene/Node.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// The guide's figure is drawn in a frame much wider than she is: her body and arms take its middle part.
constexpr float GuideBodyShare = 0.55F;

class TutorialFramingTest : public GameTest, public testing::WithParamInterface<const char*> {
public:
    static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

    static Rect GuideBody(const Node& guide) {
        const Rect frame = guide.WorldRect();
        const float cut = frame.Width() * (1.0F - GuideBodyShare) / 2.0F;
        return {{frame.min.x + cut, frame.min.y}, {frame.max.x - cut, frame.max.y}};
    }

    /// Neither the guide nor her bubble covers any of these, nor each other's place on the screen.
    void ExpectInView(const std::string& step, const std::vector<std::string>& shown) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Get("step"), step);
        const Rect speech = Screen::RequireVisible("speech").WorldRect();
        const auto guides = Screen::FindVisible("guide");
        for (const std::string& query : shown) {
            SCOPED_TRACE(query);
            for (const Node* node : Screen::FindVisible(query)) {
                EXPECT_FALSE(Overlap(speech, node->WorldRect())) << "the bubble covers it";
                for (const Node* guide : guides) {
                    EXPECT_FALSE(Overlap(GuideBody(*guide), node->WorldRect())) << "the guide covers it";
                }
            }
        }
    }
};

TEST_P(TutorialFramingTest, TheGuideLeavesInViewWhatSheShowsAndTheWomenSheSpeaksOf) {
    LaunchAsNewPlayer();
    Play(std::string("size ") + GetParam() +
         "\n until open PrivacyPolicyWindow \n tap accept \n until tappable continue \n wait 1");
    const std::vector<std::string> women = {"girl1/button", "girl2/button", "girl3/button"};

    ExpectInView("Step1_Greetings", women);
    Play("tap continue \n until tappable fileButton \n wait 1");
    auto withFiles = women;
    withFiles.emplace_back("fileButton");
    ExpectInView("Step2_GirlsInfo", withFiles);

    Play("tap fileButton \n until open GirlsFileWindow \n until tappable continue \n wait 1");
    const std::vector<std::string> file = {"GirlsFileWindow/girl", "GirlsFileWindow/previous", "GirlsFileWindow/next",
                                           "GirlsFileWindow/portrait"};
    auto withBio = file;
    withBio.emplace_back("GirlsFileWindow/bio");
    ExpectInView("Step2_GirlsInfo_bio", withBio);
    Play("tap continue \n until tappable continue \n wait 1");
    auto withRelations = file;
    withRelations.emplace_back("GirlsFileWindow/relations");
    ExpectInView("Step2_GirlsInfo_relations", withRelations);

    Play(
        "tap continue \n until tappable GirlsFileWindow/close \n tap GirlsFileWindow/close \n"
        "until tappable purchasesButton \n wait 1");
    auto withDate = women;
    withDate.emplace_back("purchasesButton");
    ExpectInView("Step1_Menu", withDate);

    Play("tap purchasesButton \n until open LocationPurchasesWindow \n wait 1");
    ExpectInView("Step2_BuyGift", {"LocationPurchasesItemView[1]", "LocationPurchasesItemView[1]/buy"});

    Play(
        "tap LocationPurchasesItemView[1]/buy \n until tappable purchasesButton \n tap purchasesButton \n"
        "until open LocationPurchasesWindow \n tap LocationPurchasesItemView[1]/buy");
    for (int answer = 0; answer < 3; ++answer) {
        Play("until tappable answer1 \n tap answer1 \n until visible DialogWindow/hint \n tap touchLocker");
    }
    Play(
        "tap finish \n until visible GirlsFileWindow/coinOverlay \n wait 3 \n tap 640 360 \n"
        "until tappable GirlsFileWindow/collect \n tap GirlsFileWindow/collect \n until tappable continue \n wait 1");
    ExpectInView("Step6_CompleteLocations", women);
    Play("tap continue \n until tappable toSlot \n wait 1");
    auto withPlay = women;
    withPlay.emplace_back("toSlot");
    ExpectInView("Step7_Swipe", withPlay);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialFramingTest, testing::Values("1280x720", "1024x768", "2520x1080"));

}  // namespace
}  // namespace hollyfen
