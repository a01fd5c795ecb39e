/*
 * Runs requests and sockets on one worker thread while the game's callbacks run on the thread that
 * calls Deliver. Send and Open file the callback under a new id and post the work; the worker
 * queues its news under that id, and Deliver takes the queue and looks the callbacks up. News
 * whose id has no callback left is ignored, which disposes of late answers and of events for
 * destroyed channels. Only the arrivals queue is shared under a lock: the callback maps stay with
 * the main thread and the links with the worker.
 */
#include "platform/server/NetworkTransport.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>

#include "core/Log.h"
#include "platform/server/NetworkLinks.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
using std::chrono::milliseconds;

using Outcome = IServerTransport::Outcome;
using SocketEvent = IServerTransport::SocketEvent;

constexpr const char* TimedOut = "The request timed out";

}  // namespace

/// Requests and sockets cross between the threads as numbers, so no callback of the game is ever touched by the worker.
class NetworkTransport::Worker {
public:
    explicit Worker(const std::filesystem::path& extraAuthorities) {
        SSL_CTX_set_min_proto_version(_tls.native_handle(), TLS1_2_VERSION);
        _tls.set_default_verify_paths();
        if (!extraAuthorities.empty()) {
            // Adds to the default authorities instead of replacing them. A file that cannot be
            // loaded throws here, before the thread starts.
            _tls.load_verify_file(extraAuthorities.string());
        }
        _thread = std::jthread([this] { _io.run(); });
    }

    // Makes `run` return, without which joining the thread would wait for ever.
    ~Worker() { _io.stop(); }

    void Send(const ServerAddress& address, HttpRequest request, milliseconds timeout, OutcomeHandler onOutcome) {
        const int id = ++_lastId;
        // The deadline counts from this call, not from when the worker takes the request up.
        _requests[id] = {std::chrono::steady_clock::now() + timeout, std::move(onOutcome)};
        asio::post(_io, [=, this, request = std::move(request)]() mutable {
            Exchange(Where(), address, std::move(request), timeout,
                     [this, id](Outcome outcome) { Report(id, std::move(outcome)); });
        });
    }

    std::unique_ptr<Channel> Open(const ServerAddress& address, std::string target, milliseconds timeout,
                                  SocketHandler onEvent) {
        const int id = ++_lastId;
        _sockets[id] = std::move(onEvent);
        asio::post(_io, [=, this] {
            _links[id] = OpenLink(
                Where(), [this, id](const SocketEvent& event) { Report(id, event); }, address, target, timeout);
        });
        return std::make_unique<LinkChannel>(*this, id);
    }

    void Deliver() {
        for (Arrival& arrival : TakeArrivals()) {
            LogFailure([&] { std::visit([&](auto& news) { Hand(arrival.id, std::move(news)); }, arrival.news); });
        }
        // Comes after the arrivals, so a waiting answer beats its deadline: with a time-out of 5
        // s, an answer queued at 4.9 s and a Deliver at 5.1 s, the answer is handed over.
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
            // From here on, news for this id finds no handler, even if it is already queued.
            _worker._sockets.erase(_id);
            // A link that cannot be asked to hang up is closed with the worker, which is no reason to end the game.
            LogFailure([&] {
                // Captures the map and the id, not `this`, because the channel is gone by the time
                // the worker runs it.
                asio::post(_worker._io, [&links = _worker._links, id = _id] { links.extract(id).mapped()->HangUp(); });
            });
        }

        void Send(std::string frame) override {
            asio::post(_worker._io, [&links = _worker._links, id = _id, frame = std::move(frame)]() mutable {
                // Posted tasks run in order on the one worker thread, so the link was stored
                // before this and is removed only by the destructor's later task.
                links.at(id)->Send(std::move(frame));
            });
        }

    private:
        Worker& _worker;
        int _id;
    };

    Connector Where() { return {_io, _tls}; }

    void Report(int id, std::variant<Outcome, SocketEvent> news) {
        const std::scoped_lock lock(_arrivalsMutex);
        _arrivals.push_back({id, std::move(news)});
    }

    // Empties the queue under the lock and lets go of it, so the worker can go on reporting while
    // handlers run.
    std::vector<Arrival> TakeArrivals() {
        const std::scoped_lock lock(_arrivalsMutex);
        return std::exchange(_arrivals, {});
    }

    void Hand(int id, Outcome outcome) {
        // Taking the entry out settles a request once: whichever of answer and time-out comes
        // second finds nothing. It also leaves the handler free to send again.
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
        // The ids are gathered first because Hand removes entries, and a handler may add some,
        // which would upset a loop over the map itself.
        std::vector<int> late;
        for (const auto& [id, request] : _requests) {
            if (request.deadline < std::chrono::steady_clock::now()) {
                late.push_back(id);
            }
        }
        for (const int id : late) {
            // This side cannot tell how far the worker got, so it has to allow that the request
            // arrived.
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
    // Keeps `run` from returning while there is nothing to do.
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    // A link stays here after its socket closes, until its channel is destroyed, so a late Send
    // still finds it.
    std::map<int, std::shared_ptr<Link>> _links;

    // Declared last, so it is destroyed and joined first, while the context and links it uses
    // still exist.
    std::jthread _thread;
};

NetworkTransport::NetworkTransport(const std::filesystem::path& extraAuthorities)
    : _worker(std::make_unique<Worker>(extraAuthorities)) {}

// Defined here, where Worker is complete, as the owning pointer needs that to delete it.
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
