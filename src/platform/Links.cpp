#include "platform/Links.h"

#include "core/Log.h"

namespace hollyfen {

bool Links::Open(const std::string& url) {
    // Anything else could name a local file or a program.
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isLink || (_opener && !_opener(url))) {
        Log::Warning("[Links] Could not open '{}'", url.substr(0, url.find('?')));
        return false;
    }
    _lastOpened = url;
    return true;
}

}  // namespace hollyfen
