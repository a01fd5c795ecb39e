/*
 * Ends an operation, raising an error on a second attempt.
 */
#include "game/framework/assets/BundleDownloadOperation.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {

void Operation::Done() {
    if (IsDone()) {
        throw Error(fmt::format("[{}][Finish]Can't finish operation: already finished", TypeName(typeid(*this))));
    }
    _done.Complete();
}

// The flag is set before `Done`, so whoever awaits the end reads its final value.
void BundleDownloadOperation::SetStatus(bool isDownloaded) {
    _isDownloaded = isDownloaded;
    Done();
}

}  // namespace hollyfen
