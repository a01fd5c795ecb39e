#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace hollyfen {

/// Collects the stops of the looping sounds that its holder has started. Calling it stops them all, and so does its
/// end: a view that is destroyed in mid-count leaves no loop running.
class StopAction {
public:
    StopAction() = default;
    StopAction(const StopAction&) = delete;
    StopAction& operator=(const StopAction&) = delete;
    ~StopAction() { (*this)(); }

    void Append(std::function<void()> stop) { _stops.push_back(std::move(stop)); }

    void operator()() {
        for (const auto& stop : std::exchange(_stops, {})) {
            stop();
        }
    }

    explicit operator bool() const { return !_stops.empty(); }

private:
    std::vector<std::function<void()>> _stops;
};

}  // namespace hollyfen
