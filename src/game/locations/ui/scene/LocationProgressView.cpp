/*
 * Moves a location's counters when stages are bought and brings the scene in line with them.
 * Initialize stores the progress and wardrobe pointers, sets up the slots from them and then
 * subscribes to the signals. A purchase changes the counters at once, but a dialog's new pose
 * waits in _pendingDialogs until DialogFinishedSignal arrives. A bought gift flies to its place
 * first, and the callbacks at the end of its flight release the interface and pay the tournament
 * points. Completion is judged from the poses on show as well as from the counters, so the check
 * has to come after the pose has changed.
 */
#include "game/locations/ui/scene/LocationProgressView.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Image.h"
#include "game/common/TournamentSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PhotoManager.h"
#include "game/locations/ui/flights/GiftRewardView.h"
#include "game/locations/ui/scene/GirlsVideoPlayer.h"
#include "game/locations/ui/scene/LocationGirlView.h"

namespace hollyfen {
namespace {

/// A dice game always leads to her last pose.
constexpr int DialogAfterDiceGame = 4;
// Compared with the Total() of the whole location, not with the counters of a single girl.
constexpr int StagesThatOpenTheCollection = 8;
// A zero-based index: locations 0 and 1 are completed by dialogs alone, and from index 2 on the
// gifts are needed too.
constexpr int FirstLocationThatCountsGifts = 2;
/// While the first location stands at exactly this many stages, none pays tournament points.
constexpr int ProgressWithoutTournamentPoints = 12;

// Null when the location has no such girl or she has no entry of this type. The result points into
// her clothesStates, so a write through it changes the progress itself, and it should not be kept
// across a call that adds states.
GirlClothesItem* FindClothesState(LocationProgress& location, int girlId, ClothesItemType type) {
    Progress* girl = location.FindGirl(girlId);
    return girl != nullptr ? FindBy(girl->clothesStates, &GirlClothesItem::type, type) : nullptr;
}

}  // namespace

HOLLYFEN_COMPONENT(LocationProgressView);

void LocationProgressView::Gifts::Describe(Fields& fields) {
    fields("girlId", girlId);
    fields("girl", girl);
    fields("items", items);
}

void LocationProgressView::Describe(Fields& fields) {
    fields("gifts", gifts);
    fields("giftRewardView", giftRewardView);
    fields("fader", fader);
    fields("photoRewardSound", photoRewardSound);
    fields("graphicRaycaster", graphicRaycaster);
}

// Has to run before the scene can react to purchases. Both pointers are set first because
// InitializeSlot reads them for each slot.
void LocationProgressView::Initialize(LocationProgress& progress, const GirlClothesList& clothes) {
    _progress = &progress;
    _girlClothesList = &clothes;
    for (const Gifts& slot : gifts) {
        InitializeSlot(slot);
    }
    // The purchase and clothes handlers dereference _progress without a check, so they are
    // subscribed here, once it is set, and not when the component is created.
    Signals::Subscribe<LocationStagePurchasedSignal>(*this, &LocationProgressView::OnLocationStagePurchased);
    Signals::Subscribe<DialogFinishedSignal>(*this, &LocationProgressView::OnDialogFinished);
    Signals::Subscribe<ShowGirlSkinSignal>(*this, &LocationProgressView::ShowGirlSkin);
    Signals::Subscribe<LocationGirlSelectedSignal>(*this, &LocationProgressView::SetGirlSelected);
    Signals::Subscribe<UpdateClothesSignal>(*this, &LocationProgressView::UpdateClothes);
    Signals::Subscribe<ShowGirlViewSignal>(*this, &LocationProgressView::ShowGirlView);
    Signals::Subscribe<VideoPlayedSignal>(*this, &LocationProgressView::OnVideoPlayedSignal);
}

std::vector<LocationGirlView*> LocationProgressView::Girls() const {
    std::vector<LocationGirlView*> girls;
    girls.reserve(gifts.size());
    for (const Gifts& slot : gifts) {
        girls.push_back(slot.girl.Get());
    }
    return girls;
}

std::vector<int> LocationProgressView::GetGirlsIdList() const {
    std::vector<int> ids;
    ids.reserve(gifts.size());
    for (const Gifts& slot : gifts) {
        ids.push_back(slot.girlId);
    }
    return ids;
}

LocationGirlView* LocationProgressView::GetGirl(int girlId) const {
    const Gifts* slot = FindBy(gifts, &Gifts::girlId, girlId);
    return slot != nullptr ? slot->girl.Get() : nullptr;
}

// Needs Initialize to have run, since the list pointer is null until then.
const ClothesItemsListConfig* LocationProgressView::GetClothes(int girlId) const {
    return _girlClothesList->Find(girlId);
}

void LocationProgressView::OnStarted() {
    if (_progress == nullptr) {
        return;
    }
    // The counters may already be full when the scene opens, with isCompleted still false. Without
    // this check such a location would have to wait for another stage before it completes.
    CheckLocationProgressCompletion();
    // A film that is already playing when the scene starts keeps touches off; OnVideoPlayedSignal
    // turns them on again.
    if (const GameManagerReference<GirlsVideoPlayer> videoPlayer; videoPlayer && graphicRaycaster) {
        graphicRaycaster->SetInteractive(!videoPlayer->IsPlaying());
    }
}

void LocationProgressView::InitializeSlot(const Gifts& slot) {
    slot.girl->onLongPressClicked.Add(*this, [id = slot.girlId] { Signals::Fire(ActivateDressingPanelSignal{id}); });

    Progress* girl = _progress->FindGirl(slot.girlId);
    for (int index = 0; index < std::ssize(slot.items); ++index) {
        // currentGiftId is both the number of gifts she has and the index of the next one. At 2,
        // items 0 and 1 show, and item 2 stays hidden until it is bought.
        slot.items[index]->SetActive(girl != nullptr && index < girl->currentGiftId);
    }
    if (girl == nullptr) {
        return;
    }
    // Missing entries are filled in before she is dressed, because FindClothesState finds existing
    // entries and adds none.
    if (const ClothesItemsListConfig* clothes = GetClothes(slot.girlId)) {
        clothes->AddMissingStates(girl->clothesStates);
    }
    // Dialog ids run one ahead of the poses: currentDialogId 3 shows pose 2. At 0 the index is -1,
    // which leaves her pose as it is.
    slot.girl->SetAnimation(girl->currentDialogId - 1);
    Dress(slot.girlId);
}

void LocationProgressView::OnLocationStagePurchased(const LocationStagePurchasedSignal& signal) {
    Progress* girl = _progress->FindGirl(signal.girlId);
    if (girl == nullptr) {
        Log::Error("[OnLocationStagePurchased] id = {} NOT FOUND", signal.girlId);
        return;
    }
    switch (signal.stage) {
        case StageType::Gift:
            BuyGift(*girl, signal.silent);
            break;
        case StageType::Dialog:
            BuyDialog(*girl, signal.silent);
            break;
        case StageType::CardGame:
            ++girl->currentGiftId;
            break;
        case StageType::DiceGame:
            // The pose waits for DialogFinishedSignal like that of a dialog, but comes from the
            // constant and not from her counter: id 4 becomes pose 3.
            _pendingDialogs.push_back({girl->girlId, DialogAfterDiceGame});
            ++girl->currentDialogId;
            break;
        // An unknown stage leaves both counters alone, yet the signal below still goes out with
        // their unchanged sum.
        default:
            Log::Warning("[OnLocationStagePurchased] Add stageType = {} to SWITCH statement",
                         static_cast<int>(signal.stage));
    }
    // Sent after the counters have moved, so the sum includes this stage. With 2 gifts and dialog
    // 3, buying a gift sends 3 + 3 = 6.
    Signals::Fire(GirlProgressSignal{signal.girlId, girl->currentGiftId + girl->currentDialogId, signal.stage});
}

// ShowGift must see the counter before it grows, as it is the index of the gift being bought: at
// 2, items[2] flies and the counter becomes 3. A silent purchase skips the flight, and with it the
// signals and points that follow the landing.
void LocationProgressView::BuyGift(Progress& girl, bool silent) {
    if (!silent) {
        ShowGift(girl.girlId, girl.currentGiftId);
    }
    ++girl.currentGiftId;
    // Where gifts do not count, IsDone ignores them, so a gift could not complete the location.
    if (DoGiftsCount()) {
        CheckLocationProgressCompletion();
    }
}

// The dialog window gets the current id, and the pose belongs to the next one. From
// currentDialogId 2 the signal carries 2 and the queue gets 3, which is shown as pose 2, the same
// pose that InitializeSlot picks for a stored counter of 3.
void LocationProgressView::BuyDialog(Progress& girl, bool silent) {
    if (!silent) {
        Signals::Fire(DialogPurchasedSignal{girl.girlId, girl.currentDialogId});
        _pendingDialogs.push_back({girl.girlId, girl.currentDialogId + 1});
    }
    ++girl.currentDialogId;
}

void LocationProgressView::OnDialogFinished() {
    // The queue is emptied before the loop, so a handler that adds a dialog meanwhile does not
    // disturb the iteration, and a repeated signal finds nothing to do. The pose changes before
    // the completion check because IsDone reads it.
    for (const auto& [girlId, dialogId] : std::exchange(_pendingDialogs, {})) {
        Log::Info("[OnDialogFinished]");
        UpdateGirlAnimation(girlId, dialogId);
        CheckLocationProgressCompletion();
        GiveTournamentPoints();
    }
}

void LocationProgressView::UpdateGirlAnimation(int girlId, int dialogId) const {
    Log::Info("[OnGirlStateUpdated]");
    const LocationGirlView* girl = GetGirl(girlId);
    if (girl == nullptr) {
        return;
    }
    girl->ShowParticles();
    girl->SetAnimation(dialogId - 1);
    // Asked after SetAnimation, because the answer depends on the pose she now has.
    if (girl->IsDialogProgressCompleted()) {
        Signals::Fire(DialogsProgressCompletedSignal{girlId});
    }
}

// The picture in the scene is the target of the flight and stays hidden until the landing callback
// activates it. That callback holds both this component and the picture, which belong to a scene
// that a location switch destroys, hence the Guarded wrapper.
void LocationProgressView::ShowGift(int girlId, int giftId) {
    Image* gift = FindGift(girlId, giftId);
    if (gift == nullptr) {
        // No flight means no landing callback, so the interface has to be released another way.
        AbandonGift();
        return;
    }
    const Node& place = gift->GetNode();
    const auto land = [this, gift, girlId, giftId] {
        StartPhotoAnimation(girlId, giftId, gift->GetNode().Parent()->WorldPosition());
        gift->SetActive(true);
    };
    giftRewardView->Show(gift->GetSprite(), place, place.WorldRect().Size(), Guarded(*this, land));
}

// Valid ids run from 0 to the number of items minus one. An id equal to that number, as when she
// already has them all, is logged and gives null.
Image* LocationProgressView::FindGift(int girlId, int giftId) const {
    const Gifts* slot = FindBy(gifts, &Gifts::girlId, girlId);
    if (slot == nullptr) {
        Log::Error("[OnGiftPurchased] girl ID = {} NOT FOUND", girlId);
        return nullptr;
    }
    const Ref<Image>* gift = FindAt(slot->items, giftId);
    if (gift == nullptr) {
        Log::Error("[OnGiftPurchased] gift ID = {} is OUT OF RANGE in gift.items({})", giftId, slot->items.size());
        return nullptr;
    }
    return gift->Get();
}

Task<> LocationProgressView::AbandonGift() {
    // The purchase has yet to lock the main screen, and its window hides it on leaving.
    co_await NextFrame();
    co_await WaitUntil([] { return !GetManager<IWindowManager>().IsOpen(WindowsList::LocationPurchasesWindow); });
    // Undoes both locks: the first signal makes LocationUIView unblock its buttons, and the second
    // brings its controls back.
    Signals::Fire<GiftAnimationComplete>();
    Signals::Fire(HideMainUISignal{false});
}

void LocationProgressView::StartPhotoAnimation(int girlId, int giftId, Vec2 from) {
    // Without a chat config there is no photo to send, so the stage ends at once. GiftGivenSignal,
    // which makes her say a phrase, is sent from the photo's landing and not on this path.
    if (GetManager<PhotoManager>().GetChatConfig(girlId) == nullptr) {
        CompleteGift();
        Signals::Fire<GiftAnimationComplete>();
        return;
    }
    Signals::Fire<PhotoAnimationStarted>();
    AudioCommands::Play(photoRewardSound);
    const auto land = [this, girlId, giftId] {
        CompleteGift();
        Signals::Fire(GiftGivenSignal{girlId, giftId});
    };
    GiftRewardView::ShowPhotoAnimation(from, Guarded(*this, land));
}

void LocationProgressView::CompleteGift() const {
    Signals::Fire<GiftAnimationComplete>();
    GiveTournamentPoints();
}

void LocationProgressView::GiveTournamentPoints() const {
    // An exact match and not a limit: at 11 or 13 the points are paid, at 12 they are not.
    // Location 0 is asked even when the scene shows another one.
    if (_locations->GetTotalProgressForLocation(0) != ProgressWithoutTournamentPoints) {
        Signals::Fire(AddTournamentItemsSignal{GirlProgressRewardValue});
    }
}

// isCompleted works as a latch: once it is set, later calls return early, so the subscription
// below is made once.
void LocationProgressView::CheckLocationProgressCompletion() {
    if (_progress->isCompleted) {
        return;
    }
    // Sent again on each check from 8 stages on until the location completes, so listeners have to
    // cope with repeats.
    if (_progress->Total() >= StagesThatOpenTheCollection) {
        Signals::Fire<GirlProgressCompletedSignal>();
    }
    // all_of is true for an empty list, so a scene without slots would count as complete straight
    // away.
    if (std::ranges::all_of(gifts, [this](const Gifts& slot) { return IsDone(slot); })) {
        _progress->isCompleted = true;
        // The window is not opened here but waits for ReadyToShowTutorial.
        Signals::Subscribe<ReadyToShowTutorial>(*this, &LocationProgressView::ShowWindow);
    }
}

// Dialogs are judged by the pose on show, so a bought dialog does not count until it has finished.
// With 3 items, hasEveryGift needs a currentGiftId of 3 or more; a girl without progress has no
// gifts and can be done only where they do not count.
bool LocationProgressView::IsDone(const Gifts& slot) const {
    const Progress* girl = _progress->FindGirl(slot.girlId);
    const bool hasEveryGift = girl != nullptr && girl->currentGiftId >= std::ssize(slot.items);
    return slot.girl->IsDialogProgressCompleted() && (hasEveryGift || !DoGiftsCount());
}

bool LocationProgressView::DoGiftsCount() const {
    return _locations->CurrentLocationIndex() >= FirstLocationThatCountsGifts;
}

void LocationProgressView::ShowWindow() {
    // Unsubscribing first keeps a later ReadyToShowTutorial from opening the window a second time.
    Signals::Unsubscribe<ReadyToShowTutorial>(*this);
    GetManager<IWindowManager>().Open(WindowsList::LocationCompletedWindow);
}

void LocationProgressView::ShowGirlSkin(const ShowGirlSkinSignal& signal) const {
    GirlClothesItem* state = FindClothesState(*_progress, signal.girlId, signal.itemType);
    // A signal that does not ask to be saved changes nothing here.
    if (state != nullptr && signal.requiresSave) {
        state->isAvailable = true;
        state->isDressed = true;
        Dress(signal.girlId);
    }
}

void LocationProgressView::UpdateClothes(const UpdateClothesSignal& signal) const {
    if (GirlClothesItem* state = FindClothesState(*_progress, signal.girlId, signal.itemType)) {
        state->isDressed = !state->isDressed;
        Dress(signal.girlId);
    }
}

// Dereferences the result of FindGirl unchecked: callers must already know that she has progress.
// InitializeSlot returns early without it, and the clothes handlers come here after finding a
// state of hers.
void LocationProgressView::Dress(int girlId) const {
    LocationGirlView* girl = GetGirl(girlId);
    const ClothesItemsListConfig* clothes = GetClothes(girlId);
    if (girl != nullptr && clothes != nullptr) {
        girl->UpdateSkins(_progress->FindGirl(girlId)->clothesStates, *clothes);
    }
}

void LocationProgressView::SetGirlSelected(const LocationGirlSelectedSignal& signal) const {
    fader->SetActive(signal.isSelected);
    // The order of the BringToFront calls makes the layers: the fader rises above the girls, then
    // the chosen girl rises above the fader. When the selection ends, the girls are all made
    // active again.
    fader->BringToFront();
    for (const Gifts& slot : gifts) {
        const bool isChosen = slot.girlId == signal.girlId;
        slot.girl->SetActive(isChosen || !signal.isSelected || !signal.hideInactiveGirls);
        if (isChosen) {
            slot.girl->GetNode().BringToFront();
        }
    }
}

void LocationProgressView::ShowGirlView(const ShowGirlViewSignal& signal) const {
    for (const Gifts& slot : gifts) {
        slot.girl->SetActive(signal.isVisible);
    }
}

void LocationProgressView::OnVideoPlayedSignal() const {
    if (graphicRaycaster) {
        graphicRaycaster->SetInteractive(true);
    }
}

}  // namespace hollyfen
