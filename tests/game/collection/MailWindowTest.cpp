/*
 * Taps through the mail window as a player would, with a real MessageManager and a server inside
 * the test behind it. Letters are posted or robberies reported on the server, the window is
 * opened, a letter is picked by its subject, and the tests read back the texts, the buttons and
 * the wallet. Time is advanced in small steps, since a gift is paid piece by piece and the window
 * refuses to close until that is done. Unlike a bare claim on the manager, the collect button here
 * also pays what was claimed.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/mail/MessageManager.h"
#include "game/collection/mail/ui/MailViews.h"
#include "game/common/CollectionSignals.h"
#include "game/framework/windows/UIWindow.h"
#include "game/startup/StartupWindows.h"
#include "localserver/ServerWorld.h"
#include "support/engine/Pointer.h"
#include "support/game/PlayerTest.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

constexpr std::string_view Key = WindowsList::MailWindow;
// The chest stands first on purpose, so that a test can tell whether the window puts the coins
// before it.
constexpr const char* CoinsAndChest = R"([{"type":"golden_chest","value":"1"},{"type":"coins","value":"5500"}])";

class MailWindowTest : public PlayerTest {
protected:
    // The chest window must be defined before a gift can open it, and the server connected before
    // the mailbox is first read. Every test therefore begins with the welcome letter in the list.
    MailWindowTest() {
        DefineWindow(WindowsList::ChestOpenWindow);
        server.Connect();
        StartMail();
    }

    /// As a start of the game does: the mailbox is read afresh.
    void StartMail() {
        ManagersHolder::Create<MessageManager>(ShippedConfig<MessageConfig>("MessageConfig")).GetMessages();
        Advance(3s);
    }

    void Post(MessageDTO message) {
        server.local.Transact([&](ServerWorld& world) {
            world.mail.Post(GetManager<NakamaServer>().UserId(), std::move(message), Clock::UtcNow());
        });
        Advance(3s);
    }

    // The second lets the window finish opening before anything in it is tapped.
    void Open() {
        windows.Open(Key);
        Advance(1s);
    }

    /// The letters in the list, by their subject as shown.
    MailItem& Letter(std::string_view subject) const {
        // Compares the first label found in each item, which is the subject. A missing letter
        // throws, and a test uses that to show that a claimed gift is gone.
        for (MailItem* item : root.GetComponentsInChildren<MailItem>()) {
            if (item->GetNode().GetComponentInChildren<Label>()->Text() == subject) {
                return *item;
            }
        }
        throw Error(fmt::format("no letter '{}'", subject));
    }

    void Pick(std::string_view subject) {
        Tap(Letter(subject).GetNode());
        Advance(0.5s);
    }

    // Takes the first label at or below the node, so it works for a label itself and for a box
    // around one.
    std::string TextOf(std::string_view node) const { return Named(node).GetComponentInChildren<Label>()->Text(); }
    bool CanCollect() const { return Named("collect").GetComponent<Button>()->IsInteractable(); }
    // Asks the window to go back as the player would. The window may refuse, so the tests check
    // afterwards whether it is still open.
    void GoBack() { Named(Key).GetComponent<UIWindow>()->Back(); }
    void CloseChest() {
        windows.Close(WindowsList::ChestOpenWindow);
        Advance(0.2s);
    }

    TestServer server{*this};
    GameManagerReference<MessageManager> mail;
};

TEST_F(MailWindowTest, AGiftOfCoinsAndAChestIsPaidOnceInOrderAndTheWindowWaitsForTheLast) {
    UnlockCollection();
    const auto& chests = Listen<OpenChestsSignal>();
    Post({.type = "gift",
          .subject = "A present",
          .text = "For you",
          .with_reward = true,
          .rewards = CoinsAndChest,
          .expired_after = 3});
    Open();
    // The present and the welcome letter. Picking the present reads it, which brings the count to
    // 1.
    EXPECT_EQ(TextOf("unread"), "2");
    Pick("A present");
    EXPECT_EQ(TextOf("body"), "For you");
    // The gift lasts three days but was posted some seconds ago, so two whole days and a part are
    // left, and the part is dropped.
    EXPECT_EQ(TextOf("daysLeft"), "Days left: 2");
    EXPECT_EQ(TextOf("unread"), "1");
    // The rewards are laid out in a group named by how many there are: "2" here, and "1" when a
    // single reward shows.
    EXPECT_TRUE(Named("2").IsActive());
    // Chests come last.
    EXPECT_EQ(Named("2").Find("reward1")->GetComponentInChildren<Label>()->Text(), "5,5K");
    EXPECT_TRUE(Named("2").Find("reward2")->Find("chest2")->IsActive());

    Tap(Named("collect"));
    // The steps after the tap: at 0.1 s the claim is under way and Back is refused, at 0.6 s the
    // coins are paid and no chest has opened, at 1.1 s the chest window is open.
    Advance(0.1s);
    GoBack();
    EXPECT_TRUE(windows.IsOpen(Key));
    Advance(0.5s);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 5500);
    EXPECT_TRUE(chests.empty());
    Advance(0.5s);
    ASSERT_TRUE(windows.IsOpen(WindowsList::ChestOpenWindow));
    EXPECT_EQ(chests.size(), 1U);
    GoBack();
    EXPECT_TRUE(windows.IsOpen(Key)) << "still paying the chest";

    // Closing the chest window lets the payment end, but the mail window stays a little longer to
    // show what was taken.
    CloseChest();
    GoBack();
    EXPECT_TRUE(windows.IsOpen(Key)) << "still showing what was taken";
    Advance(1s);
    EXPECT_TRUE(Named("collected").IsActive());
    EXPECT_FALSE(Named("collect").IsActive());
    GoBack();
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen(Key));

    // At the next start the gift is gone, and nothing more is paid.
    StartMail();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 5500);
    EXPECT_EQ(chests.size(), 1U);
    Open();
    EXPECT_THROW(Letter("A present"), Error);
}

TEST_F(MailWindowTest, AClaimThatTheServerNeverGetsLeavesTheLetterClaimableAndTheWindowClosable) {
    Open();
    // The list shows the translated subject, while the manager's title for the same letter is its
    // key, Mail/Welcome_Subject.
    Pick("Welcome to Hollyfen!");
    server.isUp = false;
    Tap(Named("collect"));
    Advance(2s);
    EXPECT_TRUE(Named("failed").IsActive());
    EXPECT_TRUE(CanCollect());
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 0);
    GoBack();
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen(Key));
    TakeErrors();

    server.isUp = true;
    Open();
    Pick("Welcome to Hollyfen!");
    // Opened again, the window has forgotten the failed attempt, and the same letter can be
    // claimed for its full 25000 and 10.
    EXPECT_FALSE(Named("failed").IsActive());
    Tap(Named("collect"));
    Advance(3s);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 25000);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 10);
}

TEST_F(MailWindowTest, AGiftPastItsDayCannotBeTaken) {
    Post({.type = "gift", .subject = "Late", .with_reward = true, .rewards = CoinsAndChest, .expired_after = 1});
    Open();
    Pick("Late");
    // The chest waits for the collection, so only the coins show.
    EXPECT_TRUE(Named("1").IsActive());
    // Less than a whole day is left, which reads as 0 although the gift can still be taken. The
    // text alone does not say whether it has expired; the button does.
    EXPECT_EQ(TextOf("daysLeft"), "Days left: 0");
    EXPECT_TRUE(CanCollect());
    // The gift runs out while its letter is open. The button must go dead without the letter being
    // picked again, and the count stays at 0 instead of falling below it.
    Step(24h);
    Advance(0.5s);
    EXPECT_EQ(TextOf("daysLeft"), "Days left: 0");
    EXPECT_FALSE(CanCollect());
}

TEST_F(MailWindowTest, ARobberWhoseFaceIsUnknownShowsTheDefaultFace) {
    server.local.Transact([&](ServerWorld& world) {
        world.mail.ReportRobbery(GetManager<NakamaServer>().UserId(), {.username = "Bea", .avatar_url = "lost"}, 5,
                                 Clock::UtcNow());
    });
    Advance(3s);
    Open();
    const auto notes = root.GetComponentsInChildren<MailItem>();
    // The robbery and the welcome letter. The newest stands first, so notes[0] is the robbery.
    ASSERT_EQ(notes.size(), 2U);
    Tap(notes[0]->GetNode());
    Advance(0.5s);
    EXPECT_EQ(TextOf("robberNameText"), "Bea");
    EXPECT_EQ(Named("robberFace").Find("image")->GetComponent<Image>()->GetSprite(),
              Sprite::Find("cast/avatars/UI_profile_icon_default"));
}

TEST_F(MailWindowTest, ARobberyNoteShowsTheRobberAsPlainTextAndIsReadOnlyByOk) {
    server.local.Transact([&](ServerWorld& world) {
        world.mail.ReportRobbery(GetManager<NakamaServer>().UserId(), {.username = "<b>Ann</b>"}, 7, Clock::UtcNow());
        // A robber with no name or face. Reported last, this note becomes notes[0], Ann's is
        // notes[1] and the welcome letter is notes[2].
        world.mail.ReportRobbery(GetManager<NakamaServer>().UserId(), {}, 3, Clock::UtcNow());
    });
    Advance(3s);
    Open();
    const auto notes = root.GetComponentsInChildren<MailItem>();
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_EQ(notes[0]->GetNode().GetComponentInChildren<Label>()->Text(), "You were robbed!");

    Tap(notes[1]->GetNode());
    Advance(0.5s);
    EXPECT_TRUE(Named("robbery").IsActive());
    EXPECT_FALSE(Named("subject").IsActive());
    EXPECT_FALSE(Named("rewards").IsActive());
    EXPECT_EQ(TextOf("stolen"), "7");
    // The angle brackets are swapped for similar-looking quotation marks, so a name holding markup
    // is shown letter by letter and does not turn bold.
    EXPECT_EQ(TextOf("robberNameText"), "\u2039b\u203AAnn\u2039/b\u203A");
    EXPECT_TRUE(Named("robberFace").Find("image")->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(Named("unknownRobber").IsActive());
    EXPECT_EQ(TextOf("unread"), "3") << "not read by looking";

    // A robbery note counts as read once OK is pressed, and the button then goes away. A gift is
    // read as soon as it is picked.
    Tap(Named("ok"));
    Advance(1s);
    EXPECT_FALSE(Named("ok").IsActive());
    EXPECT_EQ(TextOf("unread"), "2");

    // The items found before OK was pressed are used again, so the list has to keep them when a
    // letter's state changes.
    Tap(notes[0]->GetNode());
    Advance(0.5s);
    EXPECT_EQ(TextOf("stolen"), "3");
    EXPECT_TRUE(Named("unknownRobber").IsActive());
    EXPECT_TRUE(Named("ok").IsActive());

    // Going from a note to a gift must swap the panes, or the robber would stay on screen beside
    // the rewards.
    Pick("Welcome to Hollyfen!");
    EXPECT_FALSE(Named("robbery").IsActive());
    EXPECT_TRUE(Named("rewards").IsActive());

    StartMail();
    const auto& messages = mail->Messages();
    // Ann's note and the welcome letter, now read afresh from the server. The nameless note was
    // looked at without OK and stays unread.
    EXPECT_EQ(std::ranges::count_if(messages, [](const auto& message) { return message->read; }), 2);
}

}  // namespace
}  // namespace hollyfen
