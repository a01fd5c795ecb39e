/*
 * Checks the latency display against a fake command layer that answers a ping when told to, so the
 * test clock alone sets each round trip. The view pings as soon as it watches a server, measures
 * until the answer, shows the milliseconds and a colour, and pings again within half a second.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/server/matchmaking/ServerContracts.h"
#include "game/server/ui/UILatency.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

/// A command layer that answers only when told to.
class PingedServer final : public IServerCommunication {
public:
    bool IsConnected() const override { return true; }
    void AddListener(const std::string& cmd, const Owner& /*owner*/,
                     std::function<void(const Json&)> callback) override {
        listeners[cmd] = std::move(callback);
    }
    void UpdateFrom(GameServerSocket& /*socket*/) override {}
    void RemoveListener(const std::string& cmd, const Owner& /*owner*/) override { listeners.erase(cmd); }
    void SendRequest(const std::string& cmd, const Json& /*data*/) override { sent.push_back(cmd); }

    // Throws if nothing listens for Ping, so Watch has to come first.
    void Answer() { listeners.at(ServerCommand::Ping)(Json::Object{}); }

    std::map<std::string, std::function<void(const Json&)>> listeners;
    std::vector<std::string> sent;
};

using Latency = ViewTest;

TEST_F(Latency, APingTwiceASecondShowsTheLastAnswersTimeAndColour) {
    Node& node = Show(R"(<Image component="UILatency" label="#ms" goodLatency="100" badLatency="300">
                           <Label id="ms"/>
                         </Image>)");
    auto& view = node.Require<UILatency>();
    PingedServer server;
    view.Watch(server);
    EXPECT_EQ(server.sent.size(), 1U);

    // With limits of 100 and 300, the samples fall below, between and above them.
    const std::pair<int, const char*> answers[] = {{40, "teal"}, {200, "gold"}, {450, "rose"}};
    for (const auto& [after, colour] : answers) {
        const std::size_t sent = server.sent.size();
        clock.Advance(std::chrono::milliseconds(after));
        server.Answer();
        EXPECT_EQ(Named("ms").Require<Label>().Text(), std::to_string(after));
        EXPECT_EQ(node.Require<Image>().GetColor(), Color::Parse(colour)) << colour;
        Advance(500ms);
        EXPECT_EQ(server.sent.size(), sent + 1);
    }
    // 250 lies 150 into the 200 between the two limits, which gives 0.75.
    EXPECT_FLOAT_EQ(view.GetBias(250), 0.75F);

    view.SetEnabled(false);
    Advance(2s);
    // One ping from Watch and three from the loop; a disabled view adds none.
    EXPECT_EQ(server.sent.size(), 4U);
}

}  // namespace
}  // namespace hollyfen
