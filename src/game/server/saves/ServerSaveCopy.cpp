#include "game/server/saves/ServerSaveCopy.h"

#include <utility>

#include "core/Log.h"
#include "core/savestream/SaveStream.h"
#include "core/text/Base64.h"
#include "game/server/NakamaServer.h"
#include "game/server/saves/SavedProgress.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

constexpr const char* ObjectKey = "SaveContainer";
/// The save time of the last copy that the server took from this device, in ticks.
constexpr const char* UploadedSaveTimeKey = "UploadedSaveTime";
/// That of the copy on its way: the server may have taken it though the game ended, or lost the answer, before hearing
/// so. Only a copy with this very save time is taken for it, so one that never arrived matches nothing.
constexpr const char* SendingSaveTimeKey = "SendingSaveTime";

SaveContainer DecodeOrEmpty(const std::string& bytes) {
    try {
        auto container = FromSaveStream<SaveContainer>(bytes);
        // A copy whose progress cannot be read is as useless as one that cannot be decoded.
        SavedProgress::Of(container);
        return container;
    } catch (const Error& error) {
        Log::Info("[SaveLog] Deserialize fail : {}", error.what());
        return {};
    }
}

}  // namespace

Task<SaveContainer> ServerSaveCopy::ReadForComparison() {
    _state = State::Unread;
    _waiting = nullptr;
    const auto copy = co_await Read();
    if (copy) {
        _state = State::Replaceable;
    }
    co_return copy.value_or(SaveContainer());
}

Task<std::optional<SaveContainer>> ServerSaveCopy::Read() {
    if (!_server) {
        Log::Info("[NakamaSaveSystem] Server Null!! CantGet Save from server!!!");
        co_return std::nullopt;
    }
    const NakamaServer::StoredBytes stored = co_await _server->ReadBytesAsync(ObjectKey);
    if (!stored.wasRead) {
        co_return std::nullopt;
    }
    co_return stored.bytes ? DecodeOrEmpty(*stored.bytes) : SaveContainer();
}

bool ServerSaveCopy::IsOwnLastUpload(const SaveContainer& copy) {
    if (copy.containers.empty()) {
        return false;
    }
    const std::string ticks = std::to_string(copy.saveTime.Ticks());
    const StoredSettings& settings = StoredSettings::Current();
    return settings.GetString(UploadedSaveTimeKey) == ticks || settings.GetString(SendingSaveTimeKey) == ticks;
}

void ServerSaveCopy::ForgetOwnUploads() {
    StoredSettings::Current().SetString(UploadedSaveTimeKey, "");
    StoredSettings::Current().SetString(SendingSaveTimeKey, "");
}

void ServerSaveCopy::Upload(SaveFile::Bytes bytes, DateTime saveTime) {
    _waiting = std::move(bytes);
    _waitingSaveTime = saveTime;
    if (!_uploading.IsRunning()) {
        _uploading = UploadWhileWaiting();
    }
}

Task<> ServerSaveCopy::UploadWhileWaiting() {
    while (const SaveFile::Bytes bytes = std::exchange(_waiting, nullptr)) {
        const DateTime saveTime = _waitingSaveTime;
        try {
            if (co_await MayReplaceWith(bytes)) {
                // The next start must know the copy for its own however soon the game ends, so the note is on disk
                // before the server can take the copy, and a note that could not be written sends nothing.
                co_await StoredSettings::Current().SetStringOnDisk(SendingSaveTimeKey,
                                                                   std::to_string(saveTime.Ticks()));
                const auto encode = [bytes] { return R"({"value":")" + Base64::Encode(*bytes) + R"("})"; };
                std::string object = co_await _encoder.Run(encode);
                co_await _server->WriteBytesAsync(std::move(object), ObjectKey);
                StoredSettings::Current().SetString(UploadedSaveTimeKey, std::to_string(saveTime.Ticks()));
            }
        } catch (const Error& error) {
            Log::Warning("{}", error.what());
        }
    }
}

Task<bool> ServerSaveCopy::MayReplaceWith(SaveFile::Bytes bytes) {
    if (_state == State::Unread) {
        if (const auto copy = co_await Read()) {
            const bool isAhead =
                SavedProgress::Of(*copy).IsAheadOf(SavedProgress::Of(FromSaveStream<SaveContainer>(*bytes)));
            _state = isAhead ? State::Ahead : State::Replaceable;
        }
    }
    if (_state != State::Replaceable) {
        Log::Info("[NakamaSaveSystem] Not uploading: the server's copy {}",
                  _state == State::Ahead ? "is further on" : "could not be read");
    }
    co_return _state == State::Replaceable;
}

Task<> ServerSaveCopy::Delete() {
    _waiting = nullptr;
    co_await _uploading;
    try {
        co_await _server->DeleteStorageObject(NakamaServer::BytesCollection, ObjectKey);
    } catch (const Error& error) {
        Log::Warning("[NakamaSaveSystem] The server's copy could not be deleted: {}", error.what());
    }
}

}  // namespace hollyfen
