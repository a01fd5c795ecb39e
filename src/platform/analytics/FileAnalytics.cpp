/*
 * Turns analytics calls into lines of JSON, each with its time, service, call and details. The
 * reporting methods only shape the details and hand them to Write, which deals with the log, the
 * size limit and file errors in one place. The constructor moves an existing file aside first,
 * because the count of written bytes starts at 0 in each run.
 */
#include "platform/analytics/FileAnalytics.h"

#include <system_error>
#include <utility>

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
        // The visit builds the JSON value from the type that is held, so a number stays a number
        // and is not turned into text.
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

FileAnalytics::FileAnalytics(const std::filesystem::path& dataFolder, std::uintmax_t maxFileSize)
    : _file(dataFolder / FileName), _maxFileSize(maxFileSize) {
    // The overloads that take an error code do not throw, so a file that cannot be looked up or
    // moved does not stop the construction.
    std::error_code failure;
    if (std::filesystem::exists(_file, failure)) {
        std::filesystem::rename(_file, dataFolder / PreviousFileName, failure);
    }
}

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
    // The id is drawn on the first call and stored, so later calls and later runs give the same
    // one. Once the settings are cleared, the next call draws a new one.
    if (!settings.HasKey(DeviceIdKey)) {
        // Drawn apart from the game's own draws, which a seeded run repeats.
        SeededRandom apart(SeededRandom::FreshSeed());
        const Ambient<RandomSource>::Scope drawing(apart);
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
    // Only the mode is taken from the config: the app token stays out of the file, and the log
    // callback is not called.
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
    // The callback runs before this method returns, so whatever it uses has to be in place before
    // the call.
    onChecked(DependencyStatus::Available);
}

void FileAnalytics::LogEvent(const std::string& name, const TypedParams& params) {
    Write(Mobile, "event", AsJson(name, params));
}

void FileAnalytics::Write(std::string_view service, std::string_view call, Json details) {
    const Json line = Json::Object{
        {"time", Clock::UtcNow().ToString()}, {"service", service}, {"call", call}, {"details", std::move(details)}};
    // The log comes before the size check, so calls still show up there once the file is full.
    if (_logs) {
        Log::Info("[Analytics] {}", line.ToString());
    }
    const std::string text = line.ToString() + '\n';
    if (_written + text.size() > _maxFileSize) {
        // The first line that does not fit sets the count to one past the limit. From then on even
        // a short line fails the check above, so the file has no gaps in its middle, and the old
        // count is no longer within the limit, so the warning comes once. With a limit of 100 and
        // 95 written, a line of 10 sets the count to 101.
        if (std::exchange(_written, _maxFileSize + 1) <= _maxFileSize) {
            Log::Warning("[Analytics] {} has reached its size limit: the rest of this run is left out", FileName);
        }
        return;
    }
    _written += text.size();
    try {
        Files::Append(_file, text);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace hollyfen
