/*
 * Runs the masquerade's main window from opening to close. Init wires the chest purchase, the info
 * buttons and the countdown, then plays the tutorial first or goes straight to BuildWindow.
 * BuildWindow fills the tiles, counts and figures from the masquerade's state, and when that holds
 * a last result it starts Reveal, which may go on to ShowPhotos. A bought chest that dropped a
 * piece comes back to BuildWindow through OnChestShown, so a new visit and a purchase share one
 * path.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/EventSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ui/ClothesChanger.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/PhotoSprite.h"
#include "game/events/HalloweenManager.h"
#include "game/events/ui/masquerade/ClothItem.h"
#include "game/events/ui/masquerade/HalloweenDialogController.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/server/CheckConnectionManager.h"
#include "platform/Device.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view BigInfoWindow = "HalloweenBigInfoWindow";
constexpr std::string_view SmallInfoWindow = "HalloweenSmallInfoWindow";
constexpr std::string_view ChestWindow = "HalloweenChestWindow";
// {0} is the photo's index plus one, so index 0 opens Girl1HalloweenWindow.
constexpr std::string_view GirlWindow = "Girl{0}HalloweenWindow";
/// What the chest holds, as its small info window says.
constexpr std::string_view ChestCoins = "25k-50k";
constexpr std::string_view ChestEnergy = "15-60";

constexpr Seconds PopTime = 0.3s;
constexpr float TilePopPeak = 1.15F;
constexpr float PiecePopPeak = 1.5F;
// Shares of PopTime: 0.3 s gives 0.099 s up and 0.198 s down.
constexpr double GrowShare = 0.33;
constexpr double SettleShare = 0.66;
constexpr Seconds RevealWait = 0.65s;
constexpr Seconds PieceShown = 0.35s;
constexpr Seconds PieceTravel = 0.4s;
constexpr Seconds RootShrink = 0.5s;
constexpr Seconds BeforePhotos = 1.5s;
constexpr int HoursInADay = 24;

/// A pop to `peak` and then to `end`, a third of the time up and two thirds down.
Tween Pop(Node& node, float peak, float end) {
    return PopScale(node, peak, PopTime * GrowShare, PopTime * SettleShare, end);
}

/// The masquerade: the two women in the pieces found so far, every piece, the progress, the time left and the chest.
/// A piece that arrived since the last visit is carried into its tile, and whatever photos it unlocked are shown.
class HalloweenEventWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("graphics", graphics);
        fields("timer", timer);
        fields("items", items);
        fields("slider", slider);
        fields("atlas", atlas);
        fields("photoAtlas", photoAtlas);
        fields("animationRoot", animationRoot);
        fields("bigInfoButton", bigInfoButton);
        fields("smallInfoButton", smallInfoButton);
        fields("chest", chest);
        fields("dialogController", dialogController);
        fields("main", main);
        fields("tutorial", tutorial);
        fields("girlTexts", girlTexts);
        fields("chestButton", chestButton);
        fields("inputBlocker", inputBlocker);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const HalloweenEventConfig& config = _masquerade->Config();
        chestButton->Init(config.productId);
        // The blocker goes up with the tap on the button, and both outcomes of the purchase,
        // complete and failed, have to take it down again.
        chestButton->GetButton().onClick.Add(*this, [this] { inputBlocker->SetActive(true); });
        chestButton->onPurchaseComplete.Add(*this, &HalloweenEventWindow::OnChestPurchased);
        chestButton->onPurchaseFailed.Add(*this, [this] { inputBlocker->SetActive(false); });
        // The chest's contents are only kept here. OnChestPurchased takes them, so this signal has
        // to come before the purchase completes for the chest window to open.
        Signals::Subscribe<HalloweenChestOpenedSignal>(
            *this, [this](const HalloweenChestOpenedSignal& opened) { _openedChest = opened; });
        inputBlocker->SetActive(false);
        _closeCallback = args.GetOr<Action>(0);

        bigInfoButton->onClick.Add(*this, [] { GetManager<IWindowManager>().Open(BigInfoWindow); });
        smallInfoButton->onClick.Add(*this, [this] {
            // Looked up at the tap, so a piece won while the window is open counts. The list is
            // indexed by the number of pieces held: with three found, chances[3] is shown, and
            // past the list's end the chance is 0.
            const auto& chances = _masquerade->Config().chestDropChance;
            const std::size_t collected = _masquerade->CollectedCloth().size();
            const int chance = collected < chances.size() ? chances[collected] : 0;
            GetManager<IWindowManager>().Open(SmallInfoWindow,
                                              {std::string(ChestCoins), std::string(ChestEnergy), chance});
        });
        animationRoot->SetActive(false);
        if (!GetManager<CheckConnectionManager>().CheckConnection(false)) {
            chest->SetActive(false);
        }
        FollowTimeLeft();

        if (!_masquerade->TakeTutorial()) {
            tutorial->SetActive(false);
            BuildWindow();
        } else {
            // BuildWindow, which dresses the women, waits for the tutorial's end, so until then
            // they stand in their everyday look.
            for (const Ref<ClothesChanger>& girl : graphics) {
                girl->SetClothesPreset(0);
            }
            main->SetActive(false);
            tutorial->SetActive(true);
            RunTutorial();
        }
    }

private:
    /// The time left, from the masquerade's own clock. Over a day it counts in days.
    void FollowTimeLeft() {
        Countdown& countdown = Countdown::On(*timer);
        countdown.SetPattern(TotalHoursCountdownPattern);
        countdown.SetWording([this](const std::string& time) {
            // Exactly 24 hours still shows the clock form; only more than that turns to days.
            const TimeSpan left = _masquerade->GetTimeRemaining();
            return left > TimeSpan::FromHours(HoursInADay) ? Translate("Mail/DaysLeft", left.Days()) : time;
        });
        countdown.Follow([this] { return _masquerade->GetTimeRemaining(); },
                         [this] {
                             // On a debug build the window stays open when the time has run out.
                             if (!Device::Current().isDebugBuild) {
                                 CloseOnce();
                             }
                         });
    }

    Task<> RunTutorial() {
        co_await dialogController->StartTutorial();
        // The tutorial shrinks away while the main part is already being built and shown; its node
        // is switched off only once the pop is over.
        Pop(*tutorial, TilePopPeak, 0.0F).OnComplete(*this, [this] { tutorial->SetActive(false); });
        BuildWindow();
    }

    void BuildWindow() {
        // Read anew at each build, since this also runs after a chest that dropped a piece.
        _result = _masquerade->GetLastResult();
        main->SetActive(true);
        animationRoot->SetActive(_result.has_value());
        slider->SetValue(_masquerade->GetProgress());
        const HalloweenEventConfig& config = _masquerade->Config();
        const std::vector<int>& collected = _masquerade->CollectedCloth();
        // Pieces are known by their index in config.clothes, and items must follow the same order.
        // The shorter list sets the end.
        for (std::size_t piece = 0; piece < items.size() && piece < config.clothes.size(); ++piece) {
            const bool found = std::ranges::find(collected, static_cast<int>(piece)) != collected.end();
            items[piece]->SetActive(found, atlas.Find(config.clothes[piece].alias),
                                    atlas.Find(config.clothes[piece].disabledAlias));
        }
        for (std::size_t girl = 0; girl < girlTexts.size() && girl < config.girls.size(); ++girl) {
            const auto& pieces = config.girls[girl].clothes;
            // For a woman with pieces {0, 1, 2, 3} and a collection of {1, 3, 5}, two are found
            // and the label says 2/4.
            const auto found = std::ranges::count_if(
                pieces, [&](int piece) { return std::ranges::find(collected, piece) != collected.end(); });
            girlTexts[girl]->SetText(FormatText("{0}/{1}", static_cast<int>(found), static_cast<int>(pieces.size())));
        }
        if (_result) {
            // The new piece is already in the collection, so the women are first dressed without
            // it. With {0, 3} collected and 3 new, they start from {0}; Reveal dresses them in
            // full when the piece lands.
            std::vector<int> before = collected;
            std::erase(before, _result->clothId);
            Dress(before);
            _reveal = Reveal(*_result);
        } else {
            Dress(collected);
            chestButton->GetButton().SetInteractable(true);
        }
    }

    /// Each woman wears the look that her last piece found brings, or her everyday one.
    void Dress(const std::vector<int>& collected) const {
        const auto& girls = _masquerade->Config().girls;
        for (std::size_t girl = 0; girl < graphics.size() && girl < girls.size(); ++girl) {
            graphics[girl]->SetClothesPreset(ClothesPresetFor(girls[girl].clothes, collected));
        }
    }

    // The furthest found position decides, not how many were found. For pieces {4, 5, 6, 7} with 4
    // and 6 collected, positions 0 and 2 give 1 and 3, so the preset is 3. With none found it is
    // 0.
    static int ClothesPresetFor(const std::vector<int>& pieces, const std::vector<int>& collected) {
        int preset = 0;
        for (std::size_t position = 0; position < pieces.size(); ++position) {
            if (std::ranges::find(collected, pieces[position]) != collected.end()) {
                preset = std::max(preset, static_cast<int>(position) + 1);
            }
        }
        return preset;
    }

    Task<> Reveal(VisualResults result) {
        const auto clothId = static_cast<std::size_t>(result.clothId);
        // A result without a tile can't be played, but the chest button must still come back. A
        // negative id turns into a huge index in the cast above and ends here too.
        if (clothId >= items.size()) {
            chestButton->GetButton().SetInteractable(true);
            co_return;
        }
        ClothItem& tile = *items[clothId];
        Image& piece = tile.PieceImage();
        // Only the picture is hidden; the tile's background already shows the piece as found.
        piece.GetNode().SetActive(false);
        animationRoot->SetScale(0.0F);
        co_await Delay(RevealWait);

        // The flight below moves the root onto the tile, so its resting place is remembered the
        // first time and restored for each later reveal in the same window.
        if (!_rootPosition) {
            _rootPosition = animationRoot->WorldPosition();
        }
        animationRoot->SetWorldPosition(*_rootPosition);
        piece.GetNode().SetActive(true);
        // The tile's place and the parent have to be read before the piece moves to the root: they
        // are the flight's target and the way back.
        const Vec2 piecePosition = piece.GetNode().WorldPosition();
        Node& pieceParent = *piece.GetNode().Parent();
        // As the root's child the picture grows and flies with it.
        piece.GetNode().SetParent(*animationRoot);
        piece.GetNode().SetWorldPosition(animationRoot->WorldPosition());
        Pop(*animationRoot, PiecePopPeak, 1.0F);
        co_await Delay(PieceShown);

        co_await FlyAlong(*animationRoot, piecePosition, {.duration = PieceTravel, .path = PathType::Linear});
        // The piece goes home before the root shrinks to nothing, or it would shrink along with
        // it.
        piece.GetNode().SetParentKeepingWorldPosition(pieceParent);
        Tween::Scale(*animationRoot, 0.0F, RootShrink);
        // Now with the new piece, so the change of clothes falls together with the landing.
        Dress(_masquerade->CollectedCloth());
        Pop(tile.GetNode(), TilePopPeak, 1.0F);

        if (result.photoIdx.empty()) {
            chestButton->GetButton().SetInteractable(true);
            co_return;
        }
        co_await Delay(BeforePhotos);
        co_await ShowPhotos(result);
    }

    Task<> ShowPhotos(VisualResults result) {
        // Two entries in any case, with 0 for a figure that isn't there. They are read after
        // Reveal has dressed the women, so the photos show the new look.
        const std::vector<int> presets{graphics.size() > 0 ? graphics[0]->CurrentPreset() : 0,
                                       graphics.size() > 1 ? graphics[1]->CurrentPreset() : 0};
        const auto& girls = _masquerade->Config().girls;
        const auto sequence = Windows().CreateSequence();
        // The photos load one after another, and no window opens before the last is ready, because
        // the sequence starts after the loop.
        for (const int index : result.photoIdx) {
            const int photoId = _masquerade->Config().photoId.at(static_cast<std::size_t>(index));
            const std::optional<std::string> name = _photos->PhotoSpriteName(photoId);
            const Sprite photo = name ? co_await LoadPhotoSprite(photoAtlas, *name) : Sprite();
            // The first woman to finish her costume announces her photo in its window; the group photo has no woman
            // of its own to do so.
            const auto girl = static_cast<std::size_t>(index);
            // With two women and photoIdx {1, 2}, index 1 gets the line and index 2 an empty one.
            const bool announces = index == result.photoIdx.front() && girl < girls.size();
            const std::string line = announces ? Translate(girls[girl].phrase) : std::string();
            sequence->AddWindow(FormatText(GirlWindow, index + 1), {presets, photo, line});
        }
        // The figures stay hidden while the photo windows run and return when the sequence
        // completes.
        ShowFigures(false);
        sequence->onSequenceCompleted.Add(*this, [this] { ShowFigures(true); });
        sequence->Start();
        chestButton->GetButton().SetInteractable(true);
    }

    void ShowFigures(bool shown) const {
        for (const Ref<ClothesChanger>& girl : graphics) {
            girl->GetNode().SetActive(shown);
        }
    }

    /// The store has paid for the chest through the masquerade; this only shows it.
    void OnChestPurchased() {
        inputBlocker->SetActive(false);
        chestButton->GetButton().SetInteractable(false);
        // Taken and cleared in one step, so a later purchase can't show this chest's contents
        // again.
        const auto opened = std::exchange(_openedChest, std::nullopt);
        if (!opened) {
            chestButton->GetButton().SetInteractable(true);
            return;
        }
        Sprite piece;
        if (opened->clothId) {
            piece = atlas.Find(_masquerade->Config().clothes.at(static_cast<std::size_t>(*opened->clothId)).alias);
        }
        const std::vector<std::string> texts{FormatPrizeThousands(opened->money), std::to_string(opened->energy)};
        const bool dropped = opened->clothId.has_value();
        // The chest window reads its arguments by place: texts, callback, piece. The third is left
        // out when there is no picture to show.
        WindowArgs args{texts, Guarded(*this, [this, dropped] { OnChestShown(dropped); })};
        if (piece) {
            args = {texts, Guarded(*this, [this, dropped] { OnChestShown(dropped); }), piece};
        }
        GetManager<IWindowManager>().Open(ChestWindow, std::move(args));
        // Made transparent rather than switched off; OnChestShown brings it back.
        chest->SetAlpha(0.0F);
    }

    void OnChestShown(bool dropped) {
        chest->SetAlpha(1.0F);
        // A drop needs the whole rebuild, which finds the new result and reveals it, and gives the
        // button back at its end. Without one nothing else has changed.
        if (dropped) {
            BuildWindow();
        } else {
            chestButton->GetButton().SetInteractable(true);
        }
        chest->SetActive(true);
    }

    /// The event's end may ask every frame until the window has gone; it closes, and calls back, only once.
    void CloseOnce() { Close(); }

    void OnCloseRequested() override {
        if (!_closing) {
            // Set before the request is passed on, so a repeated one stops here.
            _closing = true;
            AnimatedWindow::OnCloseRequested();
        }
    }

    void OnClose() override {
        AnimatedWindow::OnClose();
        // Emptied before it runs, so the callback can't be called twice.
        RunIfSet(std::exchange(_closeCallback, {}));
    }

    std::vector<Ref<ClothesChanger>> graphics;
    Ref<Label> timer;
    std::vector<Ref<ClothItem>> items;
    Ref<Slider> slider;
    SpriteAtlas atlas;
    SpriteAtlas photoAtlas;
    Ref<Node> animationRoot;
    Ref<Button> bigInfoButton;
    Ref<Button> smallInfoButton;
    Ref<Node> chest;
    Ref<HalloweenDialogController> dialogController;
    Ref<Node> main;
    Ref<Node> tutorial;
    std::vector<Ref<Label>> girlTexts;
    Ref<InAppPurchaseButton> chestButton;
    Ref<Node> inputBlocker;

    GameManagerReference<HalloweenManager> _masquerade;
    GameManagerReference<PhotoProgress> _photos;
    // What the current build reveals; empty when there is nothing new.
    std::optional<VisualResults> _result;
    // Filled by the signal and emptied by OnChestPurchased.
    std::optional<HalloweenChestOpenedSignal> _openedChest;
    std::optional<Vec2> _rootPosition;
    Task<> _reveal;
    Action _closeCallback;
    bool _closing = false;
};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenEventWindow);

}  // namespace hollyfen
