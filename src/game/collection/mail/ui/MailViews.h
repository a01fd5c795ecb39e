#pragma once

#include <string>
#include <vector>

#include "core/async/Event.h"
#include "core/math/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "game/collection/mail/MailMessage.h"
#include "game/common/RewardData.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class Toggle;

/// A text from the server, which is a translation key when the letter says so; a key follows the language.
void ShowMailText(Label& label, const std::string& text, bool isKey);

/// One letter in the mail list: its subject, and an envelope or a gift while it wants attention.
class MailItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `hasIcon` is false for a system note, which never shows the envelope.
    void Init(const std::string& messageId, const std::string& label, bool labelIsKey, bool read, bool hasIcon,
              bool withReward, bool rewarded);
    /// Greys the subject and takes the envelope away.
    void Read();
    /// Takes the gift away.
    void CollectReward();
    void Select(bool selected);

    Toggle& GetToggle() const { return *toggle; }
    const std::string& MessageId() const { return _messageId; }

    /// The letter was picked.
    Event<std::string, MailItem*> OnSelected;

private:
    void OnCreated() override;

    Ref<Toggle> toggle;
    Ref<Node> _selection;
    Ref<Image> _icon;
    Ref<Label> _text;
    Sprite _mailSprite;
    Sprite _giftSprite;
    Color _readTextColor{1.0F, 1.0F, 1.0F, 0.5F};
    /// The subject on the selection's lighter ground.
    Color _selectedTextColor{0.114F, 0.059F, 0.2F};

    std::string _messageId;
    /// The subject's colour while not selected: the template's, or once read the read one.
    Color _textColor;
    bool _selected = false;
};

/// The note that someone robbed the player in the hack attack: who, when the server knows, and how much.
class MailHackView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::string& messageId, const std::string& amount, const MessageMetadata& metadata, bool read);

    /// OK was pressed on the note of that id.
    Event<std::string> OnOkClicked;

private:
    void OnCreated() override;
    void OnOk();

    Ref<Label> amountText;
    Ref<Label> usernameText;
    Ref<Image> avatar;
    Ref<Button> okButton;
    SpriteAtlas atlas;
    /// The face of a robber whose own is not in the atlas.
    Sprite defaultAvatar;
    std::vector<Ref<Node>> robberInfo;
    Ref<Node> robberText;

    std::string _messageId;
    std::vector<std::string> _spriteNames;
};

/// The icons of a mail reward, shared by its slot and by the label that rises from it.
struct MailRewardIcons {
    void Describe(Fields& fields);
    /// Shows the one icon of the reward; a card has none.
    void Show(Meta::RewardType type, int subtype) const;

    Ref<Node> _moneyIcon;
    Ref<Node> _energyIcon;
    Ref<Node> _jewelryIcon;
    /// By the chest's index from 0.
    std::vector<Ref<Node>> _chestIcons;
};

/// One reward of a letter, ticked once it has been taken.
class MailRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(const MessageReward& reward, bool collected);
    void SetCollected(bool collected, bool animated);

private:
    Ref<Label> _amount;
    Ref<Node> _collectMark;
    MailRewardIcons icons;
};

/// "+25K" rising from a reward as it is taken, and fading away.
class MailRewardFlyItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(const MessageReward& reward);

private:
    Ref<Label> _amount;
    MailRewardIcons icons;
};

}  // namespace hollyfen
