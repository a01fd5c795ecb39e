#pragma once

// Private to the network's files of the game and of the server, which alone include Boost. HTTP and WebSockets are
// spoken over one stream type on each side, plain or secure underneath, so that the network library's templates for
// them are compiled once; this is what the two sides' stream types share.

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/tcp_stream.hpp>

namespace hollyfen {

/// Up to a few buffers of a sequence, as one type. Reading or writing "some" may take fewer than were offered.
template <class Buffer>
class StreamBuffers {
public:
    using value_type = Buffer;
    using const_iterator = const Buffer*;

    template <class Sequence>
    explicit StreamBuffers(const Sequence& sequence) {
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

/// What lies beneath a `LayeredStream`: the plain connection, or TLS over it.
class StreamLayer {
public:
    using TransferHandler = boost::asio::any_completion_handler<void(boost::system::error_code, std::size_t)>;
    using DoneHandler = boost::asio::any_completion_handler<void(boost::system::error_code)>;
    using ReadBuffers = StreamBuffers<boost::asio::mutable_buffer>;
    using WriteBuffers = StreamBuffers<boost::asio::const_buffer>;

    virtual ~StreamLayer() = default;
    virtual boost::beast::tcp_stream& Tcp() = 0;
    virtual void ReadSome(ReadBuffers buffers, TransferHandler handler) = 0;
    virtual void WriteSome(WriteBuffers buffers, TransferHandler handler) = 0;
    virtual void Teardown(boost::beast::role_type role, DoneHandler handler) = 0;

protected:
    /// The library cannot post to the executor of an erased handler, and everything of a connection happens on its
    /// stream's thread: the handler is called there.
    template <class Handler>
    auto OnThisThread(Handler handler) {
        return boost::asio::bind_executor(Tcp().get_executor(), std::move(handler));
    }
};

/// A layer that reads and writes straight through a stream of the network library (TCP, or TLS over it); how it
/// closes is left to the layer of each kind.
template <class Layer, class Inner>
class LayerOver : public Layer {
public:
    template <class... Arguments>
    explicit LayerOver(Arguments&&... arguments) : _inner(std::forward<Arguments>(arguments)...) {}

    boost::beast::tcp_stream& Tcp() override { return boost::beast::get_lowest_layer(_inner); }

    void ReadSome(StreamLayer::ReadBuffers buffers, StreamLayer::TransferHandler handler) override {
        _inner.async_read_some(buffers, this->OnThisThread(std::move(handler)));
    }

    void WriteSome(StreamLayer::WriteBuffers buffers, StreamLayer::TransferHandler handler) override {
        _inner.async_write_some(buffers, this->OnThisThread(std::move(handler)));
    }

protected:
    Inner& Beneath() { return _inner; }

private:
    Inner _inner;
};

/// A connection, plain TCP or TLS over it, as the one stream type that HTTP and WebSockets are compiled for. `Layer`
/// is `StreamLayer` or a kind of it that adds what one side needs, such as how it connects.
template <class Layer>
class LayeredStream {
public:
    using executor_type = boost::asio::any_io_executor;
    using TransferHandler = StreamLayer::TransferHandler;
    using DoneHandler = StreamLayer::DoneHandler;
    using ReadBuffers = StreamLayer::ReadBuffers;
    using WriteBuffers = StreamLayer::WriteBuffers;

    explicit LayeredStream(std::unique_ptr<Layer> layer) : _layer(std::move(layer)) {}

    executor_type get_executor() { return _layer->Tcp().get_executor(); }
    /// The layer where time-outs are kept, the peer is known and the connection is closed.
    boost::beast::tcp_stream& next_layer() { return _layer->Tcp(); }
    /// The plain or the secure connection beneath, for what one side adds to it.
    Layer& Beneath() { return *_layer; }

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
    friend void async_teardown(boost::beast::role_type role, LayeredStream& stream, Handler&& handler) {
        stream._layer->Teardown(role, DoneHandler(std::forward<Handler>(handler)));
    }

private:
    std::unique_ptr<Layer> _layer;
};

}  // namespace hollyfen
