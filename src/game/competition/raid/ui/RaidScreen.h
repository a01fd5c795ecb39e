#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/competition/raid/ui/RaidSteps.h"
#include "game/competition/raid/ui/Shutters.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class RaidWinPanel;

/// The screen of a raid, which takes the slot machine's place while it plays: the opponent's panel, the icons of the
/// picks left, the counter of the loot, the win panel and the shutters that close over it all. The raid on a preset
/// opponent and the hack attack's raid derive from it, and differ in what the picks find and how it is paid.
class RaidScreen : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

    /// A new raid: nothing picked yet, and no way out until it has paid.
    void Begin(int multiplier, Action onRaidCompleted);
    /// The opponent's face; without one of theirs, the default one.
    void ShowAvatar(const Sprite& avatar) const;
    /// The screen shows, with the opponent's wealth, the bet's multiplier, nothing found yet and the icons of the
    /// picks, which pop in with the spots.
    void ShowScreen(const std::string& wealth) const;
    /// Takes the next pick: its sound, and one icon fewer.
    void TakePick();
    /// After the last of `picks`, and once its amount has landed, the payout.
    Task<> CheckRaidComplete(std::size_t picks);
    /// The picking panel makes way for the win panel, which `PayOut` fills.
    void ShowWinPanel() const;
    /// The win panel is shown and paid; the player may then leave.
    virtual Task<> PayOut() = 0;
    /// Behind the closed shutters: the scene goes and the slot machine takes the screen back.
    void CompleteAnimation();
    /// Just after the raid has handed the screen back.
    virtual void OnHandedBack() {}

    Ref<Node> canvas;
    Ref<Node> sceneParent;
    std::vector<Ref<Image>> moveIcons;
    Ref<Node> rewardsPanel;
    Sprite defaultAvatar;
    Ref<Label> titleText;
    std::string titleTextAlias;
    Ref<Image> opponentsAvatar;
    Ref<Label> opponentsMoneyText;
    Ref<Label> winMultiplierText;
    Ref<Label> rewardsTotalWinText;
    Ref<Node> youStoleParent;
    /// The amount that each pick shows, and that flies to the counter, is a copy of this label.
    Ref<Label> moneyWinText;
    Ref<RaidWinPanel> winPanel;
    Ref<Node> winParticles;
    Ref<Button> okButton;
    AudioClip itemSelectedAudio;
    /// Outside this node, which is hidden before they open again.
    Ref<Shutters> shutters;
    Seconds shuttersCloseTime = Shutters::CloseTime;
    Seconds shuttersOpenTime = Shutters::OpenTime;

    std::size_t _currentReward = 0;
    int _multiplier = 0;
    /// The last find on its way to the counter.
    Tween _winMoneySequence;
    bool _raidCompletePressed = false;

private:
    /// The shutters close over the raid, and the slot machine is back when they open.
    void CompleteRaid();

    Action _onRaidCompleted;
    MainUIHiding _mainUI;
};

}  // namespace hollyfen
