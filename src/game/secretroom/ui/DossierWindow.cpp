/*
 * Shows one teacher at a time and lets the player browse her photos or ask to buy her next level.
 * The tabs and the opening arguments lead to ShowTeacher, which fills in the profile and hands a
 * level to ShowPhoto, while the arrows go through Move to the same place. The window spends
 * nothing itself: buying is a signal with a callback that closes the dossier. Opening fades the
 * teachers in the room, and every way out goes through BringRoomBack, which undoes that once.
 */
#include <array>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/records/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/CardGameConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/secretroom/DossierConfig.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/SecretRoomWindows.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

using SecretRoomRules::DossierPhotoAt;

/// A tab's name plate, grey while it is not the teacher shown.
class DossierLabel final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("greyBackground", greyBackground);
        fields("image", image);
    }

    // Active here means drawn in colour, not switched on: the node itself stays as it is, and only
    // its grey backing and the picture's greyness change.
    void SetActive(bool active) const {
        greyBackground->SetActive(!active);
        image->SetGrey(!active);
    }

private:
    Ref<Node> greyBackground;
    Ref<Image> image;
};

/// What the club knows of each teacher: a profile, and a photo and a fact for each level she has reached. A locked
/// photo shows the price of her next level, which the buy button asks the room to pay. Takes the teacher, and whether
/// to open on her next level's photo.
class DossierWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("photoAtlas", photoAtlas);
        fields("previousButton", previousButton);
        fields("nextButton", nextButton);
        fields("buyButton", buyButton);
        fields("teacherSelection", teacherSelection);
        fields("dossierLabels", dossierLabels);
        fields("teacherSticker", teacherSticker);
        fields("titleText", titleText);
        fields("nameText", nameText);
        fields("ageText", ageText);
        fields("bodyText", bodyText);
        fields("preferencesText", preferencesText);
        fields("factTitleText", factTitleText);
        fields("factText", factText);
        fields("levelText", levelText);
        fields("currentLevelText", currentLevelText);
        fields("nextLevelText", nextLevelText);
        fields("priceText", priceText);
        fields("labels", labels);
        fields("titleImage", titleImage);
        fields("mainImage", mainImage);
        fields("locked", locked);
        fields("unlocked", unlocked);
        fields("textColor", textColor);
        fields("factAlias", factAlias);
        fields("closeStep", closeStep);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Without a config the window works on an empty one: lookups that find no item leave the
        // profile texts as they are.
        _dossierConfig =
            GetManager<ConfigManager>().TryGetConfig<DossierConfig>("dossierConfig").value_or(DossierConfig{});
        // The lists come from the described fields and may be shorter than Priority, so each is
        // checked before it is indexed. The tab's place in Priority decides its teacher, so the
        // buttons, labels and stickers must all follow that order.
        for (std::size_t tab = 0; tab < Priority.size() && tab < teacherSelection.size(); ++tab) {
            if (tab < dossierLabels.size()) {
                dossierLabels[tab]->SetActive(true);
            }
            teacherSelection[tab]->onClick.Add(*this, [this, type = Priority[tab]] { OnTeacherClick(type); });
        }
        previousButton->onClick.Add(*this, &DossierWindow::OnPreviousClick);
        nextButton->onClick.Add(*this, &DossierWindow::OnNextClick);
        buyButton->onClick.Add(*this, &DossierWindow::OnBuyClick);
        // Opened without arguments, the dossier shows the MaxEnergy teacher at the level she has
        // reached.
        ShowTeacher(args.GetOr<TeacherBonusType>(0, TeacherBonusType::MaxEnergy), args.GetOr<bool>(1, false));
        Signals::Fire(TeacherFade{TeacherBonusType::None, true});
        Signals::Subscribe<WindowClosedSignal>(*this, [this](const WindowClosedSignal& signal) {
            // This popup opens when a level costs too much. However it is closed, the dossier goes
            // with it.
            if (signal.windowKey == WindowsList::NotEnoughCrystalsPopup) {
                Close();
            }
        });
    }

private:
    /// The tabs' order: the Nurse, the Principal, the Coach.
    static constexpr std::array Priority{TeacherBonusType::Money, TeacherBonusType::EnergyTimeLeft,
                                         TeacherBonusType::MaxEnergy};

    // Looked up anew on each call, so it follows _currentBonus. It may be null, and each caller
    // checks for that.
    TeacherBonusNew* Teacher() const { return _teachers->GetBonus(_currentBonus); }

    void OnTeacherClick(TeacherBonusType type) {
        Log::Info("[DossierWindow][OnTeacherClick]type: {}", EnumName(type));
        // A tap on the tab already shown is ignored, so it does not throw away the photo the
        // player has browsed to.
        if (type != _currentBonus) {
            ShowTeacher(type, false);
        }
    }

    // Only the translated label is coloured; the value follows after the closing tag and must
    // already be translated if it needs to be. Each channel takes two hex digits, in the order
    // red, green, blue, alpha, so a byte of 7 gives "07" and 255 gives "FF". A label beyond the
    // configured list is looked up with an empty key.
    std::string Line(std::size_t label, const std::string& value) const {
        const std::string key = label < labels.size() ? labels[label] : std::string();
        return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>{}", ChannelByte(textColor.r),
                           ChannelByte(textColor.g), ChannelByte(textColor.b), ChannelByte(textColor.a), Translate(key),
                           value);
    }

    void ShowTeacher(TeacherBonusType type, bool preview) {
        // Set before anything else, because Teacher() and ShowPhoto() find the teacher through it.
        _currentBonus = type;
        for (std::size_t tab = 0; tab < Priority.size() && tab < teacherSticker.size(); ++tab) {
            teacherSticker[tab]->SetActive(Priority[tab] == type);
        }
        if (const DossierConfig::Item* item = _dossierConfig.Find(type)) {
            titleText->SetText(Translate(item->alias));
            nameText->SetText(Line(0, Translate(item->nameAlias)));
            ageText->SetText(Line(1, item->age));
            bodyText->SetText(Line(2, Translate(item->body)));
            preferencesText->SetText(Line(3, Translate(item->preference)));
            // The title picture is the first entry of the list that also supplies the photos, so
            // photo index 0 shows the same sprite.
            if (!item->spriteAlias.empty()) {
                titleImage->SetSprite(Picture(item->spriteAlias[0]));
            }
        }
        const TeacherBonusNew* teacher = Teacher();
        // The fallback of 0 only keeps the number defined: with no teacher, ShowPhoto returns
        // before drawing anything.
        const int level = teacher != nullptr ? teacher->CurrentLevel() : 0;
        _lvl = level;
        ShowPhoto(preview ? level + 1 : level);
    }

    // The two strings are joined with nothing between them, so photoAtlas has to end in whatever
    // separator the sprite's name needs.
    Sprite Picture(const std::string& name) const { return Sprite::Find(photoAtlas + name); }

    void ShowPhoto(int level) const {
        const TeacherBonusNew* teacher = Teacher();
        if (teacher == nullptr) {
            return;
        }
        const int maxLevel = teacher->MaxLevel();
        const auto photo = DossierPhotoAt(level, teacher->CurrentLevel(), maxLevel);
        locked->SetActive(photo.locked);
        unlocked->SetActive(!photo.locked);
        // The counter shows the level asked for, not the photo's index: level 2 of 5 reads "2/5",
        // locked or not.
        levelText->SetText(fmt::format("{}/{}", level, maxLevel));
        // A locked photo shows the step to be bought instead of a fact: index 3 reads "3" and "4",
        // with the teacher's upgrade price. The fact and main picture keep their old contents, as
        // the unlocked node that was just switched off is not refilled.
        if (photo.locked) {
            currentLevelText->SetText(std::to_string(photo.index));
            nextLevelText->SetText(std::to_string(photo.index + 1));
            priceText->SetText(std::to_string(teacher->UpgradePrice()));
            return;
        }
        // Level -1 has no fact to number, so its title is hidden.
        factTitleText->GetNode().SetActive(level != -1);
        factTitleText->SetText(SecretRoomRules::DossierFactTitle(Translate(factAlias), level));
        const DossierConfig::Item* item = _dossierConfig.Find(_currentBonus);
        // A negative index must stop here, since the cast below would turn it into a huge unsigned
        // number.
        if (item == nullptr || photo.index < 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(photo.index);
        // Facts and pictures are checked apart because their lists may differ in length. Where one
        // runs short, the earlier text or picture stays.
        if (index < item->factsAlias.size()) {
            factText->SetText(Translate(item->factsAlias[index]));
        }
        if (index < item->spriteAlias.size()) {
            mainImage->SetSprite(Picture(item->spriteAlias[index]));
        }
    }

    void OnNextClick() { Move(SecretRoomRules::DossierNextPhoto); }
    void OnPreviousClick() { Move(SecretRoomRules::DossierPreviousPhoto); }

    // Both arrows share this path and differ only in the rule passed in, which gets the shown,
    // reached and highest levels. An empty answer means there is nowhere to go, and the current
    // photo stays.
    void Move(std::optional<int> (*step)(int, int, int)) {
        const TeacherBonusNew* teacher = Teacher();
        if (teacher == nullptr) {
            return;
        }
        if (const auto photo = step(_lvl, teacher->CurrentLevel(), teacher->MaxLevel())) {
            _lvl = *photo;
            ShowPhoto(_lvl);
        }
    }

    void OnBuyClick() {
        // The room decides whether the level is paid for and runs the callback. The flags are set
        // before Close() so that BringRoomBack already finds them, whether closing or destruction
        // calls it first.
        Signals::Fire(BuyLevelSignal{_currentBonus, Guarded(*this, [this] {
                                         _disableFadeIn = true;
                                         _ignoreTutorial = true;
                                         Close();
                                     })});
    }

    void OnCloseRequested() override {
        BringRoomBack();
        AnimatedWindow::OnCloseRequested();
    }

    /// Also when the window is taken away without closing, so that the room never stays faded.
    void OnDestroyed() override {
        BringRoomBack();
        AnimatedWindow::OnDestroyed();
    }

    void BringRoomBack() {
        // Closing and then destroying the window calls this twice. The first call finds false and
        // goes on, the second finds true and returns, so the signals are not sent again.
        if (std::exchange(_roomBack, true)) {
            return;
        }
        // After a purchase the room is told which teacher was bought for; otherwise the fade made
        // in Init is lifted with no teacher named.
        if (_disableFadeIn) {
            Signals::Fire(TeacherFade{_currentBonus, true, false});
        } else {
            Signals::Fire(TeacherFade{TeacherBonusType::None, false});
        }
        // The card game's guide points at a card to play, so it waits until a teacher's level opens her card.
        const bool cardOpen = AnyTeacherUnlocked(GetManager<ConfigManager>()
                                                     .TryGetConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour)
                                                     .value_or(CardGameConfig{}));
        // Three things must hold: a card is open, the guide has not been completed, and the
        // dossier is not closing after a purchase.
        if (cardOpen && !_tutorial->WasEventCompleted("CardGameTeacher") && !_ignoreTutorial) {
            Signals::Fire(CardGameTeacherShow{});
        }
        _ignoreTutorial = false;
        // An empty closeStep means that no tutorial step waits for this window.
        if (!closeStep.empty()) {
            Signals::Fire(CompleteEventStep{closeStep});
        }
    }

    std::string photoAtlas;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<Button> buyButton;
    std::vector<Ref<Button>> teacherSelection;
    std::vector<Ref<DossierLabel>> dossierLabels;
    std::vector<Ref<Node>> teacherSticker;
    Ref<Label> titleText;
    Ref<Label> nameText;
    Ref<Label> ageText;
    Ref<Label> bodyText;
    Ref<Label> preferencesText;
    Ref<Label> factTitleText;
    Ref<Label> factText;
    Ref<Label> levelText;
    Ref<Label> currentLevelText;
    Ref<Label> nextLevelText;
    Ref<Label> priceText;
    /// The keys of the name, age, body and preferences labels.
    std::vector<std::string> labels;
    Ref<Image> titleImage;
    Ref<Image> mainImage;
    Ref<Node> locked;
    Ref<Node> unlocked;
    Color textColor;
    std::string factAlias;
    /// The tutorial's sub-event that closing the dossier ends.
    std::string closeStep;

    TeacherBonusType _currentBonus = TeacherBonusType::MaxEnergy;
    // The level the arrows step from; ShowTeacher sets it back to the one the teacher has reached.
    int _lvl = 0;
    bool _disableFadeIn = false;
    bool _ignoreTutorial = false;
    bool _roomBack = false;
    DossierConfig _dossierConfig;
    GameManagerReference<TeacherBonusManager> _teachers;
    GameManagerReference<TutorialProgress> _tutorial;
};

}  // namespace

HOLLYFEN_COMPONENT(DossierLabel);
HOLLYFEN_COMPONENT(DossierWindow);

}  // namespace hollyfen
