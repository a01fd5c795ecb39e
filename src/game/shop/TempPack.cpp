/*
 * Keeps the countdown of a timed pack and names its fields for the configuration and the save. A
 * new pack starts with its full activity time; a loaded one needs `Initialize` first, because
 * `_timeLeft` isn't among the saved fields.
 */
#include "game/shop/TempPack.h"

#include <algorithm>

namespace hollyfen {

void TempPackConfig::Describe(Fields& fields) {
    fields("packId", packId);
    fields("purchaseId", purchaseId);
    fields("windowType", windowType);
    fields("activityTimeSeconds", activityTimeSeconds);
    fields("rewards", rewards);
}

TempPack::TempPack(TempPackConfig config)
    : _config(std::move(config)), _timeLeft(_config.activityTimeSeconds), _timer(_config.activityTimeSeconds) {}

TempPackInfo TempPack::Snapshot() const {
    TempPackInfo info{_config, _timeLeft};
    // Copying the config copies just the pointers, so each reward is cloned to keep the snapshot
    // apart from the running pack. No entry may be null.
    for (auto& reward : info.rewards) {
        reward = reward->Clone();
    }
    return info;
}

void TempPack::Initialize(Seconds elapsedTime) {
    _timeLeft = Seconds(_timer);
    // A saved timer of 3600 after 600 seconds away gives 3000, while -600 counts as zero and
    // leaves 3600. The result may fall below zero.
    Tick(std::max(elapsedTime, Seconds::zero()));
}

void TempPack::Tick(Seconds elapsed) {
    _timeLeft -= elapsed;
    _timer = static_cast<float>(_timeLeft.count());
}

void TempPack::Describe(Fields& fields) {
    fields("PackId", _config.packId);
    fields("PurchaseId", _config.purchaseId);
    fields("WindowType", _config.windowType);
    fields("ActivityTimeSeconds", _config.activityTimeSeconds);
    fields("Rewards", _config.rewards);
    fields("OnExpired", _onExpired);
    fields("_timer", _timer);
}

void TempPackConfigs::Describe(Fields& fields) {
    fields("packs", packs);
}

}  // namespace hollyfen
