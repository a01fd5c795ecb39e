/*
 * Keeps a single maker in a function's static, which is built on first use, so registering does
 * not depend on initialisation order.
 */
#include "game/framework/windows/FiguresAhead.h"

#include <utility>

namespace hollyfen {
namespace {

FiguresAhead::Maker& Registered() {
    static FiguresAhead::Maker maker;
    return maker;
}

}  // namespace

void FiguresAhead::Provide(Maker maker) {
    Registered() = std::move(maker);
}

std::unique_ptr<FiguresAhead> FiguresAhead::Make() {
    return Registered() ? Registered()() : nullptr;
}

}  // namespace hollyfen
