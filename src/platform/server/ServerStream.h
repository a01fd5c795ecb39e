#pragma once

// Private to the network transport's files, which alone include Boost. HTTP and WebSockets are spoken over this one
// stream type, plain or secure underneath, so that the network library's templates for them are compiled once.

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <utility>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "platform/server/ServerAddress.h"

namespace hollyfen {

/// A connection to a game server: plain TCP or TLS over it.
class ServerStream {
public:
    using executor_type = boost::asio::any_io_executor;
    using TransferHandler = boost::asio::any_completion_handler<void(boost::system::error_code, std::size_t)>;
    using DoneHandler = boost::asio::any_completion_handler<void(boost::system::error_code)>;
    /// Up to a few buffers of a sequence, as one type. Reading or writing "some" may take fewer than were offered.
    template <class Buffer>
    class Buffers {
    public:
        using value_type = Buffer;
        using const_iterator = const Buffer*;

        template <class Sequence>
        explicit Buffers(const Sequence& sequence) {
            for (auto part = boost::asio::buffer_sequence_begin(sequence);
                 part != boost::asio::buffer_sequence_end(sequence) && _count < _parts.size(); ++part) {
                if (Buffer buffer(*part); buffer.size() != 0) {
                    _parts[_count++] = buffer;
                }
            }
        }

        const_iterator begin() const { return _parts.data(); }
        const_iterator end() const { return _parts.data() + _count; }

    private:
        std::array<Buffer, 16> _parts{};
        std::size_t _count = 0;
    };

    using ReadBuffers = Buffers<boost::asio::mutable_buffer>;
    using WriteBuffers = Buffers<boost::asio::const_buffer>;

    /// What lies beneath: the plain or the secure connection.
    class Layer {
    public:
        virtual ~Layer() = default;
        virtual boost::beast::tcp_stream& Tcp() = 0;
        /// Reaches the server; the time-out stays in force for whatever the caller does with the stream next.
        virtual boost::asio::awaitable<void> Connect(const ServerAddress& address,
                                                     std::chrono::milliseconds timeout) = 0;
        virtual void ReadSome(ReadBuffers buffers, TransferHandler handler) = 0;
        virtual void WriteSome(WriteBuffers buffers, TransferHandler handler) = 0;
        virtual void Teardown(boost::beast::role_type role, DoneHandler handler) = 0;

    protected:
        /// The library cannot post to the executor of an erased handler, and everything of a connection happens on
        /// its stream's thread: the handler is called there.
        template <class Handler>
        auto OnThisThread(Handler handler) {
            return boost::asio::bind_executor(Tcp().get_executor(), std::move(handler));
        }
    };

    explicit ServerStream(std::unique_ptr<Layer> layer) : _layer(std::move(layer)) {}

    executor_type get_executor() { return _layer->Tcp().get_executor(); }
    /// The layer where time-outs are kept and the connection is closed.
    boost::beast::tcp_stream& next_layer() { return _layer->Tcp(); }

    boost::asio::awaitable<void> Connect(const ServerAddress& address, std::chrono::milliseconds timeout) {
        return _layer->Connect(address, timeout);
    }

    template <class Sequence, class Token>
    auto async_read_some(const Sequence& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](auto handler, ReadBuffers parts) { _layer->ReadSome(parts, TransferHandler(std::move(handler))); },
            token, ReadBuffers(buffers));
    }

    template <class Sequence, class Token>
    auto async_write_some(const Sequence& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](auto handler, WriteBuffers parts) { _layer->WriteSome(parts, TransferHandler(std::move(handler))); },
            token, WriteBuffers(buffers));
    }

    /// How a WebSocket closes it, found by the library by this type.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, ServerStream& stream, Handler&& handler) {
        stream._layer->Teardown(role, DoneHandler(std::forward<Handler>(handler)));
    }

private:
    std::unique_ptr<Layer> _layer;
};

/// Resolves the server's name and connects; the time-out stays in force for whatever the caller does with the stream
/// next.
boost::asio::awaitable<void> ConnectTcp(boost::beast::tcp_stream& stream, const ServerAddress& address,
                                        std::chrono::milliseconds timeout);

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

/// Connects and shakes hands, for the server's name only. Opening and closing TLS are compiled apart from its reading
/// and writing.
boost::asio::awaitable<void> ConnectTls(TlsStream& tls, const ServerAddress& address,
                                        std::chrono::milliseconds timeout);
void CloseTls(boost::beast::role_type role, TlsStream& tls, ServerStream::DoneHandler handler);

ServerStream PlainServerStream(boost::asio::io_context& io);
ServerStream SecureServerStream(boost::asio::io_context& io, boost::asio::ssl::context& tls);

}  // namespace hollyfen
