/*
 * Runs the mailbox's MessageManager against a server inside the test, from reading letters to
 * claiming their gifts. A claim does not pay: it returns debts, which OwedRewards turns into money
 * and energy, so the tests look at the balances before and after that step. Connections, lost
 * answers and restarts are put between the two to show that a gift is paid once and no more. The
 * last tests cover which letters are shown, in what order, for how long, and how a stored message
 * is read.
 */
#include <algorithm>

#include <fmt/core.h>

#include "game/collection/mail/MessageManager.h"
#include "game/common/MailSignals.h"
#include "game/framework/format/DateTimeUtils.h"
#include "game/server/TimeProvider.h"
#include "localserver/ServerWorld.h"
#include "platform/StoredSettings.h"
#include "support/game/PlayerTest.h"
#include "support/game/Rebuild.h"
#include "support/game/ShippedConfig.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* Welcome = "Mail/Welcome_Subject";

class MailTest : public PlayerTest {
public:
    // Stands for a start of the game: a new manager replaces the former one and reads the mailbox,
    // and three seconds let the answer arrive. Tests call it again to see what outlives a restart.
    void Launch() {
        Rebuild<MessageManager>(config).GetMessages();
        Advance(3s);
    }

    /// The server writes a message, and the game has time to hear of it.
    void Post(const std::string& subject, const std::string& rewards = {}) {
        // Whether the letter has a reward follows from the text given, so Post("news") carries
        // none. Each letter posted here lasts two days, which the tests that step 48 or 49 hours
        // count on.
        server.local.Transact([&](ServerWorld& world) {
            world.mail.Post(
                GetManager<NakamaServer>().UserId(),
                {.subject = subject, .with_reward = !rewards.empty(), .rewards = rewards, .expired_after = 2},
                Clock::UtcNow());
        });
        Advance(3s);
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& message : mail->Messages()) {
            titles.push_back(message->title);
        }
        return titles;
    }

    const MessageConfig config = ShippedConfig<MessageConfig>("MessageConfig");
    TestServer server{*this};
    GameManagerReference<MessageManager> mail;
};

TEST_F(MailTest, ALateConnectionBringsTheWelcomeGiftWhichIsClaimedOnce) {
    // Listening starts before the launch, so that no signal sent during it is missed.
    const auto& hidden = Listen<HideMailSignal>();
    // The mailbox is first read with no connection. The gift must then arrive through Connect
    // alone, without a second launch.
    Launch();
    server.Connect();
    Advance(3s);
    ASSERT_THAT(Titles(), ElementsAre(Welcome));
    const auto gift = mail->Messages().front();
    EXPECT_EQ(gift->type, MessageType::GiftFromAdministration);

    // Reading and claiming are separate: after a restart the gift is still marked read, yet it
    // counts as unread mail until its reward is taken.
    Await(mail->ReadMessage(gift->id));
    Launch();
    EXPECT_TRUE(mail->Messages().front()->read && mail->UnreadMailAvailable());

    // A claim made while the server is down fails without using up the gift, which the next claim
    // can still take.
    server.isUp = false;
    EXPECT_FALSE(Await(mail->CollectReward(gift->id)));
    server.isUp = true;
    // The first claim is deliberately not awaited, so the second is made while it is still under
    // way. The second is refused and the first alone brings the rewards.
    const auto first = mail->CollectReward(gift->id);
    EXPECT_FALSE(Await(mail->CollectReward(gift->id)));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    ASSERT_TRUE(first.Result());
    Advance(2s);
    EXPECT_FALSE(mail->UnreadMailAvailable());

    // The game closes before the window has paid the gift, and the next start pays it once.
    const std::vector<ClaimedMailReward> claimed = first.Result().value();
    ASSERT_THAT(claimed, ElementsAre(Field(&ClaimedMailReward::reward, Field(&MessageReward::amount, 25000)),
                                     Field(&ClaimedMailReward::reward, Field(&MessageReward::amount, 10))));
    // The claim has succeeded, but the wallet is untouched until the debts are paid.
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 0);
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 25000);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 10);
    // Paying by hand a debt that PayLeftovers has already settled must add nothing: the balance
    // stays at 25000 rather than going to 50000.
    OwedRewards::Pay(claimed[0].debt);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 25000);

    // The claimed letter leaves the list at the next read, and with the mailbox empty the last
    // signal asks for the mail to be hidden.
    Await(mail->GetMessages());
    Advance(2s);
    EXPECT_THAT(Titles(), IsEmpty());
    EXPECT_TRUE(hidden.back().value);
}

TEST_F(MailTest, AClaimWhoseAnswerWasLostIsPaidOnceTheMailboxShowsItGranted) {
    server.Connect();
    Launch();
    const std::string gift = mail->Messages().front()->id;
    // The request reaches the server and is granted, but the game never hears so. This differs
    // from isUp = false, where the server learns nothing of the claim.
    server.LoseAnswers(true);
    EXPECT_FALSE(Await(mail->CollectReward(gift)));
    server.LoseAnswers(false);
    EXPECT_FALSE(Await(mail->CollectReward(gift))) << "the server granted it already";
    TakeErrors();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 0);

    // The next read finds it granted, and pays what it holds, once.
    Launch();
    // No debt is paid by hand here: reading the mailbox is enough to pay a gift that the server
    // shows as granted.
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 25000);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 10);
    EXPECT_THAT(Titles(), IsEmpty());
    // Another start and another payment of leftovers both find the debt settled, so the 25000 does
    // not double.
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 25000);
}

TEST_F(MailTest, AClaimThatNeverReachedTheServerOwesNothingAndCanBeMadeAgain) {
    server.Connect();
    Launch();
    const std::string gift = mail->Messages().front()->id;
    // The game cannot tell this failure from a lost answer when it happens. The next read decides:
    // the gift is still unclaimed on the server, so nothing is owed and the balance stays 0.
    server.isUp = false;
    EXPECT_FALSE(Await(mail->CollectReward(gift)));
    server.isUp = true;
    Launch();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 0);
    const auto claimed = Await(mail->CollectReward(mail->Messages().front()->id));
    ASSERT_TRUE(claimed);
    for (const ClaimedMailReward& reward : *claimed) {
        OwedRewards::Pay(reward.debt);
    }
    // A start after the payment must not pay the same gift again.
    Launch();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 25000);
}

TEST_F(MailTest, NewMailShowsFirstABrokenOneIsSkippedAndOldOnesExpire) {
    server.Connect();
    Launch();
    // The rewards text is not one well-formed JSON array. The letter is left out of the list, and
    // the ones around it still show.
    Post("broken", R"([],"rewards":[{"type":"coins","value":"1"}])");
    Post("news");
    EXPECT_THAT(Titles(), ElementsAre("news", Welcome));
    // Both posted letters were given two days and are now a few seconds older than that, while the
    // welcome gift stays.
    Step(48h);
    Advance(2s);
    EXPECT_THAT(Titles(), ElementsAre(Welcome));
}

TEST_F(MailTest, RewardsWaitForTheirFeatureAndThenComeToTheFront) {
    server.Connect();
    Launch();
    // The one reward of this letter is still locked, so the whole letter is held back. "mixed" has
    // coins that can be taken already, so it shows with its chest marked as locked.
    Post("jewels", R"([{"type":"jewelry","value":"2"}])");
    Post("mixed", R"([{"type":"golden_chest","value":"1"},{"type":"coins","value":"5"}])");
    Post("news");
    ASSERT_THAT(Titles(), ElementsAre("news", "mixed", Welcome));
    // The chest was posted first but is listed after the coins, hence false and then true.
    EXPECT_THAT(mail->Messages()[1]->rewards,
                ElementsAre(Field(&MessageReward::locked, false), Field(&MessageReward::locked, true)));

    FinishTutorial();
    SetProgress(8);
    Advance(2s);
    // "jewels" is the oldest of the three posted letters, yet it goes to the front because it has
    // only just become available.
    EXPECT_THAT(Titles(), ElementsAre("jewels", "news", "mixed", Welcome));
    UnlockCollection();
    // Opening the collection unlocks the chest in the letter already loaded. The new order, with
    // "mixed" in front, is checked after the next launch.
    EXPECT_FALSE(mail->Messages()[0]->rewards.at(1).locked);
    Launch();
    EXPECT_THAT(Titles(), ElementsAre("mixed", "jewels", "news", Welcome));

    // By now the three posted letters are past their two days.
    Step(49h);
    Launch();
    EXPECT_EQ(StoredSettings::Current().GetString("OverrideSortingMessages"), "");
}

TEST_F(MailTest, AGiftLastsItsDaysByTheServersClockWhereverThisDevicesStands) {
    // A server of its own whose calendar is 300 days ahead of this device's, as a test's clock may be.
    const DateTime serverNow = Clock::UtcNow() + TimeSpan::FromDays(300);
    // The canned time and the provider that uses it are in place before the connection and the
    // launch, so the letters are read with the server's calendar known.
    server.cannedReplies[ServerCommand::Time] = {fmt::format(R"({{"value":"{}"}})", FormatExact(serverNow)), ""};
    ManagersHolder::AddManager<ITimeProvider>(std::make_shared<TimeProvider>());
    server.Connect();
    Launch();
    server.local.Transact([&](ServerWorld& world) {
        world.mail.Post(GetManager<NakamaServer>().UserId(),
                        {.subject = "gift",
                         .with_reward = true,
                         .rewards = R"([{"type":"coins","value":"5"}])",
                         .expired_after = 30},
                        serverNow);
    });
    Advance(3s);
    const auto gift =
        std::ranges::find_if(mail->Messages(), [](const auto& message) { return message->title == "gift"; });
    ASSERT_NE(gift, mail->Messages().end());
    const TimeSpan left = (*gift)->expirationDate - Clock::Now();
    // Taken straight from the server's calendar, the end would be 300 + 30 = 330 days away on this
    // device. Moved to the device's clock it is 30 days less the few seconds since the post.
    EXPECT_GT(left, TimeSpan::FromDays(29));
    EXPECT_LE(left, TimeSpan::FromDays(30));
}

TEST_F(MailTest, AStoredMessageIsReadByTheConfiguration) {
    clock.SetUtcOffset(2h);
    MessageDTO stored{
        .type = "robbery",
        .date = "2026-03-01 10:00:00",
        .with_reward = true,
        .rewards =
            R"([{"type":"diamond_chest","value":"3"},{"type":"unknown","value":"1"},{"type":"coins","value":"lots"},)"
            R"({"type":"energy","value":"7"},{"type":"coins","value":"1"}])"};
    const MailMessage message = MailMessage::FromDTO(stored, config).value();
    // The stored date is in UTC, so 10:00 becomes 12:00 at an offset of two hours. A robbery note
    // given no days of its own ends five days later, on 6 March.
    EXPECT_EQ(message.expirationDate, DateTime(2026, 3, 6, 12, 0, 0));
    // Two of the five entries are kept. The chest is stored first but comes out last, after the
    // energy.
    ASSERT_THAT(message.rewards, ElementsAre(Field(&MessageReward::amount, 7), Field(&MessageReward::amount, 3)));
    EXPECT_EQ(ToJson(*message.rewards[1].Payment()), ToJson(OwedReward::Chest(3, 3)));

    // Only the type changes, yet the letter is now past its time: how long a letter lasts depends
    // on its type.
    stored.type = "gift";
    EXPECT_FALSE(MailMessage::FromDTO(stored, config)) << "expired";
    // A date that cannot be read gives no message, not an exception.
    stored.date = "yesterday";
    EXPECT_FALSE(MailMessage::FromDTO(stored, config));
}

}  // namespace
}  // namespace hollyfen
