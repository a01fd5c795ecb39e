/*
 * Runs a big number from one value to another by turning the tween's progress into whole steps,
 * which keeps the arithmetic in `BigInteger`. Counting in steps builds on this and passes on only
 * the differences.
 */
#include "game/framework/ui/CountUp.h"

#include <cmath>
#include <memory>
#include <utility>

namespace hollyfen {

Tween CountUp(const Owner& owner, BigInteger from, BigInteger to, Seconds duration,
              std::function<void(const BigInteger&)> show) {
    // A prime, so that the low digits of a round amount run too.
    static constexpr int Steps = 999'983;
    return Tween::Progress(owner, duration,
                           [from = std::move(from), to = std::move(to), show = std::move(show)](float t) {
                               show(from + (to - from) * std::lround(t * Steps) / Steps);
                           });
}

Tween CountInSteps(const Owner& owner, BigInteger total, Seconds duration, std::function<void(const BigInteger&)> add) {
    return CountUp(owner, 0, std::move(total), duration,
                   [add = std::move(add), counted = std::make_shared<BigInteger>()](const BigInteger& value) {
                       // Values of 0, 3, 3 and 10 add 3 and then 7, so the steps sum to the last
                       // value reached. The count is shared, so copies of the function continue
                       // the same one.
                       if (const BigInteger step = value - std::exchange(*counted, value); !step.IsZero()) {
                           add(step);
                       }
                   });
}

}  // namespace hollyfen
