/*
 * Logs a device in over HTTP, then opens a socket with the token from that login and sends
 * commands through it. Frames from the server are parsed and collected in arrival order, and a
 * command takes the newest one as its reply. Commands, plain requests and storage reads all go
 * directly to the endpoint object, so a reply is read as soon as the call returns.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/Json.h"
#include "core/text/Base64.h"
#include "core/wire/ApiRecords.h"
#include "core/wire/CommonRecords.h"
#include "core/wire/IServerEndpoint.h"

namespace hollyfen {

/// Speaks the wire format straight to a server, with no client in between and no waiting.
class WirePlayer {
public:
    static constexpr const char* ServerKey = "testingkey";

    static HttpRequest LoginRequest(const std::string& device, const std::string& key = ServerKey) {
        // Basic credentials have the form user:password; the key is the user and the password
        // stays empty.
        return {"POST", "/v2/account/authenticate/device?create=true", "Basic " + Base64::Encode(key + ':'),
                ToJson(ApiDeviceLogin{device})};
    }

    WirePlayer(IServerEndpoint& server, std::string device) : _server(server), _device(std::move(device)) {
        // The login must come first, since both the account request and the socket address carry
        // its token.
        LogIn();
        id = FromJson<ApiAccount>(Http("GET", "/v2/account").body).user.id;
        // The callback holds this object's address, so the player must stay where it was built
        // while the socket is open.
        socket = server.Accept("/ws?status=false&token=" + token,
                               [this](const std::string& frame) { frames.push_back(Json::Parse(frame)); });
    }

    void LogIn() { token = FromJson<ApiLoginReply>(_server.Handle(LoginRequest(_device)).body).token; }

    HttpResponse Http(std::string method, std::string target, std::string body = {}) {
        return _server.Handle({std::move(method), std::move(target), "Bearer " + token, std::move(body)});
    }

    ServerTransportProtocol Command(const std::string& name, const std::string& json = "{}") {
        // The reply has to arrive during this call, because the next line reads the last frame
        // without waiting. Its payload is JSON text inside JSON, hence the second parse.
        socket->Receive(Json(Json::Object{{"cid", "1"}, {"rpc", ToJsonValue(ApiRpc{name, json})}}).ToString());
        return FromJson<ServerTransportProtocol>(frames.back()["rpc"]["payload"].AsString());
    }

    /// The reply record of a command that must succeed.
    template <class Reply = StringDTO>
    Reply Ask(const std::string& name, const std::string& json = "{}") {
        const ServerTransportProtocol envelope = Command(name, json);
        if (!envelope.error.empty()) {
            // The command's name is put in front, so a failing test shows which command was
            // refused.
            throw Error(name + ": " + envelope.error);
        }
        return FromJson<Reply>(envelope.jsonData.value());
    }

    bool IsRefused(const std::string& name, const std::string& json = "{}") {
        return !Command(name, json).error.empty();
    }

    /// Empty when the object is missing or hidden.
    std::string Read(const std::string& collection, const std::string& key, const std::string& owner) {
        const auto found =
            FromJson<ApiObjects>(Http("POST", "/v2/storage", ToJson(ApiObjectIds{{{collection, key, owner}}})).body);
        return found.objects.empty() ? std::string() : found.objects.front().value;
    }

    std::string id;
    std::string token;
    std::vector<Json> frames;
    std::unique_ptr<IServerEndpoint::Socket> socket;

private:
    IServerEndpoint& _server;
    std::string _device;
};

}  // namespace hollyfen
