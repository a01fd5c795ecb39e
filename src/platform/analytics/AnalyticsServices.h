#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Ambient.h"
#include "platform/ads/IRewardedAds.h"

// The three outside services that analytics go to. No call ever raises an error.

namespace hollyfen {

using TypedParams = std::vector<std::pair<std::string, std::variant<int, std::int64_t, double, std::string>>>;
using TextParams = std::vector<std::pair<std::string, std::string>>;

/// A purchase for real money, as the store reports it.
struct Payment {
    std::string transactionId;
    float price = 0;
    std::string productId;
    std::string currencyCode;
};

/// Follows how players get on: sessions, levels, the tutorial and payments.
class IProductAnalytics {
public:
    static IProductAnalytics& Current() { return Ambient<IProductAnalytics>::Get(); }

    virtual ~IProductAnalytics() = default;

    virtual void Initialize(const std::string& appKey, const std::string& secretKey) = 0;
    virtual void EnableLogging() = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    /// The service's own name for this device. It is no secret, and is never the identifier that logs the player in.
    virtual std::string DeviceId() = 0;

    virtual void CustomEvent(const std::string& name, const TypedParams& params) = 0;
    virtual void RealPayment(const Payment& payment) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void SetCurrentLevel(int level) = 0;
};

/// Ties installs and revenue to the campaigns that brought them.
class IAttribution {
public:
    struct Config {
        std::string appToken;
        bool isSandbox = false;
        /// Takes the service's verbose log.
        std::function<void(std::string_view)> log;
    };

    struct TrackedEvent {
        std::string token;
        TextParams callbackParams = {};
        std::optional<Payment> payment = {};
    };

    struct TrackedAdRevenue {
        AdRevenue revenue;
        TextParams callbackParams = {};
        TextParams partnerParams = {};
    };

    static IAttribution& Current() { return Ambient<IAttribution>::Get(); }

    virtual ~IAttribution() = default;

    virtual void Start(Config config) = 0;
    virtual void TrackEvent(const TrackedEvent& event) = 0;
    /// Booked to the ad-mediation service as its source.
    virtual void TrackAdRevenue(const TrackedAdRevenue& report) = 0;
};

/// Counts events on phones. It works only where the device's system services allow it.
class IMobileAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

    static IMobileAnalytics& Current() { return Ambient<IMobileAnalytics>::Get(); }

    virtual ~IMobileAnalytics() = default;

    /// Answers on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const TypedParams& params) = 0;
};

}  // namespace hollyfen
