/*
 * Accepts connections on one address and port and serves each in a coroutine of its own, plain or,
 * when a certificate is given, over TLS. The Acceptor behind ServerListener holds the io_context
 * on which accepting and serving take turns. Its constructor already binds the port and queues the
 * accept loop, but connections are served only once Run is called. Run then goes on until Stop.
 */
#include "localserver/net/ServerListener.h"

#include <optional>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <fmt/core.h>

#include "core/Errors.h"
#include "localserver/net/Connections.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr auto AcceptRetryDelay = 100ms;

// Takes numeric addresses, as make_address looks no names up. The ArgumentError leaves through the
// ServerListener constructor.
tcp::endpoint EndpointOf(const ServerListener::Options& options) {
    boost::system::error_code error;
    const asio::ip::address address = asio::ip::make_address(options.address, error);
    if (error) {
        throw ArgumentError(
            fmt::format("--listen takes an IP address, such as 127.0.0.1 or ::1, and not \"{}\"", options.address));
    }
    return {address, static_cast<asio::ip::port_type>(options.port)};
}

}  // namespace

class ServerListener::Acceptor {
public:
    Acceptor(IServerEndpoint& endpoint, const Options& options)
        : _endpoint(endpoint),
          _patience(options.patience),
          _acceptor(_io, EndpointOf(options)),
          _port(_acceptor.local_endpoint().port()) {
        if (!options.certificate.empty()) {
            _tls.emplace(asio::ssl::context::tls_server);
            SSL_CTX_set_min_proto_version(_tls->native_handle(), TLS1_2_VERSION);
            _tls->use_certificate_chain_file(options.certificate.string());
            _tls->use_private_key_file(options.privateKey.string(), asio::ssl::context::pem);
        }
        asio::co_spawn(_io, AcceptForever(), asio::detached);
    }

    int Port() const { return _port; }
    void Run() { _io.run(); }
    void Stop() { _io.stop(); }

private:
    awaitable<void> AcceptForever() {
        while (true) {
            boost::system::error_code error;
            // redirect_error turns a failed accept into a value; an exception would end this loop,
            // and no further client would be accepted.
            tcp::socket socket = co_await _acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (error) {
                // Most likely out of file descriptors, until some connections time out.
                asio::steady_timer pause(_io, AcceptRetryDelay);
                co_await pause.async_wait(use_awaitable);
            } else {
                // detached drops whatever Serve throws, so a failing connection ends alone and the
                // loop goes on accepting.
                asio::co_spawn(_io, Serve(beast::tcp_stream(std::move(socket))), asio::detached);
            }
        }
    }

    awaitable<void> Serve(beast::tcp_stream stream) {
        stream.socket().set_option(tcp::no_delay(true));
        if (!_tls) {
            co_await ServePlain(std::move(stream), _endpoint, _patience);
            co_return;
        }
        co_await ServeSecure(std::move(stream), *_tls, _endpoint, _patience);
    }

    IServerEndpoint& _endpoint;
    milliseconds _patience;
    // Declared before _io and so destroyed after it: the io_context's destructor destroys
    // suspended connections, and those may refer to this context.
    std::optional<asio::ssl::context> _tls;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    // Read back from the bound socket, so a requested port 0 shows here as the one the system
    // chose.
    int _port;
};

ServerListener::ServerListener(IServerEndpoint& endpoint, const Options& options)
    : _acceptor(std::make_unique<Acceptor>(endpoint, options)) {}

// Defined here, where Acceptor is a complete type, as unique_ptr needs for deleting it.
ServerListener::~ServerListener() = default;

int ServerListener::Port() const {
    return _acceptor->Port();
}

void ServerListener::Run() {
    _acceptor->Run();
}

void ServerListener::Stop() {
    _acceptor->Stop();
}

}  // namespace hollyfen
