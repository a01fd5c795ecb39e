/*
 * Lists the letters, shows the one picked and runs the taking of its rewards. A pick comes from
 * the row to SelectMail, which sets the current row, id and letter that reading and payment then
 * work on. A press on collect raises _collectingReward and switches the list off, so these stay
 * put over the waits until FinishCollecting or CollectRewardFailed lets go. Reward slots and
 * claimed rewards are matched by index alone, so both lists must leave out the locked ones and
 * keep the same order.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/mail/MessageManager.h"
#include "game/collection/mail/ui/MailViews.h"
#include "game/common/SaveSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr const char* ExpiredKey = "Mail/DaysLeft";
constexpr const char* RobbedTitleKey = "HackAttack/RobbedTitle";
/// Whole days.
constexpr std::string_view DaysPattern = "d";
constexpr Seconds HideCollectDelay = 0.1s;
// Waited before each payment, the first included: three rewards take at least 1.2 s, and longer
// when chests open.
constexpr Seconds PayDelay = 0.4s;
constexpr Seconds CollectedTime = 0.7s;
constexpr float CollectedAmplitude = 1.2F;
constexpr float CollectedPeriod = 0.3F;

/// The player's letters, one opened at a time. Taking a letter's gifts asks the server first, and then pays them one
/// by one as they rise from their places. Takes nothing.
class MailWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("_unreadMailsBubble", _unreadMailsBubble);
        fields("_unreadMailsCountText", _unreadMailsCountText);
        fields("_mailListParent", _mailListParent);
        fields("_mailListToggleGroup", _mailListToggleGroup);
        fields("_mailListItem", _mailListItem);
        fields("_mailTitle", _mailTitle);
        fields("_mailText", _mailText);
        fields("_reward", _reward);
        fields("_rewardsParent", _rewardsParent);
        fields("_collectButton", _collectButton);
        fields("_collectedText", _collectedText);
        fields("_expiredText", _expiredText);
        fields("_failedText", _failedText);
        fields("_pickText", _pickText);
        fields("_flyItem", _flyItem);
        fields("_flyLayer", _flyLayer);
        fields("_mailHackView", _mailHackView);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        for (const auto& message : _messageManager->Messages()) {
            auto& item = _mailListItem.Instantiate<MailItem>(*_mailListParent);
            const bool robbery = message->type == MessageType::Robbery;
            // A robbery has a fixed title key, and its text holds the amount, which SelectMail
            // hands to the hack view.
            item.Init(message->id, robbery ? RobbedTitleKey : message->title, robbery || message->isTitleLocalized,
                      message->read, message->type != MessageType::SystemMessage, message->withReward,
                      message->rewarded);
            item.GetToggle().SetGroup(&*_mailListToggleGroup);
            _mailToggles.push_back(&item.GetToggle());
            item.OnSelected.Add(*this, &MailWindow::SelectMail);
            if (!message->read) {
                ++_unreadMailsCount;
            }
        }
        ShowUnreadCount();
        _collectButton->onClick.Add(*this, &MailWindow::OnCollectRewardPressed);
        _mailHackView->OnOkClicked.Add(*this, &MailWindow::ReadMessage);
        ShowNothingSelected();
    }

private:
    void OnCloseRequested() override {
        // The payment runs as a coroutine on this window and uses its nodes across the waits, so
        // the window stays until it has finished.
        if (!_collectingReward) {
            AnimatedWindow::OnCloseRequested();
        }
    }

    void Back() override {
        if (!_collectingReward) {
            AnimatedWindow::Back();
        }
    }

    std::shared_ptr<MailMessage> Find(const std::string& id) const {
        // The manager's list comes first, because a later read may have put a new object in place
        // of the one kept here.
        for (const auto& message : _messageManager->Messages()) {
            if (message->id == id) {
                return message;
            }
        }
        // A letter being paid may have left the list at a later read.
        return _currentMessage && _currentMessage->id == id ? _currentMessage : nullptr;
    }

    void ShowNothingSelected() const {
        _pickText->SetActive(true);
        _mailTitle->GetNode().SetActive(false);
        _mailText->GetNode().SetActive(false);
        _mailHackView->SetActive(false);
        _reward->SetActive(false);
        _expiredText->GetNode().SetActive(false);
        _failedText->SetActive(false);
    }

    void ShowUnreadCount() const {
        _unreadMailsCountText->SetText(std::to_string(_unreadMailsCount));
        _unreadMailsBubble->SetActive(_unreadMailsCount > 0);
    }

    void SelectMail(const std::string& id, MailItem* item) {
        const auto message = Find(id);
        if (!message) {
            return;
        }
        // Set before ReadMessage below, which greys the row held in _currentMailItem.
        _currentMailItem = item;
        _currentMessageId = id;
        _currentMessage = message;
        _pickText->SetActive(false);
        _failedText->SetActive(false);

        Countdown& daysLeft = Countdown::On(*_expiredText);
        // One countdown serves the label for every letter; left running, the last letter's end
        // would switch off this letter's button.
        daysLeft.Stop();
        // Only an untaken gift from the administration shows its days; the button of another
        // expired letter is still switched off, by IsExpired in ShowRewards.
        _needUpdateExpiredTime =
            message->type == MessageType::GiftFromAdministration && message->withReward && !message->rewarded;
        _expiredText->GetNode().SetActive(_needUpdateExpiredTime);
        if (_needUpdateExpiredTime) {
            _expirationDate = message->expirationDate;
            daysLeft.SetPattern(DaysPattern);
            daysLeft.SetWording([](const std::string& days) { return Translate(ExpiredKey, days); });
            daysLeft.CountTo(_expirationDate, Guarded(*this, [this] { OnExpired(); }));
        }

        const bool robbery = message->type == MessageType::Robbery;
        _mailHackView->SetActive(robbery);
        _mailTitle->GetNode().SetActive(!robbery);
        _mailText->GetNode().SetActive(!robbery);
        // Opening a robbery does not mark it as read: that waits for the OK button of its view.
        if (robbery) {
            _mailTitle->SetText({});
            _mailText->SetText({});
            _mailHackView->Init(message->id, message->text, message->metadata, message->read);
        } else {
            ShowMailText(*_mailTitle, message->title, message->isTitleLocalized);
            ShowMailText(*_mailText, message->text, message->isLocalized);
            if (!message->read) {
                ReadMessage(message->id);
            }
        }
        ShowRewards(*message);
    }

    void ShowRewards(const MailMessage& message) {
        _reward->SetActive(message.withReward);
        // The last layout is hidden first, so that it is not left showing when this letter has no
        // rewards or no layout fits.
        if (_currentRewardsParent) {
            _currentRewardsParent->SetActive(false);
            _currentRewardsParent = nullptr;
        }
        if (!message.withReward) {
            return;
        }
        _collectButton->SetActive(!message.rewarded);
        _collectButton->GetNode().SetScale(1.0F);
        _collectButton->SetInteractable(!message.IsExpired());
        _collectedText->SetActive(message.rewarded);
        _collectedText->SetScale(1.0F);

        // Locked rewards take no slot. With the second of three locked, the layout named 2 is
        // used, slot 0 shows the first reward and slot 1 the third, in step with what
        // CollectReward hands back.
        std::vector<MessageReward> shown;
        for (const MessageReward& reward : message.rewards) {
            if (!reward.locked) {
                shown.push_back(reward);
            }
        }
        if (shown.empty()) {
            return;
        }
        // One layout for each number of rewards, named by it.
        for (Node* layout : _rewardsParent->Children()) {
            if (layout->Name() == std::to_string(shown.size())) {
                _currentRewardsParent = layout;
            }
        }
        // Without a layout no slot is filled, but the button still works: CollectRewards then pays
        // without animation.
        if (_currentRewardsParent == nullptr) {
            return;
        }
        _currentRewardsParent->SetActive(true);
        const auto items = RewardItems();
        for (std::size_t index = 0; index < items.size() && index < shown.size(); ++index) {
            items[index]->Set(shown[index], message.rewarded);
        }
    }

    std::vector<MailRewardItem*> RewardItems() const {
        std::vector<MailRewardItem*> items;
        if (_currentRewardsParent != nullptr) {
            // Children without the component are passed over, so the index counts reward slots and
            // not nodes.
            for (Node* child : _currentRewardsParent->Children()) {
                if (auto* item = child->GetComponent<MailRewardItem>()) {
                    items.push_back(item);
                }
            }
        }
        return items;
    }

    void OnExpired() const {
        // With a claim out, the button is already off and the server's answer decides, so the end
        // of the countdown changes nothing.
        if (!_collectingReward) {
            _collectButton->SetInteractable(false);
        }
    }

    void ReadMessage(const std::string& id) {
        const auto message = Find(id);
        // A letter already read stops here, as taking it off the count again would make the number
        // too low.
        if (!message || message->read) {
            return;
        }
        // Not awaited, so the row and the count change without waiting for the manager to finish.
        _messageManager->ReadMessage(id);
        if (_currentMailItem != nullptr) {
            _currentMailItem->Read();
        }
        --_unreadMailsCount;
        ShowUnreadCount();
    }

    // A pick during a claim would swap the current letter and layout under the payment, which
    // looks them up again after the server's answer.
    void SetListEnabled(bool enabled) const {
        for (Toggle* toggle : _mailToggles) {
            toggle->SetInteractable(enabled);
        }
    }

    Task<> OnCollectRewardPressed() {
        if (_collectingReward || _currentMessageId.empty()) {
            co_return;
        }
        // Raised before the first wait, so that a second press while the server is asked returns
        // at once.
        _collectingReward = true;
        _collectButton->SetInteractable(false);
        _failedText->SetActive(false);
        SetListEnabled(false);
        auto claimed = co_await _messageManager->CollectReward(_currentMessageId);
        // Only a missing value is a failure; a granted claim with an empty list still goes on to
        // CollectRewards.
        if (!claimed) {
            CollectRewardFailed();
            co_return;
        }
        co_await CollectRewards(std::move(*claimed));
    }

    /// The server did not grant the claim, or did not answer: the letter stays as it was, to be taken later.
    void CollectRewardFailed() {
        _collectButton->SetInteractable(true);
        _collectButton->GetNode().SetScale(1.0F);
        _failedText->SetActive(true);
        _collectingReward = false;
        SetListEnabled(true);
    }

    // The list is taken by value, so it lives in the coroutine's frame and the references into it
    // hold across the waits.
    Task<> CollectRewards(std::vector<ClaimedMailReward> claimed) {
        const auto message = Find(_currentMessageId);
        if (!message || _currentRewardsParent == nullptr) {
            // Nothing to show them on, but they are the player's.
            for (const ClaimedMailReward& reward : claimed) {
                OwedRewards::Pay(reward.debt);
            }
            FinishCollecting();
            co_return;
        }
        message->rewarded = true;
        if (_currentMailItem != nullptr) {
            _currentMailItem->CollectReward();
        }
        _expiredText->GetNode().SetActive(false);
        // Runs beside the payment, which does not wait for it: the button goes after 0.1 s, while
        // the first reward is already rising.
        Sequence(*this).AppendInterval(HideCollectDelay).AppendCallback(Guarded(*this, [this] {
            _collectButton->SetActive(false);
        }));
        Countdown::On(*_expiredText).Stop();
        _needUpdateExpiredTime = false;

        const auto items = RewardItems();
        for (std::size_t index = 0; index < claimed.size(); ++index) {
            const ClaimedMailReward& reward = claimed[index];
            // A reward beyond the last slot is paid all the same, only without a tick or a rising
            // label.
            if (index < items.size()) {
                items[index]->SetCollected(true, true);
                auto& fly = _flyItem.Instantiate<MailRewardFlyItem>(*_flyLayer);
                // Placed before Set, which measures the rise from where the label stands.
                fly.GetNode().SetWorldPosition(items[index]->GetNode().WorldPosition());
                fly.Set(reward.reward);
            }
            co_await Delay(PayDelay);
            co_await Pay(reward);
        }
        // One save for the whole letter, after the loop has gone through its last reward.
        Signals::Fire<SaveGameSignal>();

        _collectedText->SetActive(true);
        _collectedText->SetScale(0.0F);
        co_await PopScale(*_collectedText, 1.0F, CollectedTime, PopCurve::Elastic(CollectedAmplitude, CollectedPeriod));
        FinishCollecting();
    }

    /// Chests open over the window, and the next reward waits until their windows have closed.
    Task<> Pay(const ClaimedMailReward& claimed) const {
        const MessageReward& reward = claimed.reward;
        if (reward.type != Meta::RewardType::Chest) {
            OwedRewards::Pay(claimed.debt);
            co_return;
        }
        // The debt is struck off before the chest opens; when StrikeOff answers false the chest
        // stays closed and the next reward follows.
        if (!OwedRewards::StrikeOff(claimed.debt)) {
            co_return;
        }
        const Completion<bool> closed;
        // Subtypes count chests from 0 and OpenChest is given one more: subtype 0 is passed as 1.
        _chests->ChestRewardProvider().OpenChest(reward.rewardSubtype + 1, reward.amount,
                                                 [closed] { closed.Complete(true); });
        co_await closed.GetTask();
    }

    void FinishCollecting() {
        _collectingReward = false;
        SetListEnabled(true);
    }

    Ref<Node> _unreadMailsBubble;
    Ref<Label> _unreadMailsCountText;
    Ref<Node> _mailListParent;
    Ref<ToggleGroup> _mailListToggleGroup;
    Prefab _mailListItem;
    Ref<Label> _mailTitle;
    Ref<Label> _mailText;
    Ref<Node> _reward;
    Ref<Node> _rewardsParent;
    Ref<Button> _collectButton;
    Ref<Node> _collectedText;
    Ref<Label> _expiredText;
    Ref<Node> _failedText;
    Ref<Node> _pickText;
    Prefab _flyItem;
    Ref<Node> _flyLayer;
    Ref<MailHackView> _mailHackView;

    GameManagerReference<MessageManager> _messageManager;
    GameManagerReference<ChestRewardManager> _chests;

    std::vector<Toggle*> _mailToggles;
    MailItem* _currentMailItem = nullptr;
    std::string _currentMessageId;
    // Keeps the open letter alive when a later read drops it from the manager's list.
    std::shared_ptr<MailMessage> _currentMessage;
    Node* _currentRewardsParent = nullptr;
    DateTime _expirationDate;
    bool _needUpdateExpiredTime = false;
    // True from the press on collect until the claim has failed or the payment and its closing
    // animation are over.
    bool _collectingReward = false;
    int _unreadMailsCount = 0;
};

}  // namespace

HOLLYFEN_COMPONENT(MailWindow);

}  // namespace hollyfen
