#include "platform/analytics/FileAnalytics.h"

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/math/Random.h"
#include "core/time/Clock.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

constexpr std::string_view Product = "product";
constexpr std::string_view Attribution = "attribution";
constexpr std::string_view Mobile = "mobile";
constexpr std::string_view DeviceIdKey = "AnalyticsDeviceId";

Json AsJson(const TextParams& params) {
    return Json::Object(params.begin(), params.end());
}

Json AsJson(const std::string& eventName, const TypedParams& params) {
    Json::Object members;
    for (const auto& [key, value] : params) {
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return Json::Object{{"name", eventName}, {"params", members}};
}

Json AsJson(const Payment& payment) {
    return Json::Object{{"transaction", payment.transactionId},
                        {"price", payment.price},
                        {"product", payment.productId},
                        {"currency", payment.currencyCode}};
}

}  // namespace

void FileAnalytics::Initialize(const std::string& /*appKey*/, const std::string& /*secretKey*/) {
    Write(Product, "initialize");
}

void FileAnalytics::StartSession() {
    Write(Product, "startSession");
}

void FileAnalytics::EndSession() {
    Write(Product, "endSession");
}

std::string FileAnalytics::DeviceId() {
    StoredSettings& settings = StoredSettings::Current();
    if (!settings.HasKey(DeviceIdKey)) {
        settings.SetString(DeviceIdKey, Random::Guid());
    }
    return settings.GetString(DeviceIdKey);
}

void FileAnalytics::CustomEvent(const std::string& name, const TypedParams& params) {
    Write(Product, "event", AsJson(name, params));
}

void FileAnalytics::RealPayment(const Payment& payment) {
    Write(Product, "payment", AsJson(payment));
}

void FileAnalytics::TutorialStep(int step) {
    Write(Product, "tutorial", step);
}

void FileAnalytics::SetCurrentLevel(int level) {
    Write(Product, "level", level);
}

void FileAnalytics::Start(Config config) {
    Write(Attribution, "start", config.isSandbox ? "sandbox" : "production");
}

void FileAnalytics::TrackEvent(const TrackedEvent& event) {
    Json details = Json::Object{{"token", event.token}, {"params", AsJson(event.callbackParams)}};
    if (event.payment) {
        details.Set("payment", AsJson(*event.payment));
    }
    Write(Attribution, "event", details);
}

void FileAnalytics::TrackAdRevenue(const TrackedAdRevenue& report) {
    const AdRevenue& revenue = report.revenue;
    Write(Attribution, "adRevenue",
          Json::Object{{"amount", revenue.amount},
                       {"currency", revenue.currency},
                       {"impressions", revenue.impressions},
                       {"network", revenue.network},
                       {"unit", revenue.unit},
                       {"placement", revenue.placement},
                       {"params", AsJson(report.callbackParams)},
                       {"partnerParams", AsJson(report.partnerParams)}});
}

void FileAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    onChecked(DependencyStatus::Available);
}

void FileAnalytics::LogEvent(const std::string& name, const TypedParams& params) {
    Write(Mobile, "event", AsJson(name, params));
}

void FileAnalytics::Write(std::string_view service, std::string_view call, Json details) const {
    const Json line = Json::Object{
        {"time", Clock::UtcNow().ToString()}, {"service", service}, {"call", call}, {"details", std::move(details)}};
    if (_logs) {
        Log::Info("[Analytics] {}", line.ToString());
    }
    try {
        Files::Append(_file, line.ToString() + '\n');
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace hollyfen
