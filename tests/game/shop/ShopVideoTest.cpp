#include <gmock/gmock.h>

#include "core/io/Files.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

constexpr std::string_view ShopTemplate = "templates/Prefabs/UI/Windows/InappShopWindow.xml";

/// The shop as shipped, with two buttons bound to its video handlers, as a template may bind them.
std::string ShopWithVideoButtons() {
    std::string xml = Files::Read(std::filesystem::path("assets") / ShopTemplate);
    const std::size_t end = xml.rfind("</Dialog>");
    xml.insert(end, R"(<TextButton id="videoEnergy" key="Shop/FreeEnergy" at="0 0" onClick="^.FreeEnergyForVideo"/>
<TextButton id="videoMoney" key="Shop/FreeCoins" at="0 200" onClick="^.FreeMoneyForVideo"/>
)");
    return xml;
}

class ShopVideoTest : public GameTest {
public:
    ShopVideoTest() { ReplaceAsset(std::string(ShopTemplate), ShopWithVideoButtons()); }
};

TEST_F(ShopVideoTest, AWatchedVideoPaysOnceAndASkippedOnePaysNothing) {
    Launch();
    Play("open InappShopWindow \n wait 1");
    const std::string energy = Get("Energy");
    const std::string money = Get("Money");

    Play("tap InappShopWindow/videoEnergy \n wait 10");
    EXPECT_EQ(std::stoll(Get("Energy")), std::stoll(energy) + 1);
    EXPECT_EQ(Get("Money"), money);

    // A skipped video pays nothing; the next, for coins, pays only coins.
    Play("tap InappShopWindow/videoEnergy \n until tappable skip \n tap skip \n wait 8");
    EXPECT_EQ(std::stoll(Get("Energy")), std::stoll(energy) + 1);
    Play("tap InappShopWindow/videoMoney \n wait 10");
    EXPECT_EQ(std::stoll(Get("Money")), std::stoll(money) + 1000);
    EXPECT_EQ(std::stoll(Get("Energy")), std::stoll(energy) + 1);
}

}  // namespace
}  // namespace hollyfen
