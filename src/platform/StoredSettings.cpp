#include "platform/StoredSettings.h"

#include <optional>
#include <utility>

#include "core/Log.h"
#include "core/async/Scheduler.h"
#include "core/async/Worker.h"
#include "core/io/Files.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"

namespace hollyfen {

namespace {

/// One writer for every settings file, so that the writes land in the order they were made, and a file read after a
/// write reads what was written.
Worker& Writer() {
    static Worker writer;
    return writer;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : _file(std::move(file)) {
    Writer().Drain();
    try {
        _values = FromJson<decltype(_values)>(Files::TryRead(_file).value_or("{}"));
    } catch (const Error& error) {
        Log::Warning("{}: {}", _file.string(), error.what());
    }
}

StoredSettings::~StoredSettings() {
    Writer().Drain();
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return TryParseInt(GetString(key)).value_or(fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto value = _values.find(std::string(key));
    return value != _values.end() ? value->second : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = value;
    Write();
}

Task<> StoredSettings::SetStringOnDisk(std::string_view key, std::string_view value) {
    std::string name(key);
    std::string set(value);
    const auto previous = _values.find(name);
    std::optional<std::string> before = previous != _values.end() ? std::optional(previous->second) : std::nullopt;
    _values[name] = set;
    auto write = [file = _file, text = ToJson(_values)] { Files::Replace(file, text); };
    try {
        if (Ambient<Scheduler>::Find() != nullptr) {
            // The one writer keeps the order: the writes given before this one land first.
            co_await Writer().Run(std::move(write));
        } else {
            write();
        }
    } catch (const Error&) {
        // Unless something has set it since, the value is again what the file holds.
        if (const auto now = _values.find(name); now != _values.end() && now->second == set) {
            if (before) {
                now->second = *before;
            } else {
                _values.erase(now);
            }
        }
        throw;
    }
}

void StoredSettings::DeleteAll() {
    _values.clear();
    Write();
}

void StoredSettings::Write() const {
    // A full disk loses the preference, but must not stop the tap that changed it.
    auto write = [file = _file, text = ToJson(_values)] { LogFailure([&] { Files::Replace(file, text); }); };
    if (Ambient<Scheduler>::Find() != nullptr) {
        Writer().Start(std::move(write));
    } else {
        write();
    }
}

}  // namespace hollyfen
