#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/BonusSlotSignals.h"
#include "game/events/bonusslot/QuestsConfig.h"

namespace hollyfen {

/// One summer quest. It is saved whole, so a line under way keeps its targets when the configuration changes.
/// `QuestSystem` tells the running quest what the bonus machine does.
class Quest : public Record {
public:
    /// Null for an unknown quest type.
    static std::shared_ptr<Quest> Create(const QuestConfig& config);

    bool IsCompleted() const { return _isCompleted; }
    bool IsActive() const { return _isActive; }
    const std::vector<QuestRewardConfig>& Rewards() const { return _rewards; }

    virtual std::string GetDescription() const { return "Default"; }
    /// 1 at the target, and more beyond it.
    virtual float GetProgress() const { return 0; }
    virtual bool IsTargetReached() const { return false; }

    /// Each returns whether this quest counted it.
    virtual bool CountSpin() { return false; }
    virtual bool CountWin(const BonusSpinRewardedSignal& /*win*/) { return false; }

    void Start() { _isActive = true; }
    void Complete();

    void Describe(Fields& fields) override;

private:
    bool _isCompleted = false;
    bool _isActive = false;
    std::vector<QuestRewardConfig> _rewards;
};

class SpinQuest final : public Quest {
public:
    explicit SpinQuest(int spinsRequired = 0) : _spinsRequired(spinsRequired) {}

    std::string GetDescription() const override;
    float GetProgress() const override;
    bool IsTargetReached() const override { return _spinsCompleted >= _spinsRequired; }
    bool CountSpin() override;
    void Describe(Fields& fields) override;

private:
    int _spinsRequired;
    int _spinsCompleted = 0;
};

/// What the two quests for winnings share.
class MoneyQuest : public Quest {
public:
    explicit MoneyQuest(int moneyRequired = 0) : _moneyRequired(moneyRequired) {}

    float GetProgress() const override;
    bool IsTargetReached() const override { return _moneyEarned >= _moneyRequired; }
    bool CountWin(const BonusSpinRewardedSignal& win) override;
    void Describe(Fields& fields) override;

protected:
    int MoneyRequired() const { return _moneyRequired; }

private:
    int _moneyRequired;
    /// Stops at the largest `int`, which no target exceeds.
    int _moneyEarned = 0;
};

class EarnMoneyQuest final : public MoneyQuest {
public:
    using MoneyQuest::MoneyQuest;

    std::string GetDescription() const override;
};

class EarnMoneyWheelQuest final : public MoneyQuest {
public:
    using MoneyQuest::MoneyQuest;

    std::string GetDescription() const override;
    bool CountWin(const BonusSpinRewardedSignal& win) override { return win.bonusWheel && MoneyQuest::CountWin(win); }
};

}  // namespace hollyfen
