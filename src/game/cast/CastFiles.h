#pragma once

#include <map>
#include <mutex>
#include <string>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/records/Json.h"
#include "engine/assets/Assets.h"

namespace hollyfen {

/// The record in figures/cast/<name>.json, read once and kept for good, as the sprites made from it are. Safe on any
/// thread, as figures are made ahead on a worker: a record, once read, is never changed.
template <class Record>
const Record& ReadCastFile(std::string_view name) {
    static std::mutex reading;
    static std::map<std::string, Record, std::less<>> read;
    const std::string file = fmt::format("figures/cast/{}.json", name);
    const std::string key = fmt::format("{}\n{}", Assets::Current().Root().native(), file);
    const std::scoped_lock lock(reading);
    if (const auto known = read.find(key); known != read.end()) {
        return known->second;
    }
    const std::optional<std::string> text = Assets::Current().ReadText(file);
    if (!text) {
        throw ParseError(fmt::format("there is no file \"{}\"", file));
    }
    try {
        return read.emplace(key, FromJson<Record>(*text)).first->second;
    } catch (const Error& error) {
        throw ParseError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace hollyfen
