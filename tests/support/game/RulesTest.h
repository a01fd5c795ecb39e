#pragma once

#include <memory>
#include <vector>

#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "support/core/CoreTest.h"
#include "support/platform/TestPlatform.h"

namespace hollyfen {

/// For a feature's rules: the platform, a registry that holds a bus and an empty data storage, and whatever the test
/// adds.
class RulesTest : public CoreTest {
public:
    RulesTest() { ManagersHolder::Create<SignalSystem>(); }
    ~RulesTest() override {
        scheduler.CancelAll();
        ManagersHolder::Clear();
    }

    /// Collects every signal of a type from now on.
    template <class T>
    const std::vector<T>& Listen() {
        const auto signals = std::make_shared<std::vector<T>>();
        Signals::Subscribe<T>(owner, [signals](const T& signal) { signals->push_back(signal); });
        _recordings.push_back(signals);
        return *signals;
    }

    TestPlatform platform;
    DataStorage& storage = ManagersHolder::Create<DataStorage>();

private:
    std::vector<std::shared_ptr<void>> _recordings;
};

}  // namespace hollyfen
