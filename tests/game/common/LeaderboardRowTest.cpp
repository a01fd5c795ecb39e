/*
 * Leaderboard rows are tested from both ends: what a row shows once it is given a place, score,
 * name and prize, and how server records become the entries behind such rows. The row tests call
 * Init on one row node again and again and read its named children, so what an earlier call left
 * behind counts. The entry tests pass hand-made records to LeaderboardEntries and change the
 * stored profile between calls to see which source wins.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/RewardItem.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/TournamentRecord.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

class LeaderboardRowTest : public PlayerTest {
public:
    std::string Text(std::string_view name) const { return Named(name).Require<Label>().Text(); }
    bool Shown(std::string_view name) const { return Named(name).IsActive(); }

    // The node comes first because the next member looks up its component during initialisation.
    // The maxScore given here is what cuts a score of 12000 down to 9999 below.
    Node& rowNode = Show(R"(<Use id="row" template="Competition/Row" prizes="true" maxScore="9999"/>)");
    TournamentRecord& row = rowNode.Require<TournamentRecord>();
};

TEST_F(LeaderboardRowTest, ARowShowsItsPlaceScoreAndPrize) {
    // Money is shown in whole thousands, rounded down, but the item's visibility follows the raw
    // amount: 999 reads "0k" and is still shown, while 0 reads "0k" and is hidden. A place of 1000
    // is shown as a dash.
    const struct {
        int place;
        int score;
        int money;
        std::string_view placeShown;
        std::string_view scoreShown;
        std::string_view moneyShown;
        bool moneyItem;
    } cases[] = {
        {1000, 12, 999, "-", "12", "0k", true},
        {1, 12000, 1000, "1", "9999", "1k", true},
        {7, 0, 0, "7", "0", "0k", false},
    };
    for (const auto& [place, score, money, placeShown, scoreShown, moneyShown, moneyItem] : cases) {
        const RewardItem prize{.moneyAmount = money, .energyAmount = 0, .chestId = 2};
        row.Init(place, score, {}, "Ada", &prize, false);
        EXPECT_EQ(Text("place"), placeShown);
        EXPECT_EQ(Text("score"), scoreShown);
        EXPECT_EQ(Text("moneyLabel"), moneyShown);
        EXPECT_EQ(Shown("money"), moneyItem) << money;
        EXPECT_FALSE(Shown("energy"));
        // The collection is still locked.
        EXPECT_FALSE(Shown("golden"));
    }
}

TEST_F(LeaderboardRowTest, ARewardRowPromisesOnlyPhotosNotYetOwnedAndChestsOnceTheCollectionIsOpen) {
    UnlockCollection();
    // One of the prize's three photos is owned from the start, which leaves 1214 and 1216 to
    // promise.
    GetManager<PhotoManager>().AddMessage(1215, true);
    const RewardItem prize{.photoId = {1214, 1215, 1216}, .energyAmount = 5, .chestId = 3, .photoCount = 2};
    row.Init(2, 10, {}, "Ada", &prize, false);
    EXPECT_EQ(Text("photoLabel"), "2");
    // With the last argument true the label follows the photos still missing: two now, one after
    // 1216 is added, and after 1214 the item is hidden, although photoCount stays at 2 throughout.
    row.Init(2, 10, {}, "Ada", &prize, true);
    EXPECT_EQ(Text("photoLabel"), "2");
    GetManager<PhotoManager>().AddMessage(1216, true);
    row.Init(2, 10, {}, "Ada", &prize, true);
    EXPECT_EQ(Text("photoLabel"), "1");
    GetManager<PhotoManager>().AddMessage(1214, true);
    row.Init(2, 10, {}, "Ada", &prize, true);
    EXPECT_FALSE(Shown("photo"));
    EXPECT_TRUE(Shown("energy"));
    EXPECT_FALSE(Shown("golden"));
    // Chest 3 lights the diamond item and leaves the golden one dark. The same kind of prize
    // showed neither while the collection was locked.
    EXPECT_TRUE(Shown("diamond"));

    // Without a prize the items keep what they showed.
    row.Init(3, 10, {}, "Bea", nullptr, true);
    EXPECT_TRUE(Shown("diamond"));
    EXPECT_EQ(Text("name"), "Bea");
}

TEST_F(LeaderboardRowTest, ThePlayersRowStandsOut) {
    row.SetPlayer();
    EXPECT_EQ(Named("bg").Require<Image>().GetSprite(), Sprite::Find("ui/card_rose"));
}

// The rank comes before the score in the arguments but after it in the record, and both are
// strings, so a swap would compile. The avatar is pasted into the JSON unescaped and must hold no
// quotes; an empty one leaves the metadata empty.
ApiRecord Record(std::string owner, std::string name, std::string rank, std::string score, std::string avatar = {}) {
    return {.ownerId = std::move(owner),
            .username = std::move(name),
            .score = std::move(score),
            .rank = std::move(rank),
            .metadata = avatar.empty() ? std::string() : R"({"avatar_url":")" + avatar + R"("})"};
}

TEST_F(LeaderboardRowTest, RecordsComeByPlaceWithThePlayersOwnChoicesAndAFaceForEveryone) {
    const std::vector<std::string> faces = {"a(Clone)", "b", "c"};
    // The records are given out of order, as places 3, 1 and none. The result is sorted, with the
    // record that has no rank last and its empty score read as 0.
    const ApiRecordList records{{Record("bot", "Bot <b>", "3", "40", "x"), Record("me", "server name", "1", "90"),
                                 Record("late", "Late", "", "")}};

    auto entries = LeaderboardEntries(records, "me", faces);
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].place, 1);
    EXPECT_EQ(entries[0].name, "server name");
    EXPECT_TRUE(entries[0].isPlayer);
    EXPECT_EQ(entries[1].place, 3);
    EXPECT_EQ(entries[1].avatar, "x");
    // The angle brackets of a name are replaced by look-alikes, so it can't open a tag in the
    // label.
    EXPECT_EQ(entries[1].name, "Bot \u2039b\u203A");
    EXPECT_EQ(entries[2].place, TournamentUtils::NoRank);
    EXPECT_EQ(entries[2].score, 0);
    EXPECT_EQ(entries[2].avatar, TournamentUtils::GetSpriteFromName("Late", faces));
    EXPECT_NE(entries[2].avatar.find_first_of("abc"), std::string::npos);
    // A face may be listed with a "(Clone)" ending, which must be gone from the name that the
    // entry carries.
    EXPECT_EQ(entries[2].avatar.find("(Clone)"), std::string::npos);

    // An empty stored name counts as no choice and the server's name stays, while the stored
    // avatar is used at once: the two are decided separately.
    storage.PutData(TournamentUtils::UsernameKey, std::string());
    storage.PutData(TournamentUtils::AvatarKey, std::string("UI_profile_icon_07"));
    entries = LeaderboardEntries(records, "me", faces);
    EXPECT_EQ(entries[0].name, "server name");
    EXPECT_EQ(entries[0].avatar, "UI_profile_icon_07");
    // What the profile stores before the player has chosen a name is none.
    storage.PutData(TournamentUtils::UsernameKey, std::string(TournamentUtils::UnchosenUsername));
    EXPECT_EQ(LeaderboardEntries(records, "me", faces)[0].name, "server name");
    storage.PutData(TournamentUtils::UsernameKey, std::string("Chosen"));
    entries = LeaderboardEntries(records, "me", faces);
    // The stored name replaces only the player's own, found by the id "me"; the bot keeps the name
    // from its record.
    EXPECT_EQ(entries[0].name, "Chosen");
    EXPECT_EQ(entries[1].name, "Bot \u2039b\u203A");
}

TEST_F(LeaderboardRowTest, ANameAsLongAsTheServerAllowsIsCutShortWithAnEllipsis) {
    const std::string longest(128, 'W');
    const ApiRecordList records{{Record("long", longest, "1", "40"), Record("short", "Ada", "2", "30")}};
    const auto entries = LeaderboardEntries(records, "me", {"a"});
    // Fifteen letters and the ellipsis make sixteen characters.
    EXPECT_EQ(entries[0].name, std::string(15, 'W') + "…");
    EXPECT_EQ(entries[1].name, "Ada");
}

// Players keep the face that they have had in every earlier version of the game.
TEST_F(LeaderboardRowTest, ANameKeepsItsFace) {
    // The expected faces are written out instead of computed, so any change to the way a name
    // picks its face fails here. The empty name gets a face too, and only an empty list gives an
    // empty result.
    const std::vector<std::string> faces = {"f0", "f1", "f2", "f3", "f4", "f5", "f6"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Ada", "f0"}, {"Bea", "f3"}, {"Dora", "f4"}, {"Eve", "f5"}, {"Late", "f1"}, {"", "f2"},
    };
    for (const auto& [name, face] : cases) {
        EXPECT_EQ(TournamentUtils::GetSpriteFromName(name, faces), face) << name;
    }
    EXPECT_EQ(TournamentUtils::GetSpriteFromName("Ada", {}), "");
}

}  // namespace
}  // namespace hollyfen
