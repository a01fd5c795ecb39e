#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "platform/ads/IRewardedAds.h"

namespace hollyfen {

/// Rewarded video where there is no ad service: a short clip of our own, which loads whenever the device is online.
class PlaceholderAds final : public IRewardedAds, public Owner {
public:
    /// Plays a video, and yields whether it was watched to its end.
    using Player = std::function<Task<bool>()>;

    static constexpr Seconds LoadTime{0.5};

    explicit PlaceholderAds(Player player) : _player(std::move(player)) {}

    void SetPlayer(Player player) { _player = std::move(player); }

    void Initialize(const std::string& sdkKey, const std::vector<std::string>& testDevices) override;
    void Load(const std::string& adUnit) override;
    bool IsReady(const std::string& /*adUnit*/) const override { return _loaded && !_playing.IsRunning(); }
    void Show(const std::string& adUnit) override { _playing = Play(adUnit); }

private:
    Task<> Announce();
    Task<> Fetch();
    Task<> Play(std::string adUnit);

    Player _player;
    Task<> _fetching;
    Task<> _playing;
    bool _loaded = false;
};

}  // namespace hollyfen
