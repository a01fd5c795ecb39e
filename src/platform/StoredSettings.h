#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/Ambient.h"
#include "core/async/Task.h"

namespace hollyfen {

/// Small preferences that belong to the device and not to the save. Every change is written through at once, by a
/// worker, so that the frame that makes it does not wait for the disk.
class StoredSettings {
public:
    static StoredSettings& Current() { return Ambient<StoredSettings>::Get(); }

    /// A missing or broken file gives empty settings.
    explicit StoredSettings(std::filesystem::path file);
    /// Waits for the writes still on their way, so that they land while the folder that holds the file is there.
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    bool HasKey(std::string_view key) const { return _values.contains(std::string(key)); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    /// For a value that the game may act on only once it is on disk, as the next start will read it. The task ends
    /// when the file holds it, in a later frame, and fails when it could not be written: the value is then what it was
    /// before, as the file still holds.
    Task<> SetStringOnDisk(std::string_view key, std::string_view value);
    void DeleteAll();

private:
    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

}  // namespace hollyfen
