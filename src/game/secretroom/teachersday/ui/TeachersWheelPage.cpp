/*
 * Runs one teacher's wheel from the tap to the shown reward. LoadConfig and ApplyClothes settle
 * which teacher is current, and BuildSectors lays her items out on the wheel. OnSpinClicked lets
 * the rules draw and pay the item, locks the page and starts RunSpin, which turns the wheel, plays
 * the reward, dresses the teacher if needed and unlocks. The result is thus fixed before anything
 * moves, and the animation only shows it. ChangeGirlSignal reloads all this for the teacher the
 * rules then name.
 */
#include "game/secretroom/teachersday/ui/TeachersWheelPage.h"

#include <cmath>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/secretroom/SecretRoomWindows.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/secretroom/TeacherBonusNew.h"
#include "game/secretroom/teachersday/TeachersDayManager.h"
#include "game/secretroom/teachersday/TeachersDaySignals.h"
#include "game/secretroom/teachersday/ui/GirlFinishedView.h"
#include "game/secretroom/teachersday/ui/TeachersDayGirl.h"
#include "game/secretroom/teachersday/ui/TeachersWheelItemView.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

constexpr float CircleAngle = 360.0F;
constexpr Seconds GrowTime = 0.6s;
constexpr Seconds FlyTime = 0.7s;
constexpr Seconds FadeInTime = 0.3s;
/// While this sub-event is not done, a spin that leaves too few coins offers to spend the crystals.
constexpr std::string_view OfferEvent = "TeachersDayEvent1";

}  // namespace

HOLLYFEN_COMPONENT(TeachersWheelPage);

void TeachersWheelPage::Describe(Fields& fields) {
    fields("wheel", wheel);
    fields("sectorsParent", sectorsParent);
    fields("sectorTemplate", sectorTemplate);
    fields("clothesAtlases", clothesAtlases);
    fields("wheelItemsCount", wheelItemsCount);
    fields("spinButton", spinButton);
    fields("coinsText", coinsText);
    fields("priceText", priceText);
    fields("girls", girls);
    fields("photoAtlas", photoAtlas);
    fields("spinsCount", spinsCount);
    fields("spinDuration", spinDuration);
    fields("direction", direction);
    fields("curve", curve);
    fields("chestButton", chestButton);
    fields("chestInfoPopup", chestInfoPopup);
    fields("chestInfoBackButton", chestInfoBackButton);
    fields("chestInfoButton", chestInfoButton);
    fields("girlFinishedView", girlFinishedView);
    fields("flyParent", flyParent);
    fields("animationParent", animationParent);
    fields("flyItemTemplate", flyItemTemplate);
    fields("flyScale", flyScale);
    fields("flyTarget", flyTarget);
    fields("spinStartAudio", spinStartAudio);
    fields("spinLoopAudio", spinLoopAudio);
    fields("spinEndAudio", spinEndAudio);
    fields("weightForCollectedItems", weightForCollectedItems);
}

void TeachersWheelPage::OnCreated() {
    // The chest's button asks for its product as it starts.
    LoadConfig();
    // This must follow LoadConfig: SellsChest is false while _wheels is empty, which also keeps
    // the productId read below from touching a missing config.
    if (SellsChest()) {
        chestButton->Init(_wheels->productId);
    } else {
        chestButton->GetNode().SetActive(false);
    }
}

void TeachersWheelPage::OnStarted() {
    ApplyClothes();
    UpdateCoinsView();
    UpdatePriceView();
    BuildSectors();
    _config.LowerWeights(_rules.Collected(_teacher), weightForCollectedItems);

    chestInfoButton->onClick.Add(*this, [this] { ShowChestInfo(true); });
    chestInfoBackButton->onClick.Add(*this, [this] { ShowChestInfo(false); });
    spinButton->onClick.Add(*this, &TeachersWheelPage::OnSpinClicked);

    Signals::Subscribe<TavelWalletUpdate>(*this, &TeachersWheelPage::OnWalletUpdate);
    Signals::Subscribe<ChangeGirlSignal>(*this, &TeachersWheelPage::OnChangeGirl);
    Signals::Subscribe<TeachersDayChestOpenedSignal>(*this, &TeachersWheelPage::OnChestOpened);
}

void TeachersWheelPage::OnDestroyed() {
    // A page that goes mid-spin must not leave the main screen locked, nor the wheel's sound running. What the spin
    // won was paid at the tap.
    _stopLoop();
    // Only a page that holds the lock releases it, since the window keeps one flag for this signal
    // and for a task being collected.
    if (_locked) {
        Signals::Fire(BlockMainUISignal{false});
    }
}

void TeachersWheelPage::LoadConfig() {
    if (const auto* teachersDay = ManagersHolder::TryGetManager<TeachersDayManager>()) {
        _wheels = teachersDay->Wheels();
    } else {
        _wheels = GetManager<ConfigManager>().TryGetConfig<TeachersWheelConfig>(TeachersWheelConfig::ConfigName);
    }
    _teacher = _rules.Teacher();
    // The conditional yields a copy, so LowerWeights later changes this page's weights and not the
    // shared ones. A teacher past the last config gets an empty one, and BuildSectors then places
    // no sectors.
    _config = _wheels && _teacher < std::ssize(_wheels->configs) ? _wheels->configs[static_cast<std::size_t>(_teacher)]
                                                                 : TeacherWheelConfig{};
}

bool TeachersWheelPage::SellsChest() const {
    const auto* teachersDay = ManagersHolder::TryGetManager<TeachersDayManager>();
    return _wheels && teachersDay != nullptr && teachersDay->SellsChest();
}

TeachersDayGirl* TeachersWheelPage::Girl(int teacher) const {
    return teacher >= 0 && teacher < std::ssize(girls) ? girls[static_cast<std::size_t>(teacher)].Get() : nullptr;
}

void TeachersWheelPage::ApplyClothes() {
    // Read anew because the window calls this too, and the rules may have moved on to another
    // teacher since LoadConfig.
    _teacher = _rules.Teacher();
    ShowTeacher();
    if (TeachersDayGirl* girl = Girl(_teacher)) {
        girl->ApplyClothes(_rules.Clothes(_teacher));
    }
}

void TeachersWheelPage::ShowTeacher() {
    for (int teacher = 0; teacher < std::ssize(girls); ++teacher) {
        girls[static_cast<std::size_t>(teacher)]->SetActive(teacher == _teacher);
    }
}

void TeachersWheelPage::BuildSectors() {
    // _sectors holds bare pointers to these children, so both must be emptied together.
    sectorsParent->DestroyChildren();
    _sectors.clear();
    _rotation.Kill();
    // The sectors' places and the spin's target are both reckoned from a wheel at zero, so a turn
    // left over from an earlier spin must go first.
    wheel->SetRotation(0.0F);
    const std::vector<int> won = _rules.Collected(_teacher);
    const SpriteAtlas clothes = _teacher >= 0 && _teacher < std::ssize(clothesAtlases)
                                    ? clothesAtlases[static_cast<std::size_t>(_teacher)]
                                    : SpriteAtlas();
    for (int index = 0; index < wheelItemsCount && index < std::ssize(_config.wheelItems); ++index) {
        const TeacherWheelItem& item = _config.wheelItems[static_cast<std::size_t>(index)];
        auto& sector = sectorTemplate.Instantiate<TeachersWheelItemView>(*sectorsParent);
        sector.Initialize(item, clothes, std::ranges::find(won, item.itemId) != won.end());
        // The step comes from wheelItemsCount, not from the config's length: with 12 sectors,
        // index 3 stands at 90 degrees. RunSpin uses the same step to find it.
        sector.GetNode().SetRotation(static_cast<float>(index) * CircleAngle / static_cast<float>(wheelItemsCount));
        _sectors.push_back(&sector);
    }
}

void TeachersWheelPage::UpdateCoinsView() const {
    coinsText->SetText(FormatCounter(_wallet->GetCurrency(TavelCurrencyType::TeachersDayCoins)));
}

void TeachersWheelPage::UpdatePriceView() const {
    priceText->SetText(std::to_string(_rules.Price()));
}

void TeachersWheelPage::OnWalletUpdate(const TavelWalletUpdate& update) const {
    // Updates are dropped while the chest's window is open; UpdateCoinsView catches up with the
    // wallet when it is dismissed.
    if (update.currencyType == TavelCurrencyType::TeachersDayCoins && !blockCoinsView) {
        coinsText->SetText(FormatCounter(update.currentValue));
    }
}

void TeachersWheelPage::OnChangeGirl() {
    LoadConfig();
    ApplyClothes();
    UpdateCoinsView();
    UpdatePriceView();
    BuildSectors();
}

void TeachersWheelPage::OnChestOpened(const TeachersDayChestOpenedSignal& chest) {
    // The chest has paid already; the counter shows the coins from before it until its window is dismissed.
    blockCoinsView = true;
    // With 150 coins in the wallet, 50 of them from the chest, the counter shows 100.
    coinsText->SetText(FormatCounter(_wallet->GetCurrency(TavelCurrencyType::TeachersDayCoins) - chest.coins));
    GetManager<IWindowManager>().Open(WindowsList::TeachersDayChestWindow,
                                      {chest.money, chest.energy, chest.coins, Guarded(*this, [this] {
                                           UpdateCoinsView();
                                           blockCoinsView = false;
                                       })});
}

void TeachersWheelPage::ShowChestInfo(bool shown) const {
    chestInfoPopup->SetActive(shown);
    chestInfoButton->GetNode().SetInteractive(!shown);
}

void TeachersWheelPage::Close() {
    // Every closing of the window offers the crystals, whenever they buy a teacher's next level.
    TryCrystalsOffer();
}

void TeachersWheelPage::OnSpinClicked() {
    if (_locked) {
        return;
    }
    std::optional<WheelSpin> spin = _rules.Spin(_config);
    // No spin means nothing was won: the tap then goes to the store for the chest, if it is sold,
    // and the page stays unlocked.
    if (!spin) {
        if (SellsChest()) {
            Signals::Fire<IapStartedSignal>();
            Store::Current().InitiatePurchase(_wheels->productId);
        }
        return;
    }
    UpdatePriceView();
    Lock(true);
    _spin = RunSpin(*spin);
}

void TeachersWheelPage::Lock(bool locked) {
    // The signal fires on a change of state only, so repeated calls do not send the window the
    // same value twice.
    if (_locked == locked) {
        return;
    }
    _locked = locked;
    spinButton->SetInteractable(!locked);
    chestButton->GetButton().SetInteractable(!locked);
    Signals::Fire(BlockMainUISignal{locked});
}

// The spin is taken by value because the coroutine outlives OnSpinClicked, where its source is a
// local. The path with no sector to turn to also reaches Lock(false); if the page goes first,
// OnDestroyed releases the lock.
Task<> TeachersWheelPage::RunSpin(WheelSpin spin) {
    TeachersWheelItemView* view =
        spin.index >= 0 && spin.index < std::ssize(_sectors) ? _sectors[static_cast<std::size_t>(spin.index)] : nullptr;
    if (view != nullptr) {
        const float angle = CircleAngle / static_cast<float>(wheelItemsCount) * static_cast<float>(spin.index);
        _rotation.Kill();
        // Whole turns are dropped so that the next tween covers its full count of them. With 12
        // sectors, index 3, five turns and direction -1, the target is -(90 + 1800) = -1890; a
        // later spin then starts from -90.
        wheel->SetRotation(std::fmod(wheel->Rotation(), CircleAngle));
        _rotation = Tween::Rotate(
                        *wheel, (angle + static_cast<float>(spinsCount) * CircleAngle) * static_cast<float>(direction),
                        spinDuration)
                        .SetEase(curve);
        PlaySpinSound(spinDuration);
        co_await _rotation;
        co_await AnimateReward(*view, spin);
    } else {
        // The wheel shows fewer sectors than it has items: the item is paid, and there is nothing to turn to.
        Log::Error("[GetAngleForSector] index = {} is OUT OF RANGE in count = {}", spin.index, wheelItemsCount);
    }
    if (spin.putOn) {
        if (TeachersDayGirl* girl = Girl(_teacher)) {
            // A finished teacher's lists may already be cleared for the next round; she wears everything.
            std::vector<int> worn = _rules.Clothes(_teacher);
            // With every bundle's id in the list its size equals the bundle count, so ApplyClothes
            // takes her as fully dressed and fires ShowTeacherDialog, which the window answers.
            if (spin.finished) {
                worn.clear();
                std::ranges::transform(girl->Bundles(), std::back_inserter(worn), &SkinItemsBundle::id);
            }
            girl->ApplyClothes(worn);
        }
    }
    _config.LowerWeights(_rules.Collected(_teacher), weightForCollectedItems);
    // A finished teacher's offer waits for the message's callback, after ChangeGirlSignal.
    // Otherwise it comes at once when the coins fall short, say 20 against a price of 30, and only
    // while the sub-event is not done.
    if (spin.finished) {
        UpdatePriceView();
        girlFinishedView->EnableMessage(Guarded(*this, [this] {
            Signals::Fire<ChangeGirlSignal>();
            TryCrystalsOffer();
        }));
    } else if (!GetManager<TutorialProgress>().WasEventCompleted(OfferEvent) &&
               _wallet->GetCurrency(TavelCurrencyType::TeachersDayCoins) < _rules.Price()) {
        TryCrystalsOffer();
    }
    Lock(false);
}

Task<> TeachersWheelPage::AnimateReward(TeachersWheelItemView& view, WheelSpin spin) {
    Node& node = view.GetNode();
    // The sector leaves the turning wheel while its reward plays; its parent, index and rotation
    // are kept to put it back.
    Node& formerParent = *node.Parent();
    const int formerIndex = node.SiblingIndex();
    const float formerRotation = node.Rotation();
    node.SetParentKeepingWorldPosition(*animationParent);
    // The sector no longer inherits the wheel's turn, so it is added here: 90 - 1890 = -1800
    // degrees, five whole turns, and the sector stands upright.
    node.SetRotation(formerRotation + wheel->Rotation());
    if (spin.alreadyWon) {
        co_await view.AnimateRewards();
    } else if (spin.item.itemType == TeacherWheelItemType::Clothes) {
        auto& fly = flyItemTemplate.Instantiate<Image>(*flyParent);
        fly.SetSprite(view.GetSprite());
        fly.GetNode().SetWorldPosition(view.ItemPosition());
        // The flying copy has the picture and the place by now, so the sector can vanish at once
        // without a gap.
        view.Hide(0s);
        co_await Tween::Scale(fly, flyScale, GrowTime);
        const FlightToCounter flight{.duration = FlyTime, .bend = 0.3F};
        Sequence way(fly);
        way.Append(FlyAlong(fly.GetNode(), flyTarget->WorldPosition(), flight)).Join(Tween::Scale(fly, 0.4F, FlyTime));
        co_await way;
        fly.GetNode().Destroy();
        // Switched while the sector is still hidden, so it fades in already showing its rewards.
        view.SetCollected();
        view.Show(FadeInTime);
    } else {
        co_await view.AnimatePhoto();
        view.SetCollected();
        co_await ShowWindow(WindowsList::PhotoWindow, {photoAtlas.Find(std::to_string(spin.item.itemSubType))});
    }
    node.SetParentKeepingWorldPosition(formerParent);
    // The index restores the sector's order among its siblings, and the rotation the slot
    // BuildSectors gave it.
    node.SetSiblingIndex(formerIndex);
    node.SetRotation(formerRotation);
}

Task<> TeachersWheelPage::PlaySpinSound(Seconds duration) {
    AudioCommands::Play(spinStartAudio);
    co_await Delay(spinStartAudio.Length());
    AudioCommands::PlayLoop(spinLoopAudio, _stopLoop);
    // The three parts add up to `duration`: a 4 second spin with a 0.5 second start and a 1 second
    // end loops for 2.5. The end clip thus finishes as the wheel stops, and `duration` has to
    // exceed the two clips together.
    co_await Delay(duration - spinEndAudio.Length() - spinStartAudio.Length());
    _stopLoop();
    AudioCommands::Play(spinEndAudio);
}

void TeachersWheelPage::TryCrystalsOffer() {
    // The offer starts the tutorial's crystals guide, whose first step waits for a control of the popup.
    if (!IsWindowShipped(WindowsList::CrystalsWinPopup)) {
        return;
    }
    const BigInteger crystals = _wallet->GetCurrency(TavelCurrencyType::Crystals);
    // The order is the priority, and the first affordable upgrade ends the search, so one popup
    // opens at most. With 12 crystals and next levels at 20, 10 and 5, MaxEnergy is the one that
    // triggers the offer.
    for (const TeacherBonusType type :
         {TeacherBonusType::Money, TeacherBonusType::MaxEnergy, TeacherBonusType::EnergyTimeLeft}) {
        const TeacherBonusNew* bonus = _bonuses ? _bonuses->GetBonus(type) : nullptr;
        if (bonus != nullptr && !bonus->IsLastLevel() && BigInteger(bonus->UpgradePrice()) <= crystals) {
            Signals::Fire<CrystalsSpendTutorialStart>();
            GetManager<IWindowManager>().Open(WindowsList::CrystalsWinPopup, {crystals.ToString()});
            return;
        }
    }
}

}  // namespace hollyfen
