/*
 * Does the save's file work on one worker, in the order of the calls, and hands results back as
 * tasks. Each job captures its own copy of the path, and writes share the failure flag with
 * WaitForWrites.
 */
#include "platform/SaveFile.h"

#include <system_error>
#include <utility>

#include "core/Log.h"
#include "core/io/Files.h"

namespace hollyfen {

std::filesystem::path SetAsideUnreadable(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        // When "save.dat.unreadable-1" is taken, the next try is "save.dat.unreadable-2".
        if (auto name = std::filesystem::path(path) += fmt::format(".unreadable-{}", number); !Files::Exists(name)) {
            Files::Rename(path, name);
            return name;
        }
    }
}

Task<std::string> SaveFile::Read() {
    return _worker.Run([path = _path] {
        if (!Files::Exists(path)) {
            Files::Append(path, "");
        }
        return Files::Read(path);
    });
}

void SaveFile::Write(Bytes bytes) {
    _writing = WriteAndNote(std::move(bytes));
}

Task<> SaveFile::WriteAndNote(Bytes bytes) {
    // The worker logs for itself, because no frame follows the save made on quitting.
    _writeFailure = co_await _worker.Run(
        [path = _path, bytes = std::move(bytes), failed = _lastWriteFailed]() -> std::optional<int> {
            try {
                Files::Replace(path, *bytes);
                failed->store(false);
                return std::nullopt;
            } catch (const FileError& error) {
                Log::Write(LogLevel::Error, error.what());
                failed->store(true);
                return error.SystemError();
            }
        });
}

bool SaveFile::WaitForWrites() {
    _worker.Drain();
    _writing = {};
    // The flag is read instead of _writeFailure, which is set only once the coroutine resumes
    // after the worker's job.
    return !_lastWriteFailed->load();
}

Task<> SaveFile::SetAside() {
    return _worker.Run([path = _path] {
        std::error_code sizeUnknown;
        // An empty file stays, as Read creates one itself. If the size cannot be found, file_size
        // gives its largest value, not 0, so the file is still moved.
        if (Files::Exists(path) && std::filesystem::file_size(path, sizeUnknown) != 0) {
            const std::filesystem::path aside = SetAsideUnreadable(path);
            Log::Warning("The unreadable save is kept as {}", aside.string());
        }
    });
}

Task<> SaveFile::Remove() {
    return _worker.Run([path = _path] { Files::Remove(path); });
}

}  // namespace hollyfen
