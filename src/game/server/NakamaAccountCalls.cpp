/*
 * Account, leaderboard, mail and RPC requests, each run through InSession. GetAccountAsync catches
 * an Error and answers nullopt; the other calls let it pass to their caller. Mail goes through
 * RPCCallJson, which unpacks the server's envelope.
 */
#include <utility>

#include "game/server/NakamaServer.h"
#include "game/server/NakamaSession.h"

namespace hollyfen {

using nakama::InSession;
using nakama::ValueOfReply;

Task<std::optional<ApiAccount>> NakamaServer::GetAccountAsync(Action onError) {
    try {
        // Awaited inside the try, so that a failure of the request itself is caught here; onError
        // then runs before the caller gets nullopt.
        co_return co_await InSession(*this, [this] { return _client.GetAccount(); });
    } catch (const Error& error) {
        Log::Error("Unable to get account info: {}", error.what());
    }
    RunIfSet(onError);
    co_return std::nullopt;
}

Task<> NakamaServer::UpdateAccountAsync(ApiAccountUpdate update) {
    co_await InSession(*this, [this, update] { return _client.UpdateAccount(update); });
}

Task<std::string> NakamaServer::GetDisplayName() {
    co_return (co_await InSession(*this, [this] { return _client.GetAccount(); })).user.displayName;
}

Task<> NakamaServer::SaveLeaderBoard(std::string board, std::int64_t score) {
    const ApiRecord record =
        co_await InSession(*this, [this, board, score] { return _client.WriteLeaderboardRecord(board, score); });
    Log::Info("New record for '{}' score '{}' was saved! on board {}", record.username, record.score, record.boardId);
}

Task<ApiRecordList> NakamaServer::GetLeaderBoard(std::string board) {
    ApiRecordList list = co_await InSession(*this, [this, board] { return _client.ListLeaderboardRecords(board, 1); });
    for (const ApiRecord& record : list.records) {
        Log::Info("Record for '{}' score '{}'", record.username, record.score);
    }
    co_return list;
}

Task<> NakamaServer::ReadMessage(std::string messageId) {
    // The reply is dropped, so an error that the server puts in the envelope is logged by
    // RPCCallJson but does not reach the caller.
    co_await RPCCallJson(RPCId::ReadMessage, ToJson(IdDTO{std::move(messageId)}));
}

Task<std::string> NakamaServer::CollectReward(std::string messageId) {
    co_return ValueOfReply(co_await RPCCall<StringDTO>(RPCId::TakeReward, IdDTO{std::move(messageId)}),
                           RPCId::TakeReward);
}

Task<std::optional<std::string>> NakamaServer::RPCCallJson(std::string rpcId, std::string payload) {
    Log::Info("RPCCall id : {}  with dto: {} ;", rpcId, payload);
    // The lambda holds its own copies of the id and the payload, so it does not depend on this
    // coroutine's parameters.
    const ApiRpc reply = co_await InSession(*this, [this, rpcId, payload] { return _client.Rpc(rpcId, payload); });
    // An envelope with an error and one without data both give nullopt; only the log tells them
    // apart. A failed request throws instead.
    auto envelope = FromJson<ServerTransportProtocol>(reply.payload);
    if (!envelope.error.empty()) {
        Log::Error("RPC Error : {}", envelope.error);
        co_return std::nullopt;
    }
    co_return envelope.HasData() ? std::move(envelope.jsonData) : std::nullopt;
}

}  // namespace hollyfen
