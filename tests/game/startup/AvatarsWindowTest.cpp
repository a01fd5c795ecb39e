#include <chrono>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "core/async/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowWhole.h"
#include "engine/ui/Toggle.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

constexpr std::size_t Avatars = 16;

class AvatarsWindowTest : public GameTest {
public:
    AvatarsWindowTest() { Launch(); }

    /// One frame at the real pace with the workers on their threads, drawn as the game draws it, so that the portraits
    /// ordered in it take their figures.
    void StepAtRealPace() {
        Scheduler::Current().SetWorkersInline(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        session.Step();
        session.GetRenderer().Prepare(session.DrawFrame());
    }

    static const Node* Window() { return Stage::Current().Root().Find("AvatarsWindow"); }

    /// Whether a player could see the window: it is built, and nothing holds it back.
    static bool IsSeen(const Node& window) {
        const auto* whole = window.GetComponent<ShowWhole>();
        return whole == nullptr || !whole->IsWithheld();
    }

    /// The choices whose portrait would show in the ring.
    static std::size_t PortraitsShown(const Node& window) {
        std::size_t shown = 0;
        for (const Toggle* choice : window.GetComponentsInChildren<Toggle>()) {
            const auto& portrait = choice->GetNode().Require<Image>();
            shown += portrait.GetSprite() && portrait.Alpha() > 0.0F ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(AvatarsWindowTest, TheWindowIsFirstSeenWithEveryPortraitAndNeverAnEmptyRing) {
    // As the profile's avatar button opens it, in a game whose workers run on their threads from the start.
    Scheduler::Current().SetWorkersInline(false);
    GetManager<IWindowManager>().Open("AvatarsWindow", {std::string("UI_profile_icon_01")});
    int framesUnseen = 0;
    int framesSeen = 0;
    for (int frame = 0; frame < 1200 && framesSeen < 3; ++frame) {
        StepAtRealPace();
        const Node* window = Window();
        if (window != nullptr && IsSeen(*window)) {
            ++framesSeen;
            ASSERT_EQ(PortraitsShown(*window), Avatars) << "frame " << frame;
        } else if (window != nullptr) {
            ++framesUnseen;
        }
    }
    EXPECT_EQ(framesSeen, 3) << "the window never came";
    EXPECT_GT(framesUnseen, 0) << "its figures were made on the workers, in frames before it was seen";
    // Seen, it takes taps as ever.
    Play("tap UI_profile_icon_03 \n tap accept \n until closed AvatarsWindow");
    EXPECT_EQ(Get("account avatar"), "UI_profile_icon_03");
}

TEST_F(AvatarsWindowTest, WhileTheWorkersRunOnTheMainThreadTheWindowIsSeenAtOnce) {
    Play("tap avatarButton \n until open AvatarsWindow");
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(IsSeen(*Window()));
    EXPECT_EQ(PortraitsShown(*Window()), Avatars);
}

}  // namespace
}  // namespace hollyfen
