/*
 * Measures the time from a ping to its answer and shows it as a number and a tint. After a short
 * delay FindServer looks once for a server and hands its communication to Watch, which stamps
 * `_timeBefore` before each request; the listener subtracts that stamp and calls Show.
 */
#include "game/server/ui/UILatency.h"

#include <algorithm>

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/server/matchmaking/ServerContracts.h"

namespace hollyfen {
namespace {

constexpr Seconds StartDelay = 2s;
constexpr Seconds PingInterval = 500ms;

}  // namespace

HOLLYFEN_COMPONENT(UILatency);

void UILatency::Describe(Fields& fields) {
    fields("label", label);
    fields("goodColor", goodColor);
    fields("fairColor", fairColor);
    fields("badColor", badColor);
    fields("goodLatency", goodLatency);
    fields("badLatency", badLatency);
}

void UILatency::OnStarted() {
    FindServer();
}

Task<> UILatency::FindServer() {
    co_await Delay(StartDelay);
    if (auto* server = ManagersHolder::TryGetManager<IServer>()) {
        co_await Watch(server->Communication());
    }
}

Task<> UILatency::Watch(IServerCommunication& server) {
    // The listener is added before the first request, so that its answer finds one.
    server.AddListener(ServerCommand::Ping, *this,
                       [this](const Json&) { Show((Clock::Now() - _timeBefore).Milliseconds()); });
    while (IsEnabled()) {
        _timeBefore = Clock::Now();
        server.SendRequest(ServerCommand::Ping, Json::Object{});
        co_await Delay(PingInterval);
    }
}

float UILatency::GetBias(int milliseconds) const {
    // The result is not clamped, and the two latencies must differ, as their difference is the
    // divisor.
    return static_cast<float>(milliseconds - goodLatency) / static_cast<float>(badLatency - goodLatency);
}

void UILatency::Show(int milliseconds) {
    // With the default 50 and 400, 225 ms has a bias of 0.5, so `halves` is 1 and the tint is
    // exactly the fair colour. Lower values blend from good to fair, higher ones from fair to bad.
    const float halves = 2.0F * std::clamp(GetBias(milliseconds), 0.0F, 1.0F);
    if (auto* image = GetNode().GetComponent<Image>()) {
        image->SetColor(halves < 1.0F ? Lerp(goodColor, fairColor, halves) : Lerp(fairColor, badColor, halves - 1.0F));
    }
    label->SetText(std::to_string(milliseconds));
}

}  // namespace hollyfen
