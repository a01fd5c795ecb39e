/*
 * Forwards events to the product-analytics service and stores that service's device id on the game
 * server. `Initialize` opens the service and then a session; until it has run, custom events are
 * dropped without a log line. Tutorial progress is sent as numbered steps, with two negative
 * numbers for its start and end.
 */
#include "game/server/analytics/DevToDevAnalyticSystem.h"

#include <utility>

#include "core/Errors.h"
#include "core/Log.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/NakamaServer.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

// The service marks the ends of the tutorial with these step numbers.
constexpr int TutorialStartStep = -1;
constexpr int TutorialEndStep = -2;

}  // namespace

DevToDevAnalyticSystem::DevToDevAnalyticSystem(std::string appKey, std::string secretKey)
    : AnalyticSystem(AnalyticSystemName::DevToDev), _appKey(std::move(appKey)), _secretKey(std::move(secretKey)) {}

void DevToDevAnalyticSystem::Initialize() {
    IProductAnalytics& service = IProductAnalytics::Current();
    service.Initialize(_appKey, _secretKey);
    service.StartSession();
    _isInitialized = true;
    if (Device::Current().isDebugBuild) {
        service.EnableLogging();
    }
    // The id is read from the service, so the upload comes after the service's own start.
    UploadDeviceId();
}

Task<> DevToDevAnalyticSystem::UploadDeviceId() {
    auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    // A stored `InitId` that is true, or no registered server, ends the task before any request.
    if (GetManager<DataStorage>().TryGetData("InitId", false) || server == nullptr) {
        co_return;
    }
    // Nobody waits for the upload, and it is made again at the next start: a server out of reach is not a fault.
    try {
        co_await server->WriteIntoCollection(NakamaServer::UserDataCollection, "DevToDevDeviceId",
                                             ToJson(StringDTO{IProductAnalytics::Current().DeviceId()}));
    } catch (const Error& error) {
        // Only `Error` and its subclasses end up here; other exceptions still leave the body and
        // fail the task.
        Log::Warning("The analytics device id was not stored: {}", error.what());
    }
}

void DevToDevAnalyticSystem::CustomEvent(const std::string& eventName, const EventParams& params) {
    if (_isInitialized) {
        // `KeepTypes` logs and leaves out floats and truth values, while the rest of the event is
        // sent.
        IProductAnalytics::Current().CustomEvent(eventName, KeepTypes(params));
    }
}

void DevToDevAnalyticSystem::PurchaseEvent(const Payment& payment) {
    IProductAnalytics::Current().RealPayment(payment);
}

void DevToDevAnalyticSystem::EndSessionEvent() {
    IProductAnalytics::Current().EndSession();
}

void DevToDevAnalyticSystem::TutorialStartEvent() {
    IProductAnalytics::Current().TutorialStep(TutorialStartStep);
}

void DevToDevAnalyticSystem::TutorialStepEvent(int step) {
    // Steps of 0 and below are ignored, so a step cannot pass for the start mark -1 or the end
    // mark -2.
    if (step > 0) {
        IProductAnalytics::Current().TutorialStep(step);
    }
}

void DevToDevAnalyticSystem::TutorialEndEvent() {
    IProductAnalytics::Current().TutorialStep(TutorialEndStep);
}

}  // namespace hollyfen
