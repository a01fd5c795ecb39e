#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/Ambient.h"

namespace hollyfen {

/// Opens web pages and new mails in the player's own programs.
class Links {
public:
    using Opener = std::function<bool(const std::string& url)>;

    static Links& Current() { return Ambient<Links>::Get(); }

    /// Without an opener links are only remembered, which is what a run with no window wants.
    explicit Links(Opener opener = {}) : _opener(std::move(opener)) {}

    /// Opens an http, https or mailto link. Logs and gives false when it is none of these or nothing takes it.
    bool Open(const std::string& url);

    const std::string& LastOpened() const { return _lastOpened; }

private:
    Opener _opener;
    std::string _lastOpened;
};

}  // namespace hollyfen
