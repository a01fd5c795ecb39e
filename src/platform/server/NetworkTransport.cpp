#include "platform/server/NetworkTransport.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "core/Log.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

using Outcome = IServerTransport::Outcome;
using SocketEvent = IServerTransport::SocketEvent;
using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

constexpr auto KeepAlive = 15s;
constexpr auto SendTimeout = 10s;
constexpr std::size_t MaxMessageSize = 16 << 20;
constexpr int HttpVersion = 11;
constexpr const char* TimedOut = "The request timed out";

std::string Describe(const std::exception& error) {
    const auto* system = dynamic_cast<const boost::system::system_error*>(&error);
    return system != nullptr ? system->code().message() : error.what();
}

std::string HostField(const ServerAddress& address) {
    return address.host + ':' + std::to_string(address.port);
}

/// The time-out stays in force for whatever the caller does with the stream next.
awaitable<void> Connect(PlainStream& stream, const ServerAddress& address, milliseconds timeout) {
    asio::ip::tcp::resolver resolver(stream.get_executor());
    stream.expires_after(timeout);
    const auto endpoints = co_await resolver.async_resolve(address.host, std::to_string(address.port), use_awaitable);
    co_await stream.async_connect(endpoints, use_awaitable);
    stream.socket().set_option(asio::ip::tcp::no_delay(true));
}

awaitable<void> Connect(SecureStream& stream, const ServerAddress& address, milliseconds timeout) {
    SSL_set_tlsext_host_name(stream.native_handle(), address.host.c_str());
    stream.set_verify_mode(asio::ssl::verify_peer);
    stream.set_verify_callback(asio::ssl::host_name_verification(address.host));
    co_await Connect(stream.next_layer(), address, timeout);
    co_await stream.async_handshake(asio::ssl::stream_base::client, use_awaitable);
}

template <class Stream>
awaitable<Outcome> Exchange(Stream stream, ServerAddress address, HttpRequest request, milliseconds timeout) {
    bool connected = false;
    try {
        http::request<http::string_body> message(http::string_to_verb(request.method), request.target, HttpVersion);
        message.set(http::field::host, HostField(address));
        message.set(http::field::content_type, "application/json");
        if (!request.authorization.empty()) {
            message.set(http::field::authorization, request.authorization);
        }
        message.keep_alive(false);
        message.body() = std::move(request.body);
        message.prepare_payload();

        co_await Connect(stream, address, timeout);
        connected = true;
        co_await http::async_write(stream, message, use_awaitable);

        beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        parser.body_limit(MaxMessageSize);
        co_await http::async_read(stream, buffer, parser, use_awaitable);
        co_return Outcome{HttpResponse{static_cast<int>(parser.get().result_int()), std::move(parser.get().body())}};
    } catch (const std::exception& error) {
        co_return Outcome{.failure = Describe(error), .mayHaveArrived = connected};
    }
}

/// The worker's side of a socket.
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(std::string frame) = 0;
    virtual void HangUp() = 0;
};

template <class Stream>
class WebSocketLink final : public Link, public std::enable_shared_from_this<WebSocketLink<Stream>> {
public:
    WebSocketLink(Stream stream, IServerTransport::SocketHandler report)
        : _socket(std::move(stream)), _sendTimer(_socket.get_executor()), _report(std::move(report)) {}

    void Start(ServerAddress address, std::string target, milliseconds timeout) {
        Spawn(Run(std::move(address), std::move(target), timeout));
    }

    void Send(std::string frame) override {
        _unsent.push_back(std::move(frame));
        if (_unsent.size() == 1) {
            Spawn(Flush());
        }
    }

    void HangUp() override {
        _hungUp = true;
        beast::get_lowest_layer(_socket).close();
    }

private:
    /// A failed routine breaks the connection, which ends the reading and is reported from there.
    void Spawn(awaitable<void> routine) {
        asio::co_spawn(_socket.get_executor(), std::move(routine),
                       [self = this->shared_from_this()](const std::exception_ptr& failure) {
                           if (failure) {
                               self->HangUp();
                           }
                       });
    }

    awaitable<void> Run(ServerAddress address, std::string target, milliseconds timeout) {
        try {
            co_await Connect(_socket.next_layer(), address, timeout);
            beast::get_lowest_layer(_socket).expires_never();
            // A ping goes out after half the idle time.
            _socket.set_option(websocket::stream_base::timeout{timeout, 2 * KeepAlive, true});
            _socket.read_message_max(MaxMessageSize);
            co_await _socket.async_handshake(HostField(address), target, use_awaitable);
            _report({SocketEvent::Kind::Opened});
            while (!_hungUp) {
                beast::flat_buffer frame;
                co_await _socket.async_read(frame, use_awaitable);
                _report({SocketEvent::Kind::Frame, beast::buffers_to_string(frame.data())});
            }
            _report({SocketEvent::Kind::Closed});
        } catch (const boost::system::system_error& error) {
            _report({SocketEvent::Kind::Closed, error.code() == websocket::error::closed ? "" : Describe(error)});
        }
    }

    awaitable<void> Flush() {
        for (; !_unsent.empty(); _unsent.pop_front()) {
            _sendTimer.expires_after(SendTimeout);
            _sendTimer.async_wait([self = this->shared_from_this()](boost::system::error_code cancelled) {
                if (!cancelled) {
                    self->HangUp();
                }
            });
            co_await _socket.async_write(asio::buffer(_unsent.front()), use_awaitable);
            _sendTimer.cancel();
        }
    }

    websocket::stream<Stream, false> _socket;
    asio::steady_timer _sendTimer;
    IServerTransport::SocketHandler _report;
    std::deque<std::string> _unsent;
    bool _hungUp = false;
};

}  // namespace

/// Requests and sockets cross between the threads as numbers, so no callback of the game is ever touched by the worker.
class NetworkTransport::Worker {
public:
    explicit Worker(const std::filesystem::path& extraAuthorities) {
        SSL_CTX_set_min_proto_version(_tls.native_handle(), TLS1_2_VERSION);
        _tls.set_default_verify_paths();
        if (!extraAuthorities.empty()) {
            _tls.load_verify_file(extraAuthorities.string());
        }
        _thread = std::jthread([this] { _io.run(); });
    }

    ~Worker() { _io.stop(); }

    void Send(const ServerAddress& address, HttpRequest request, milliseconds timeout, OutcomeHandler onOutcome) {
        const int id = ++_lastId;
        _requests[id] = {std::chrono::steady_clock::now() + timeout, std::move(onOutcome)};
        asio::post(_io, [=, this, request = std::move(request)]() mutable {
            auto exchange = address.IsSecure() ? Exchange(SecureStream(_io, _tls), address, std::move(request), timeout)
                                               : Exchange(PlainStream(_io), address, std::move(request), timeout);
            asio::co_spawn(_io, std::move(exchange),
                           [this, id](const std::exception_ptr&, Outcome outcome) { Report(id, std::move(outcome)); });
        });
    }

    std::unique_ptr<Channel> Open(const ServerAddress& address, std::string target, milliseconds timeout,
                                  SocketHandler onEvent) {
        const int id = ++_lastId;
        _sockets[id] = std::move(onEvent);
        asio::post(_io, [=, this] {
            if (address.IsSecure()) {
                StartLink(id, SecureStream(_io, _tls), address, target, timeout);
            } else {
                StartLink(id, PlainStream(_io), address, target, timeout);
            }
        });
        return std::make_unique<LinkChannel>(*this, id);
    }

    void Deliver() {
        for (Arrival& arrival : TakeArrivals()) {
            LogFailure([&] { std::visit([&](auto& news) { Hand(arrival.id, std::move(news)); }, arrival.news); });
        }
        ExpireRequests();
    }

private:
    struct PendingRequest {
        std::chrono::steady_clock::time_point deadline;
        OutcomeHandler onOutcome;
    };

    struct Arrival {
        int id;
        std::variant<Outcome, SocketEvent> news;
    };

    class LinkChannel final : public Channel {
    public:
        LinkChannel(Worker& worker, int id) : _worker(worker), _id(id) {}

        ~LinkChannel() override {
            _worker._sockets.erase(_id);
            // A link that cannot be asked to hang up is closed with the worker, which is no reason to end the game.
            LogFailure([&] {
                asio::post(_worker._io, [&links = _worker._links, id = _id] { links.extract(id).mapped()->HangUp(); });
            });
        }

        void Send(std::string frame) override {
            asio::post(_worker._io, [&links = _worker._links, id = _id, frame = std::move(frame)]() mutable {
                links.at(id)->Send(std::move(frame));
            });
        }

    private:
        Worker& _worker;
        int _id;
    };

    template <class Stream>
    void StartLink(int id, Stream stream, const ServerAddress& address, const std::string& target,
                   milliseconds timeout) {
        auto link = std::make_shared<WebSocketLink<Stream>>(
            std::move(stream), [this, id](const SocketEvent& event) { Report(id, event); });
        link->Start(address, target, timeout);
        _links[id] = std::move(link);
    }

    void Report(int id, std::variant<Outcome, SocketEvent> news) {
        const std::scoped_lock lock(_arrivalsMutex);
        _arrivals.push_back({id, std::move(news)});
    }

    std::vector<Arrival> TakeArrivals() {
        const std::scoped_lock lock(_arrivalsMutex);
        return std::exchange(_arrivals, {});
    }

    void Hand(int id, Outcome outcome) {
        if (const auto request = _requests.extract(id)) {
            request.mapped().onOutcome(std::move(outcome));
        }
    }

    void Hand(int id, const SocketEvent& event) {
        if (const auto socket = _sockets.find(id); socket != _sockets.end()) {
            // The handler may destroy its channel, and the stored function with it.
            const SocketHandler onEvent = socket->second;
            onEvent(event);
        }
    }

    /// A name look-up cannot be interrupted, so the time-out is also kept on this side.
    void ExpireRequests() {
        std::vector<int> late;
        for (const auto& [id, request] : _requests) {
            if (request.deadline < std::chrono::steady_clock::now()) {
                late.push_back(id);
            }
        }
        for (const int id : late) {
            LogFailure([&] { Hand(id, Outcome{.failure = TimedOut, .mayHaveArrived = true}); });
        }
    }

    // The main thread's.
    int _lastId = 0;
    std::map<int, PendingRequest> _requests;
    std::map<int, SocketHandler> _sockets;

    std::mutex _arrivalsMutex;
    std::vector<Arrival> _arrivals;

    // The worker thread's.
    asio::ssl::context _tls{asio::ssl::context::tls_client};
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    std::map<int, std::shared_ptr<Link>> _links;

    std::jthread _thread;
};

NetworkTransport::NetworkTransport(const std::filesystem::path& extraAuthorities)
    : _worker(std::make_unique<Worker>(extraAuthorities)) {}

NetworkTransport::~NetworkTransport() = default;

void NetworkTransport::Send(const ServerAddress& address, HttpRequest request, std::chrono::milliseconds timeout,
                            OutcomeHandler onOutcome) {
    _worker->Send(address, std::move(request), timeout, std::move(onOutcome));
}

std::unique_ptr<IServerTransport::Channel> NetworkTransport::Open(const ServerAddress& address, std::string target,
                                                                  std::chrono::milliseconds timeout,
                                                                  SocketHandler onEvent) {
    return _worker->Open(address, std::move(target), timeout, std::move(onEvent));
}

void NetworkTransport::Deliver() {
    _worker->Deliver();
}

}  // namespace hollyfen
