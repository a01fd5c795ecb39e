#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "core/wire/TavelCurrencyType.h"
#include "engine/templates/Prefab.h"
#include "game/common/InappShopConfig.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Button;
class InappShopItem;
class InappShopItemChest;
class Label;
class ScrollView;
class SlotAnimation;
class TempPacksManager;
struct TempPackInfo;

/// The shop: coin and energy packs for real money and card chests for coins, on pages that swipe, with the running
/// location pack as a special offer. Its optional argument is the page to show; the chests are on page 2.
class InappShopWindow final : public AnimatedWindow {
public:
    static constexpr std::string_view ConfigName = InappShopConfig::ConfigName;
    /// What the ids of the packs that the special offer sells contain.
    static constexpr std::string_view SpecialOffer = "AchievementPack";
    static constexpr int ChestsPage = 2;
    /// What one rewarded video pays, through the two handlers that a template may bind a button to.
    static constexpr int EnergyPerWatch = 1;
    static constexpr int CurrencyPerWatch = 1000;

    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    /// The back key too waits for a purchase under way.
    void Back() override { Close(); }

private:
    void OnAppearComplete() override;
    void OnCloseRequested() override;
    void OnClose() override;

    void SetUpMoneyPacks(int level);
    void SetUpEnergyPacks();
    void SetUpChests();
    /// Builds the pages after the first, unless they are built already.
    void BuildLaterPages();
    void ShowPage(int page);
    void MarkTab(int page) const;
    void BlockInput(bool block) const;
    std::optional<TempPackInfo> RunningSpecialOffer() const;
    void ShowSpecialOffer() const;
    void OpenSpecialOffer() const;
    void WatchConnection();

    Task<> ShowMoneyPack(InappShopItem& item);
    Task<> ShowEnergyPack(InappShopItem& item);
    void BuyChest(const InappShopItemChest& chest) const;
    /// Pays only for a video watched to the end while the window is open.
    void WatchVideoFor(TavelCurrencyType type, int amount);

    Ref<Label> levelText;
    std::string levelTextAlias;
    Ref<Button> specialOfferButton;
    Ref<Button> closeButton;
    Ref<ScrollView> pages;
    /// Each shows its page: coins, energy, chests.
    std::vector<Ref<Button>> pageButtons;
    std::vector<Ref<InappShopItem>> moneyItems;
    /// The energy's page and the chests', some 150 nodes that show only once swiped or tapped to, come a frame after
    /// the window's first, or as a tab first asks for them.
    std::vector<Prefab> laterPages;
    Ref<Node> pagesRow;
    Ref<SlotAnimation> moneyAnimation;
    Ref<SlotAnimation> energyAnimation;
    Ref<Node> inputBlocker;

    std::vector<Weak<InappShopItem>> _energyItems;
    std::vector<Weak<InappShopItemChest>> _chestItems;
    bool _laterPagesBuilt = false;
    InappShopConfig _config;
    bool _connectionExist = true;
    GameManagerReference<TempPacksManager> _packs;
};

}  // namespace hollyfen
