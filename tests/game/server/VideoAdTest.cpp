/*
 * Plays rewarded videos on a clock that the tests move. The fixture turns five VideoAd signals
 * into words in one list, so a test checks both which signals came and in what order. In the four
 * ways that a request ends here, watched, skipped, not loaded or failed, the cancel signal comes
 * last. Other tests raise the ad service's own events to check retries and revenue, and the last
 * two cover the button and the cooldown between watches.
 */
#include "core/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/server/ads/VideoAd.h"
#include "game/server/ads/VideoAdCooldownManager.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

class Video : public ViewTest {
protected:
    Video() {
        Note<VideoAd::OnAdStarted>("started");
        Note<VideoAd::OnAdRewarded>("rewarded");
        Note<VideoAd::OnAdCompleted>("completed");
        Note<VideoAd::OnAdFailedToShow>("failed");
        Note<VideoAd::OnAdCanceled>("canceled");
        video.Init("key", "unit");
    }

    template <class Signal>
    void Note(const char* name) {
        Signals::Subscribe<Signal>(owner, [this, name] { heard.emplace_back(name); });
    }

    void ShowWhenLoaded() {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(StepUntil([] { return GetManager<VideoAd>().IsAdLoaded(); }));
        GetManager<VideoAd>().Show();
        Advance(1s);
    }

    VideoAd& video = ManagersHolder::Create<VideoAd>();
    std::vector<std::string> heard;
};

TEST_F(Video, WatchingPaysOnceEvenAfterARestart) {
    // Two instances have run Init by the time the video plays. A handler left over from the ended
    // one could add a second "rewarded" to the list.
    const auto previousRun = std::make_shared<VideoAd>();
    previousRun->Init("key", "unit");
    previousRun->EndLifetime();
    ShowWhenLoaded();
    EXPECT_FALSE(video.IsAdLoaded());
    Advance(6s);
    EXPECT_THAT(heard, ElementsAre("started", "rewarded", "completed", "canceled"));
    EXPECT_TRUE(video.IsAdLoaded());
}

TEST_F(Video, SkippingPaysNothing) {
    ShowWhenLoaded();
    Tap(Named("skip"));
    Advance(6s);
    EXPECT_THAT(heard, ElementsAre("started", "canceled"));
}

TEST_F(Video, ACallerAlwaysHearsTheEndOfItsRequest) {
    video.Show();
    // The exchange empties the list, so the next comparison holds only the second request.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("canceled"));

    platform.services.ads->SetPlayer([]() -> Task<bool> { throw Error("no screen"); });
    ShowWhenLoaded();
    EXPECT_THAT(heard, ElementsAre("started", "failed", "canceled"));
}

TEST_F(Video, TheWaitAfterAFailedLoadDoublesUpTo64Seconds) {
    platform.services.ads->EndLifetime();
    IRewardedAds& service = IRewardedAds::Current();
    const auto& requests = Listen<VideoAd::OnAdRequested>();
    // The round for 4 checks that nothing is requested by 3.9 seconds and that one request has
    // gone out by 4.1. The load reported at the end of a round does not bring the wait back to 2:
    // the next failure waits 8.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
        const std::size_t before = requests.size();
        service.onLoadFailed.Raise();
        Step(Seconds(seconds - 0.1));
        EXPECT_EQ(requests.size(), before) << seconds;
        Step(0.2s);
        EXPECT_EQ(requests.size(), before + 1) << seconds;
        service.onLoaded.Raise();
    }
}

TEST_F(Video, NegativeRevenueIsNotReported) {
    const auto journal = platform.dataFolder / FileAnalytics::FileName;
    AdRevenue revenue;
    revenue.amount = -1;
    IRewardedAds::Current().onRevenuePaid.Raise(revenue);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Adjust] negative revenue -1"));
    EXPECT_FALSE(Files::Exists(journal));
    revenue.amount = 0.25;
    // One impression in the journal shows that the negative payment was not counted either.
    IRewardedAds::Current().onRevenuePaid.Raise(revenue);
    EXPECT_THAT(Files::Read(journal), testing::HasSubstr(R"("amount":0.25,"currency":"USD","impressions":1)"));
}

TEST_F(Video, TheButtonIsDeadUntilAVideoIsReady) {
    Device::Current().isOnline = false;
    Node& node = Show(R"(<Button component="VideoAdButtonControl" button="#self" buttonText="#text" images="#face">
                           <Image id="face"/><Label id="text"/>
                         </Button>)");
    const Label& text = Named("text").Require<Label>();
    Advance(1s);
    EXPECT_FALSE(node.Require<Button>().IsInteractable());
    EXPECT_EQ(text.Text(), "No video");

    Device::Current().isOnline = true;
    Advance(2s);
    EXPECT_TRUE(node.Require<Button>().IsInteractable());
    Translation::Current().SetLanguageCode("es");
    StepFrames();
    EXPECT_EQ(text.Text(), "Ver");
}

TEST_F(Video, ACooldownStartsAfterItsWatchesAndOutlastsARestart) {
    constexpr auto Energy = VideoCooldownObjectType::Energy;
    EXPECT_FALSE(VideoAdCooldownManager().IsOnCooldown(Energy));

    VideoAdCooldownManager manager({VideoCooldownObject(Energy, 1h, 2)});
    manager.IncreaseWatches(Energy);
    EXPECT_FALSE(manager.IsOnCooldown(Energy));
    manager.IncreaseWatches(Energy);
    EXPECT_TRUE(manager.IsOnCooldown(Energy));
    EXPECT_FALSE(manager.IsOnCooldown(VideoCooldownObjectType::Money));

    // A new object of the same type takes up the cooldown from storage, as after a restart. At
    // exactly one hour it still holds, and one second later it has run out.
    VideoCooldownObject restored(Energy, 1h, 2);
    // No manager owns this object, so the test ties it to the signal itself.
    restored.onExpired = &VideoAdCooldownManager::CooldownExpired;
    const auto& expired = Listen<VideoCooldownExpiredSignal>();
    clock.Advance(1h);
    restored.CheckExpiration();
    EXPECT_TRUE(restored.OnCooldown());
    clock.Advance(1s);
    restored.CheckExpiration();
    EXPECT_EQ(storage.TryGetData<bool>("VideoCooldown_Energy"), false);
    EXPECT_EQ(expired.size(), 1U);
}

}  // namespace
}  // namespace hollyfen
