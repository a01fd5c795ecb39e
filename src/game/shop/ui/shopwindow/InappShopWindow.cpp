/*
 * Runs the shop window. Init sets up the coin packs from the config; energy packs and chests
 * follow when the later pages are built, which happens after a zero delay or as soon as a page is
 * asked for. Clicking a pack blocks input; a failed purchase unblocks it at once, a completed one
 * after its overlay has played and OnInappPurchaseComplete has fired. The same blocker holds back
 * close requests. Chests are bought through BuyShopChest without blocking. Meanwhile the special
 * offer is checked every frame and the connection at a fixed interval.
 */
#include "game/shop/ui/shopwindow/InappShopWindow.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/FeatureGrants.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/shop/ShopRewards.h"
#include "game/shop/ShopWindows.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/ui/shopwindow/InappShopItem.h"
#include "game/shop/ui/shopwindow/InappShopItemChest.h"
#include "platform/Device.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Where the out-of-coins window puts its coin counter: over the shop's own.
constexpr std::string_view MoneyCounterTag = "shopMoney";
constexpr Seconds ConnectionCheckInterval = 1s;
constexpr float UnselectedTabAlpha = 0.55F;
constexpr float UnselectedTabScale = 0.9F;

// Gives no value when there is no VIP progress, which keeps that case apart from a pack worth 0
// points.
std::optional<int> VipPoints(const std::string& productId) {
    const GameManagerReference<VipProgress> vip;
    return vip ? std::optional(vip->GetPurchasePoints(productId)) : std::nullopt;
}

}  // namespace

HOLLYFEN_COMPONENT(InappShopWindow);

void InappShopWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("levelText", levelText);
    fields("levelTextAlias", levelTextAlias);
    fields("specialOfferButton", specialOfferButton);
    fields("closeButton", closeButton);
    fields("pages", pages);
    fields("pageButtons", pageButtons);
    fields("moneyItems", moneyItems);
    fields("laterPages", laterPages);
    fields("pagesRow", pagesRow);
    fields("moneyAnimation", moneyAnimation);
    fields("energyAnimation", energyAnimation);
    fields("inputBlocker", inputBlocker);
    fields.Method("FreeEnergyForVideo", *this,
                  [](InappShopWindow& self) { self.WatchVideoFor(TavelCurrencyType::Energy, EnergyPerWatch); });
    fields.Method("FreeMoneyForVideo", *this,
                  [](InappShopWindow& self) { self.WatchVideoFor(TavelCurrencyType::Money, CurrencyPerWatch); });
}

void InappShopWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    // Off until OnAppearComplete, so the button cannot close the window while it is still
    // appearing.
    closeButton->SetInteractable(false);
    AnimatedWindow::Init(windows, args);
    auto config = GetManager<ConfigManager>().TryGetConfig<InappShopConfig>(ConfigName);
    if (!config) {
        Log::Error("Unable to get shop configs!");
        Close();
        return;
    }
    _config = std::move(*config);
    const int level = GetManager<LocationsProgress>().PlayerLocationLevel();
    levelText->SetText(Translate(levelTextAlias, level));
    // A requested page has to be in the row before it can be scrolled to, so the later pages are
    // built now and only the scroll is put off. Without a request the building itself is put off,
    // which keeps its cost out of Init.
    if (const int* page = args.TryGet<int>(0)) {
        BuildLaterPages();
        CallAfter(*this, 0s, [this, page = *page] { ShowPage(page); });
    } else {
        CallAfter(*this, 0s, [this] { BuildLaterPages(); });
    }
    for (std::size_t page = 0; page < pageButtons.size(); ++page) {
        // `page` is captured by value, because the click comes long after the loop has moved on.
        pageButtons[page]->onClick.Add(*this, [this, page] { ShowPage(static_cast<int>(page)); });
    }
    pages->onPageChanged.Add(*this, [this](int page) { MarkTab(page); });
    // Marks the starting tab without waiting for a page change.
    MarkTab(pages->Page());
    specialOfferButton->onClick.Add(*this, &InappShopWindow::OpenSpecialOffer);
    SetUpMoneyPacks(level);
    Signals::Fire(BlockUpdateCurrencyViewSignal{true});
    ShowSpecialOffer();
    CallEveryFrame(*this, [this] { ShowSpecialOffer(); });
    WatchConnection();
    // Sets the blocker outright, whatever state the layout gave it, since an active one would make
    // OnCloseRequested ignore the player.
    BlockInput(false);
}

void InappShopWindow::SetUpMoneyPacks(int level) {
    // Items and configured packs are matched by index: with 6 items and 4 packs, items 0 to 3 are
    // filled and 4 and 5 hidden; with 4 items and 6 packs, the last two packs are not shown.
    const std::size_t count = std::min(moneyItems.size(), _config.currencyItems.size());
    for (std::size_t index = 0; index < moneyItems.size(); ++index) {
        InappShopItem& item = *moneyItems[index];
        item.GetNode().SetActive(index < count);
        if (index >= count) {
            continue;
        }
        const InappShopItemConfig& pack = _config.currencyItems[index];
        // The coins depend on the player's location level and the product is sold on the shop's
        // own terms; the energy packs take neither a level nor an offer.
        item.Init({GetShopPackCoins(_config, pack, level), pack.discount, pack.productId}, CoinPackOffer::Shop);
        item.onButtonClicked.Add(*this, [this] { BlockInput(true); });
        item.onPurchaseFailed.Add(*this, [this] { BlockInput(false); });
        item.onPurchaseCompleted.Add(*this, [this, &item] { ShowMoneyPack(item); });
    }
}

void InappShopWindow::BuildLaterPages() {
    // Init, its delayed call and ShowPage can all lead here. The flag keeps the pages from being
    // instantiated twice and their items from being listed twice.
    if (_laterPagesBuilt) {
        return;
    }
    _laterPagesBuilt = true;
    // The order of the prefabs, and of the items found in each, decides which config entry an item
    // gets, so the set-up below waits until both lists are complete.
    for (const Prefab& page : laterPages) {
        const Node& built = page.Instantiate(*pagesRow);
        for (InappShopItem* item : built.GetComponentsInChildren<InappShopItem>(true)) {
            _energyItems.emplace_back(item);
        }
        for (InappShopItemChest* chest : built.GetComponentsInChildren<InappShopItemChest>(true)) {
            _chestItems.emplace_back(chest);
        }
    }
    SetUpEnergyPacks();
    SetUpChests();
}

void InappShopWindow::SetUpEnergyPacks() {
    const std::size_t count = std::min(_energyItems.size(), _config.energyItems.size());
    for (std::size_t index = 0; index < _energyItems.size(); ++index) {
        InappShopItem& item = *_energyItems[index];
        item.GetNode().SetActive(index < count);
        if (index >= count) {
            continue;
        }
        const InappShopItemConfig& pack = _config.energyItems[index];
        item.Init({GetShopPackEnergy(pack), pack.discount, pack.productId});
        item.onButtonClicked.Add(*this, [this] { BlockInput(true); });
        item.onPurchaseFailed.Add(*this, [this] { BlockInput(false); });
        item.onPurchaseCompleted.Add(*this, [this, &item] { ShowEnergyPack(item); });
    }
}

void InappShopWindow::SetUpChests() {
    const GameManagerReference<CollectionProgress> collection;
    // Read once while the pages are built and handed to each chest, which keeps it for BuyChest.
    // Missing collection progress counts as locked.
    const bool locked = !collection || !collection->AnySetUnlocked();
    const std::size_t count = std::min(_chestItems.size(), _config.chests.size());
    for (std::size_t index = 0; index < _chestItems.size(); ++index) {
        InappShopItemChest& chest = *_chestItems[index];
        chest.GetNode().SetActive(index < count);
        if (index >= count) {
            continue;
        }
        const ChestShopItemConfig& config = _config.chests[index];
        chest.Init(config.chestId, GetShopChestPrice(config), GetManager<ChestGrants>().CardsInChest(config.chestId),
                   locked);
        chest.onClicked.Add(*this, [this, &chest] { BuyChest(chest); });
    }
}

void InappShopWindow::ShowPage(int page) {
    // A tab can be pressed before the delayed build has run, and the page must exist before the
    // scroll.
    BuildLaterPages();
    pages->ScrollToPage(page, 0.3s);
    // Marks the tab at the press instead of leaving it to the page change that the scroll brings;
    // marking it again then changes nothing.
    MarkTab(page);
}

void InappShopWindow::MarkTab(int page) const {
    // The page in sight has its tab standing out; the others step back.
    for (std::size_t tab = 0; tab < pageButtons.size(); ++tab) {
        // Compares the unsigned tab with the signed page by value: page 1 brings out tab 1 alone,
        // and a negative page brings out none.
        const bool selected = std::cmp_equal(tab, page);
        Node& node = pageButtons[tab]->GetNode();
        node.SetAlpha(selected ? 1.0F : UnselectedTabAlpha);
        node.SetScale(selected ? 1.0F : UnselectedTabScale);
    }
}

void InappShopWindow::BlockInput(bool block) const {
    // No count is kept, so a single false lifts the block however often it was set.
    inputBlocker->SetActive(block);
}

std::optional<TempPackInfo> InappShopWindow::RunningSpecialOffer() const {
    // The location packs are numbered, so any of them will do.
    for (TempPackInfo& pack : _packs->GetActivePacksInfo()) {
        // The first active pack whose id contains the text wins. Its element can be moved from, as
        // the loop ends here.
        if (pack.packId.find(SpecialOffer) != std::string::npos) {
            return std::move(pack);
        }
    }
    return std::nullopt;
}

void InappShopWindow::ShowSpecialOffer() const {
    specialOfferButton->GetNode().SetActive(RunningSpecialOffer().has_value());
}

void InappShopWindow::OpenSpecialOffer() const {
    // Looked up again at the click, so an offer that has ended since the last frame opens nothing.
    if (auto pack = RunningSpecialOffer()) {
        Windows().Open(pack->windowType, {*pack});
    }
}

void InappShopWindow::WatchConnection() {
    CallRepeatedly(*this, 0s, ConnectionCheckInterval, [this] {
        const bool online = Device::Current().isOnline;
        // Opens the window only on the step from online to offline: the readings online, offline,
        // offline open it once, and it takes a return of the connection before it can open again.
        if (_connectionExist && !online) {
            Windows().Open(WindowsList::ConnectionLostWindow);
        }
        _connectionExist = online;
    });
}

void InappShopWindow::OnAppearComplete() {
    closeButton->SetInteractable(true);
}

void InappShopWindow::OnCloseRequested() {
    // An active blocker means that a pack's purchase or its overlay is under way. The request is
    // then dropped, not kept for later, so the player has to ask again.
    if (!inputBlocker->IsActive()) {
        AnimatedWindow::OnCloseRequested();
    }
}

void InappShopWindow::OnClose() {
    Signals::Fire(BlockUpdateCurrencyViewSignal{false});
    Signals::Fire<InappShopClosed>();
    AnimatedWindow::OnClose();
}

Task<> InappShopWindow::ShowMoneyPack(InappShopItem& item) {
    // The purchase path has paid the coins by the time the window hears of it; the overlay only shows them arriving.
    const InappShopItemModel pack = item.Model();
    // Awaited so that the signal and the unblocking come after the overlay. The overlay is told
    // not to block the UI, as the window's own blocker has been up since the click.
    co_await moneyAnimation->Play(
        {.amount = pack.amount, .vipPoints = VipPoints(pack.productId), .displayOnly = true, .blockUI = false});
    // The VIP club keeps a pack's points back until its coins have been seen to arrive.
    Signals::Fire<OnInappPurchaseComplete>();
    BlockInput(false);
}

Task<> InappShopWindow::ShowEnergyPack(InappShopItem& item) {
    // The store's catalogue pays the energy; the overlay only shows it arriving.
    const InappShopItemModel pack = item.Model();
    // Keeps the same order as the coin packs: the overlay first, then the signal, then input.
    co_await energyAnimation->Play(
        {.amount = pack.amount, .vipPoints = VipPoints(pack.productId), .displayOnly = true});
    Signals::Fire<OnInappPurchaseComplete>();
    BlockInput(false);
}

void InappShopWindow::BuyChest(const InappShopItemChest& chest) const {
    // The chest hands back the price and lock state it was given in Init, so the purchase is tried
    // at the price on show.
    const ShopChestPurchase purchase = BuyShopChest(chest.ChestId(), chest.Price(), chest.IsLocked());
    switch (purchase.outcome) {
        case ShopChestPurchase::Outcome::Locked:
            Windows().Open(WindowsList::ChestsLockedWindow);
            break;
        case ShopChestPurchase::Outcome::ShortOfCoins:
            // The out-of-coins window is the fallback, opened with the missing amount only when
            // TryOffer returns false.
            if (!SeasonalPacks::TryOffer(SeasonalPacks::Shortfall::Coins)) {
                Windows().Open(WindowsList::OutOfMoneyWindow,
                               {purchase.shortfall, false, std::string(MoneyCounterTag)});
            }
            break;
        // Nothing opens from here, and a chest click never blocked input, so there is no block to
        // lift.
        case ShopChestPurchase::Outcome::Bought:
            break;
    }
}

void InappShopWindow::WatchVideoFor(TavelCurrencyType type, int amount) {
    WatchShopVideoFor(*this, type, amount);
}

}  // namespace hollyfen
