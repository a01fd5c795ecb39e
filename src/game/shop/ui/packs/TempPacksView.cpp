/*
 * Keeps a row of pack icons in step with the packs that are running. TempPacksView refreshes on
 * creation and then every frame, switching each icon's node on or off and handing it the latest
 * pack info. A TempPackView keeps that copy for its click, but asks the manager itself for the
 * time left.
 */
#include "game/shop/ui/packs/TempPacksView.h"

#include <algorithm>

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/TempPacksManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TempPackView);
HOLLYFEN_COMPONENT(TempPacksView);

void TempPackView::Describe(Fields& fields) {
    fields("image", image);
    fields("button", button);
    fields("timer", timer);
    fields("PackId", packId);
}

void TempPackView::OnCreated() {
    button->onClick.Add(*this, &TempPackView::Click);
    // The pack counts its own time, which may be more than a day; the icon hides when it ends.
    Countdown& countdown = Countdown::On(*timer);
    countdown.SetPattern(TotalHoursCountdownPattern);
    countdown.Follow([this] {
        // Looked up by id each time the countdown asks, so it does not depend on `_info`; a
        // missing manager or a pack that no longer runs counts as zero time left.
        const auto running = _packs ? _packs->GetPackInfo(packId) : std::nullopt;
        return running ? TimeSpan(running->timeLeft) : TimeSpan::Zero();
    });
}

void TempPackView::SetImage(const Sprite& sprite) const {
    image->SetSprite(sprite);
}

void TempPackView::Click() const {
    // Before the first Initialize there is no window to open, yet the event is raised all the
    // same.
    if (_info) {
        GetManager<IWindowManager>().Open(_info->windowType, {*_info});
    }
    onButtonClicked.Raise(*this);
}

void TempPacksView::Describe(Fields& fields) {
    fields("tempPackViews", tempPackViews);
}

void TempPacksView::OnCreated() {
    Refresh();
    CallEveryFrame(*this, [this] { Refresh(); });
}

void TempPacksView::Refresh() const {
    const std::vector<TempPackInfo> running = _packs ? _packs->GetActivePacksInfo() : std::vector<TempPackInfo>();
    // Also the non-payer packs, whose ids contain the payer packs' too.
    const bool offerRuns = _offers && _offers->HasActiveOffer(InteractableOffersManager::Type::Location);
    for (const auto& view : tempPackViews) {
        const auto pack = std::ranges::find(running, view->PackId(), &TempPackInfo::packId);
        const bool shown = pack != running.end() &&
                           !(offerRuns && view->PackId().find(TempPacksManager::PayerPack) != std::string::npos);
        view->GetNode().SetActive(shown);
        // An icon hidden by the location's offer still gets its info, so it is up to date when the
        // offer ends.
        if (pack != running.end()) {
            view->Initialize(*pack);
        }
    }
}

}  // namespace hollyfen
