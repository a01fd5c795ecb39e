/*
 * Runs GameServerSocket without a network, over a transport whose far end is played by the test.
 * The socket opens its channel through the ambient transport; what it sends gathers in
 * `transport.sent`, and Say feeds events to the handler that Open received, so Connect has to come
 * before Say. To answer a call, a test reads the `cid` from the sent frame and puts it in the
 * reply. The fixture keeps the code of each error and the number of closings.
 */
#include "core/records/Json.h"
#include "platform/server/GameServerSocket.h"
#include "support/core/CoreTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

/// A far end that the test speaks for: it keeps what the socket sends, and hands in what the test says.
class ScriptedTransport final : public IServerTransport {
public:
    class Line final : public Channel {
    public:
        // Writes into the transport's own list, so the frames can still be read after the socket
        // has dropped its channel. The transport must outlive the line.
        explicit Line(std::vector<std::string>& sent) : _sent(sent) {}
        void Send(std::string frame) override { _sent.push_back(std::move(frame)); }

    private:
        std::vector<std::string>& _sent;
    };

    void Send(const ServerAddress&, HttpRequest, std::chrono::milliseconds, OutcomeHandler) override {}
    std::unique_ptr<Channel> Open(const ServerAddress&, std::string, std::chrono::milliseconds,
                                  SocketHandler onEvent) override {
        _onEvent = std::move(onEvent);
        return std::make_unique<Line>(sent);
    }
    void Deliver() override {}

    // Runs the socket's handler before it returns, so a test can check the outcome on its next
    // line.
    void Say(SocketEvent::Kind kind, std::string text = {}) const { _onEvent({kind, std::move(text)}); }

    std::vector<std::string> sent;

private:
    SocketHandler _onEvent;
};

class GameServerSocketTest : public CoreTest {
protected:
    GameServerSocketTest() {
        socket.onError.Add(owner, [this](const Error& error) {
            const auto* socketError = dynamic_cast<const SocketError*>(&error);
            // An error of another kind is kept as 0, so it upsets the expected list and cannot
            // pass unseen.
            errors.push_back(socketError != nullptr ? static_cast<int>(socketError->GetCode()) : 0);
        });
        socket.onClosed.Add(owner, [this] { ++closings; });
    }

    void Connect() {
        const Task<> connected = socket.Connect("token", 30s);
        transport.Say(IServerTransport::SocketEvent::Kind::Opened);
        // A failed ASSERT here leaves this helper and not the test that called it.
        ASSERT_TRUE(connected.IsDone());
    }

    // Gives 0 for a call that succeeded. An exception of another type passes through and fails the
    // test.
    static int CodeOf(const Task<ApiRpc>& call) {
        try {
            call.Result();
        } catch (const SocketError& error) {
            return static_cast<int>(error.GetCode());
        }
        return 0;
    }

    ScriptedTransport transport;
    // Must stand between `transport` and `socket`: the scope is in force before the socket is
    // built, and ends after the socket is destroyed.
    Ambient<IServerTransport>::Scope transportScope{transport};
    GameServerSocket socket{ServerAddress::Parse("http://127.0.0.1:7350")};
    std::vector<int> errors;
    int closings = 0;
};

TEST_F(GameServerSocketTest, ACallOnASocketThatIsNotConnectedFailsWith10057) {
    const Task<ApiRpc> beforeConnecting = socket.Rpc("ping", "");
    ASSERT_TRUE(beforeConnecting.IsDone());
    EXPECT_EQ(CodeOf(beforeConnecting), 10057);

    Connect();
    transport.Say(IServerTransport::SocketEvent::Kind::Closed, "reset by peer");
    EXPECT_EQ(CodeOf(socket.Rpc("ping", "")), 10057);
    EXPECT_THROW(socket.JoinMatch("match"), SocketError);
    // In order: the call before connecting, the drop, the call after it, and JoinMatch. Refused
    // calls are reported through onError as well as to their caller.
    EXPECT_THAT(errors, ElementsAre(10057, 10054, 10057, 10057));
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(GameServerSocketTest, EachReplyEndsItsOwnCallAndADropFailsThoseStillWaiting) {
    Connect();
    const Task<ApiRpc> first = socket.Rpc("first", "1");
    const Task<ApiRpc> second = socket.Rpc("second", "2");
    ASSERT_EQ(transport.sent.size(), 2U);
    // The second call is answered first, so a socket that matched replies by order would end the
    // wrong task.
    const std::string secondId = Json::Parse(transport.sent[1])["cid"].AsString();

    transport.Say(IServerTransport::SocketEvent::Kind::Frame,
                  R"({"cid": ")" + secondId + R"(", "rpc": {"id": "second", "payload": "two"}})");
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result().payload, "two");
    EXPECT_FALSE(first.IsDone());

    transport.Say(IServerTransport::SocketEvent::Kind::Closed, "reset by peer");
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(CodeOf(first), 10054);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(socket.IsConnected());
}

TEST_F(GameServerSocketTest, AReplyThatNeverComesTimesTheCallOutAndALateOneHarmsNothing) {
    Connect();
    const Task<ApiRpc> call = socket.Rpc("slow", "");
    const std::string callId = Json::Parse(transport.sent[0])["cid"].AsString();
    // Checks at 29 and at 31 seconds in all put the limit between the two.
    Advance(29s);
    EXPECT_FALSE(call.IsDone());
    Advance(2s);
    ASSERT_TRUE(call.IsDone());
    EXPECT_EQ(CodeOf(call), 10060);
    // Nobody awaits the call here, so its failure has also gone to the log.
    EXPECT_THAT(TakeErrors(), ElementsAre("The server did not answer"));

    // The call with this `cid` has already ended. Its reply must be dropped without closing the
    // connection.
    transport.Say(IServerTransport::SocketEvent::Kind::Frame, R"({"cid": ")" + callId + R"(", "rpc": {}})");
    EXPECT_TRUE(socket.IsConnected());
}

}  // namespace
}  // namespace hollyfen
