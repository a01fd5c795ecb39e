#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "game/common/CardGameConfig.h"
#include "game/framework/config/ConfigManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class SecretRoomViewTest : public GameTest {
public:
    /// The door, through the key on the slot machine, for a player whom the room has not let in: paid, it plays the
    /// opening overlay, and the tap that ends it leads into the room.
    void OpenTheDoor() {
        Play(
            "until tappable secretRoomButton \n tap secretRoomButton \n until tappable SecretRoomWindow/enter \n"
            "tap SecretRoomWindow/enter \n until closed SecretRoomWindow");
    }
};

TEST_F(SecretRoomViewTest, ThePaidDoorTakesItsCoinsOnceAndTheOverlayLeadsInOnlyWhenAllOfItIsIn) {
    Launch();
    Play("set data tEvent_SecretRoomRework true \n set Money 30000");
    OpenTheDoor();
    EXPECT_EQ(Get("Money"), "5000");
    Play("wait 0.3 \n tap roomOpening/dim \n wait 0.3");
    EXPECT_FALSE(GetManager<SecretRoomManager>().roomViewOn);

    Play("wait 1.5 \n tap roomOpening/dim \n wait 1");
    EXPECT_TRUE(GetManager<SecretRoomManager>().roomViewOn);
    EXPECT_EQ(Get("visible roomOpening"), "0");
    Play("tap back \n wait 1");
    EXPECT_FALSE(GetManager<SecretRoomManager>().roomViewOn);
}

TEST_F(SecretRoomViewTest, TooFewCoinsAtTheDoorChargeNothingAndSayHowManyAreMissing) {
    Launch();
    Play("set Money 24000");
    OpenTheDoor();
    EXPECT_EQ(Get("Money"), "24000");
    Play("until open OutOfMoneyWindow");
    EXPECT_EQ(Get("visible roomOpening"), "0");
}

TEST_F(SecretRoomViewTest, AFreeSessionKeepsItsCooldownThroughAKillWhileItsIconFlies) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n relaunch \n relaunch \n wait 2 \n tap secretRoomButton \n"
        "until tappable coach/pick \n tap coach/pick \n until tappable free \n tap free \n wait 0.1 \n kill \n"
        "until scene Main \n wait 2");
    EXPECT_THAT(Get("data FreeBonusExpirationDate"), testing::Not(testing::StartsWith("0001-")));
    // The session survived, and a second tap does not add another quarter of an hour to it.
    Play(
        "tap secretRoomButton \n until tappable coach/pick \n tap coach/pick \n until tappable free \n tap free \n "
        "wait 1");
    EXPECT_THAT(Get("text coach/timer/label"), testing::StartsWith("00:14:"));
}

TEST_F(SecretRoomViewTest, TheCardGameButtonIsBrightOnlyWhileSomeTeachersCardCanBePlayed) {
    Launch();
    Play("set data tEvent_SecretRoomRework true \n relaunch \n relaunch \n wait 2");
    const auto teachers = GetManager<ConfigManager>()
                              .TryGetConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour)
                              .value_or(CardGameConfig{})
                              .girlConfigs;
    ASSERT_FALSE(teachers.empty());
    const auto setLevels = [&](int firstTeachersShortfall) {
        for (const CardGameGirlConfig& teacher : teachers) {
            const int shortfall = &teacher == &teachers.front() ? firstTeachersShortfall : 1;
            GetManager<TeacherBonusManager>().GetBonus(teacher.bonusType)->SetLevel(teacher.unlockLevel - shortfall);
        }
    };
    const auto buttonGrey = [&] {
        Play("tap secretRoomButton \n until tappable back \n wait 0.5");
        const bool grey = Stage::Current().Root().Find("cardGame")->Find("icon")->Require<Image>().IsGrey();
        Play("tap back \n wait 1");
        return grey;
    };
    // Each teacher one level short of her card: the card game would show every card locked.
    setLevels(1);
    EXPECT_TRUE(buttonGrey());
    setLevels(0);
    EXPECT_FALSE(buttonGrey());
}

}  // namespace
}  // namespace hollyfen
