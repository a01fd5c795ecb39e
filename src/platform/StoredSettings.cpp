#include "platform/StoredSettings.h"

#include <utility>

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"

namespace hollyfen {

StoredSettings::StoredSettings(std::filesystem::path file) : _file(std::move(file)) {
    try {
        _values = FromJson<decltype(_values)>(Files::TryRead(_file).value_or("{}"));
    } catch (const Error& error) {
        Log::Warning("{}: {}", _file.string(), error.what());
    }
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

void StoredSettings::DeleteAll() {
    _values.clear();
    Write();
}

void StoredSettings::Write() const {
    // A full disk loses the preference, but must not stop the tap that changed it.
    LogFailure([this] { Files::Replace(_file, ToJson(_values)); });
}

}  // namespace hollyfen
