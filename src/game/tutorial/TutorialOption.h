#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/ContainerType.h"

// The markers that tell the controller and the scene what to do during a step or an event.

namespace hollyfen {

/// The panels of the tutorial window.
enum class WindowStyle {
    TopWindow = 0,
    CenterWindow = 1,
    BottomWindow = 2,
    SlotsWindow = 3,
    SpinResultWindow = 4,
    BottomLeftWindow = 5,
    BottomRightWindow = 6,
    WindowRight = 7,
    TopWindow2 = 8,
    SecretRoomTutorial1 = 9,
    SecretRoomTutorial2 = 10,
    SecretRoomTutorial3 = 11,
    SecretRoomTutorial4 = 12,
    SecretRoomTutorial5 = 13,
    SecretRoomTutorial6 = 14,
    SlotsWindowBG = 15,
};

struct TutorialOption : Record {
    void Describe(Fields& /*fields*/) override {}
};

/// The options of one step or event.
class TutorialOptions {
public:
    TutorialOptions() = default;

    template <std::derived_from<TutorialOption>... Options>
    TutorialOptions(Options... options) : list{std::make_shared<Options>(std::move(options))...} {}

    /// The first option of that kind, or null.
    template <class Option>
    const Option* Find() const {
        for (const auto& option : list) {
            if (const auto* found = dynamic_cast<const Option*>(option.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class Option>
    bool Has() const {
        return Find<Option>() != nullptr;
    }

    std::vector<std::shared_ptr<TutorialOption>> list;
};

/// Shows the text in that panel.
struct WindowStyleOption final : TutorialOption {
    explicit WindowStyleOption(WindowStyle style = WindowStyle::TopWindow) : style(style) {}
    void Describe(Fields& fields) override;

    WindowStyle style;
};

/// Shows the overlay with that tag and hides the others.
struct BlockBackground final : TutorialOption {
    explicit BlockBackground(std::string tag = {}, bool interactible = true)
        : tag(std::move(tag)), interactible(interactible) {}
    void Describe(Fields& fields) override;

    std::string tag;
    /// Whether the overlay catches the hits.
    bool interactible;
};

/// Makes a later start resume at another step.
struct WriteStepOption final : TutorialOption {
    explicit WriteStepOption(std::string stepToWrite = {}) : stepToWrite(std::move(stepToWrite)) {}
    void Describe(Fields& fields) override;

    std::string stepToWrite;
};

/// A step ends by itself after this time; a sub-event waits for it before it fires.
struct CountdownStep final : TutorialOption {
    explicit CountdownStep(float seconds = 0.0F) : time(seconds) {}
    void Describe(Fields& fields) override;

    float time;
};

struct TournamentDialogOption final : TutorialOption {
    TournamentDialogOption() = default;
    TournamentDialogOption(std::vector<int> girlIdx, std::vector<std::string> localization)
        : girlIdx(std::move(girlIdx)), localization(std::move(localization)) {}
    void Describe(Fields& fields) override;

    std::vector<int> girlIdx;
    std::vector<std::string> localization;
};

/// Moves the main screen to a container when the event fires.
struct ForceSwitchLocation final : TutorialOption {
    explicit ForceSwitchLocation(ContainerType type = ContainerType::SlotMachine) : type(type) {}
    void Describe(Fields& fields) override;

    ContainerType type;
};

/// Switches the card game's scripted deal.
struct SetCardTutorial final : TutorialOption {
    explicit SetCardTutorial(bool value = false) : value(value) {}
    void Describe(Fields& fields) override;

    bool value;
};

/// The slot machine holds its feature until the panel is clicked.
struct ShowHintOption final : TutorialOption {};
/// Holds the main screen on one container.
struct ForceLocationOption final : TutorialOption {};
/// Leaves every control usable.
struct AllowAnyInput final : TutorialOption {};
struct CloseAllWindows final : TutorialOption {};
/// Opens the VIP level window.
struct OpenLevelWindow final : TutorialOption {};
struct ShowVipStatus final : TutorialOption {};

}  // namespace hollyfen
