/*
 * Fires game signals and checks which analytics services hear of them and in what form. A signal
 * goes through the translator to the hub, which hands it to the back ends the event names, and
 * their calls are read back from a journal file as one line each. Reading empties the journal, so
 * each check sees just what its own signal caused. The server tests go through a test server
 * instead and must advance the clock before its requests have finished.
 */
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "core/text/Strings.h"
#include "game/common/LocationSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/server/NakamaServer.h"
#include "game/server/analytics/AnalyticsSignal.h"
#include "game/server/analytics/NakamaAnalyticsSystem.h"
#include "game/server/analytics/SignalAnalytics.h"
#include "support/game/RulesTest.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum AnalyticSystemName;

class Analytics : public RulesTest {
protected:
    // Sets the platform before the back ends are added, so that they start as on that device.
    // Whatever they report while starting is thrown away, or it would show up in the first check
    // of a test.
    void StartOn(DevicePlatform device) {
        Device::Current().platform = device;
        hub.AddBackEnds(0);
        TakeCalls();
    }

    /// What has reached the services since the last time, each as "service call details".
    std::vector<std::string> TakeCalls() const {
        const auto journal = platform.dataFolder / FileAnalytics::FileName;
        std::vector<std::string> calls;
        // A missing journal counts as no calls. Pieces that aren't JSON are skipped, among them
        // the empty one after the last line break.
        for (const std::string& line : Split(Files::TryRead(journal).value_or(""), '\n')) {
            if (const auto call = Json::TryParse(line)) {
                calls.push_back(fmt::format("{} {} {}", (*call)["service"].AsString(), (*call)["call"].AsString(),
                                            (*call)["details"].ToString()));
            }
        }
        // Without the removal the next reading would return these calls again. Later calls create
        // the file anew.
        Files::Remove(journal);
        return calls;
    }

    template <class Signal>
    std::vector<std::string> CallsFor(const Signal& signal) const {
        // The journal is read straight after firing, without advancing the clock, so this suits
        // only back ends that write before Fire returns.
        Signals::Fire(signal);
        return TakeCalls();
    }

    // The translator is built from the hub, so the hub must be declared first: members are
    // constructed in this order and destroyed in reverse.
    AnalyticsManager hub;
    SignalAnalytics translator{hub};
};

TEST_F(Analytics, AnEventReachesTheBackEndsItNamesEachInItsOwnForm) {
    StartOn(DevicePlatform::Android);
    EXPECT_THAT(
        CallsFor(GirlProgressSignal{4, 2, StageType::Dialog}),
        ElementsAre(
            R"(attribution event {"token":"smpl09","params":{"girlId":"4","step":"2","type":"Dialog"}})",
            R"(product event {"name":"increment_girl_progress","params":{"girlId":4,"step":2,"type":"Dialog"}})",
            R"(mobile event {"name":"increment_girl_progress","params":{"girlId":4,"step":2,"type":"Dialog"}})"));
    // The event decides its audience: this one goes to one service and the next to two. The Custom
    // event after them leaves no call, because it names none of the services that write to the
    // journal.
    EXPECT_THAT(CallsFor(TournamentQualifiedSignal{"Turbo"}), ElementsAre(HasSubstr("product event")));
    EXPECT_THAT(CallsFor(VipClubUnlockedLocationSignal()), ElementsAre(HasSubstr("attribution"), HasSubstr("product")));
    EXPECT_THAT(CallsFor(AnalyticsSignal{"click", {{"n", 1}}, {Custom}}), IsEmpty());
}

TEST_F(Analytics, TheDesktopWritesWhatEachBackEndGetsToTheFile) {
    StartOn(DevicePlatform::Desktop);
    EXPECT_THAT(CallsFor(GirlProgressSignal{4, 2, StageType::Dialog}),
                ElementsAre(HasSubstr(R"(attribution event {"token":"smpl09","params":{"girlId":"4")"),
                            HasSubstr(R"(product event {"name":"increment_girl_progress")"),
                            HasSubstr(R"(mobile event {"name":"increment_girl_progress")")));
    // The level reported is one above the number the signal carries: 3 becomes 4.
    EXPECT_THAT(CallsFor(PlayerLevelIncrease{3}), ElementsAre("product level 4"));
}

TEST_F(Analytics, TheFileKeepsThePreviousRunsAndStopsAtItsSize) {
    const TemporaryFolder folder;
    Files::Write(folder / FileAnalytics::FileName, "last run\n");
    // Construction moves the last run's journal to the previous name before anything is written,
    // and 400 is the most bytes the new one may hold.
    FileAnalytics file(folder.Path(), 400);
    EXPECT_EQ(Files::TryRead(folder / FileAnalytics::PreviousFileName), "last run\n");
    for (int step = 0; step < 20; ++step) {
        file.TutorialStep(step);
    }
    const std::string written = Files::TryRead(folder / FileAnalytics::FileName).value_or("");
    EXPECT_LE(written.size(), 400U);
    // More than three pieces means that several steps were written before the limit. Step 0 is
    // still there, so a full file turns new lines away and keeps the old ones.
    EXPECT_THAT(Split(written, '\n'), SizeIs(testing::Gt(3U)));
    EXPECT_THAT(written, HasSubstr(R"("call":"tutorial","details":0)"));
}

TEST_F(Analytics, TheTutorialIsReportedAsNumberedSteps) {
    StartOn(DevicePlatform::IPhone);
    // The start and the end of the tutorial use the negative numbers -1 and -2, which keeps them
    // apart from steps numbered from 0 up.
    EXPECT_THAT(CallsFor(OnTutorialStarted()), ElementsAre("product tutorial -1"));
    // Looks at the last call alone, since a step can send other calls ahead of its number.
    EXPECT_EQ(CallsFor(TutorialStepCompleteSignal{"Spin", 5, 2}).back(), "product tutorial 2");
    EXPECT_THAT(CallsFor(TutorialStepCompleteSignal{"Hint", 5, -1}), SizeIs(3));
    EXPECT_EQ(CallsFor(TutorialCompletedSignal()).back(), "product tutorial -2");
}

TEST_F(Analytics, WhatAServiceCannotTakeIsLogged) {
    StartOn(DevicePlatform::Android);
    // Each service copes in its own way. Attribution has no token for this name, so it sends
    // "error" with the flag as text; product drops the flag but still sends the event; mobile
    // sends nothing, which leaves two calls for three services.
    EXPECT_THAT(CallsFor(AnalyticsSignal{"unmapped", {{"flag", true}}, {Adjust, DevToDev, Firebase}}),
                ElementsAre(R"(attribution event {"token":"error","params":{"flag":"True"}})",
                            R"(product event {"name":"unmapped","params":{}})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't find map for unmapped", HasSubstr("Wrong parameter value type!"),
                                          HasSubstr("Wrong parameter value type!")));
    // The event name comes from the adapter's class name: the package and the "MediationAdapter"
    // ending go, and the rest is put in lower case.
    EXPECT_EQ(SignalAnalytics::AdWatchedEventName("com.example.FooMediationAdapter"), "foo_ad_watched");
}

TEST_F(Analytics, OnlyRealOrdersCountAsRevenue) {
    StartOn(DevicePlatform::Android);
    // On Android the order id must begin with "GPA.", on the iPhone that same beginning rules it
    // out while an empty id still counts, and the desktop reports no purchase even with an Android
    // id. A purchase that counts makes two calls.
    const std::tuple<DevicePlatform, const char*, bool> cases[] = {
        {DevicePlatform::Android, "GPA.1234", true}, {DevicePlatform::Android, "1234", false},
        {DevicePlatform::IPhone, "1234", true},      {DevicePlatform::IPhone, "", true},
        {DevicePlatform::IPhone, "GPA.1234", false}, {DevicePlatform::Desktop, "GPA.1234", false}};
    for (const auto& [device, order, reported] : cases) {
        // The platform changes after the back ends have started, so the order is judged by the
        // device at the time of the purchase.
        Device::Current().platform = device;
        InAppPurchasedSignal purchase;
        purchase.transactionId = order;
        EXPECT_THAT(CallsFor(purchase), SizeIs(reported ? 2 : 0)) << order;
    }
}

TEST_F(Analytics, ThePublicDeviceIdIsNotTheOneThatLogsIn) {
    TestServer server{*this};
    NakamaServer& connection = server.Connect();
    StartOn(DevicePlatform::Android);
    // Gives the request that stores the new id time to finish before it is read back.
    Advance(0.2s);
    const auto stored = Await(connection.ReadDataAsync<StringDTO>({"UserData", "DevToDevDeviceId"}));
    // The stored id has 36 characters, the length of a UUID written with its dashes, and must
    // differ from the identifier of the device itself.
    EXPECT_THAT(stored.value().value, testing::AllOf(SizeIs(36), testing::Ne(Device::Current().identifier)));
}

TEST_F(Analytics, AServerOutOfReachLeavesTheDeviceIdForTheNextStartWithoutAnError) {
    TestServer server{*this};
    server.Connect();
    // Goes down only after the connection is made, so it is the back ends' own request for the
    // device id that fails, and that must not be logged as an error.
    server.isUp = false;
    StartOn(DevicePlatform::Android);
    Advance(0.2s);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Analytics, OurOwnServerGetsEveryParameterAsText) {
    TestServer server{*this};
    server.Connect();
    // Added directly, without StartOn, so this is the one back end in the hub. Unlike those that
    // write to the journal, it takes events addressed to Custom.
    hub.AddSystem(std::make_unique<NakamaAnalyticsSystem>());
    // Taken before sending, because Advance moves the clock and the event must carry the moment it
    // was sent, not the moment it arrived.
    const std::string now = Clock::Now().ToString();
    hub.SendCustomEvent("click", {{"n", 1}}, {Custom});
    Advance(0.2s);
    const Json sent = Json::Parse(server.Sent("saveMetrics").at(0));
    EXPECT_EQ(sent["eventName"], "click");
    // The parameters travel as JSON text inside a JSON field, with the number 1 turned into "1"
    // and the platform and date added after the event's own.
    EXPECT_EQ(sent["jsonData"], R"({"n":"1","platform":"editor","originalDate":")" + now + "\"}");
}

}  // namespace
}  // namespace hollyfen
