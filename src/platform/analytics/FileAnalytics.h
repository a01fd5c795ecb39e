#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/records/JsonValue.h"
#include "platform/analytics/AnalyticsServices.h"

namespace hollyfen {

/// All three analytics services on a desktop. Each call becomes a line of JSON in the data folder, without keys or
/// secrets, and nothing leaves the machine. As with the log, the previous run's file is kept beside this run's, and a
/// run's file stops at a size.
class FileAnalytics final : public IProductAnalytics, public IAttribution, public IMobileAnalytics {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view PreviousFileName = "analytics.previous.jsonl";
    static constexpr std::uintmax_t MaxFileSize = 16 << 20;

    explicit FileAnalytics(const std::filesystem::path& dataFolder, std::uintmax_t maxFileSize = MaxFileSize);

    void Initialize(const std::string& appKey, const std::string& secretKey) override;
    void EnableLogging() override { _logs = true; }
    void StartSession() override;
    void EndSession() override;
    std::string DeviceId() override;
    void CustomEvent(const std::string& name, const TypedParams& params) override;
    void RealPayment(const Payment& payment) override;
    void TutorialStep(int step) override;
    void SetCurrentLevel(int level) override;

    void Start(Config config) override;
    void TrackEvent(const TrackedEvent& event) override;
    void TrackAdRevenue(const TrackedAdRevenue& report) override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name, const TypedParams& params) override;

private:
    void Write(std::string_view service, std::string_view call, Json details = {});

    std::filesystem::path _file;
    std::uintmax_t _maxFileSize;
    std::uintmax_t _written = 0;
    bool _logs = false;
    Ambient<IProductAnalytics>::Scope _asProductAnalytics{*this};
    Ambient<IAttribution>::Scope _asAttribution{*this};
    Ambient<IMobileAnalytics>::Scope _asMobileAnalytics{*this};
};

}  // namespace hollyfen
