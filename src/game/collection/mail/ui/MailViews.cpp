/*
 * Draws the parts of the mail window: a row of the list, the robbery note, a reward slot and the
 * label that rises from it. Each part is filled through Init or Set and keeps no pointer to the
 * letter, so a later change reaches it by a call such as Read or SetCollected. Picks and presses
 * go the other way, as events that carry the message id. The note and the slots are reused between
 * letters, so filling them has to undo what the last letter left.
 */
#include "game/collection/mail/ui/MailViews.h"

#include <utility>

#include <fmt/core.h>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/PlainName.h"
#include "game/common/TournamentUtils.h"
#include "game/framework/format/CurrencyFormattingExtensions.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/LocalizedText.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr float CollectedAlpha = 0.5F;
// On a taken reward the mark pops for 0.6 s while the slot waits 0.3 s and then fades for 0.3 s,
// so both end together.
constexpr Seconds MarkTime = 0.6s;
constexpr Seconds FadeTime = 0.3s;
constexpr Seconds FadeDelay = 0.3s;
constexpr float MarkAmplitude = 1.2F;
constexpr float MarkPeriod = 0.3F;
constexpr float RiseHeight = 200.0F;
constexpr Seconds RiseTime = 1s;
constexpr const char* FormatPlus = "+{0}";

}  // namespace

HOLLYFEN_COMPONENT(MailItem);
HOLLYFEN_COMPONENT(MailHackView);
HOLLYFEN_COMPONENT(MailRewardItem);
HOLLYFEN_COMPONENT(MailRewardFlyItem);

void MailItem::Describe(Fields& fields) {
    fields("toggle", toggle);
    fields("_selection", _selection);
    fields("_icon", _icon);
    fields("_text", _text);
    fields("_mailSprite", _mailSprite);
    fields("_giftSprite", _giftSprite);
    fields("_readTextColor", _readTextColor);
    fields("_selectedTextColor", _selectedTextColor);
}

void MailItem::OnCreated() {
    _textColor = _text->GetColor();
    toggle->onValueChanged.Add(*this, &MailItem::Select);
}

void ShowMailText(Label& label, const std::string& text, bool isKey) {
    auto* words = label.GetNode().GetComponent<LocalizedText>();
    // The key is set or cleared before the text, so that a label reused for plain words does not
    // keep the last letter's key.
    if (words != nullptr) {
        words->SetKey(isKey ? text : std::string());
    }
    // Without a LocalizedText the key is translated once, here, and will not follow a change of
    // language.
    if (!isKey || words == nullptr) {
        label.SetText(isKey ? Translate(text) : text);
    }
}

void MailItem::Init(const std::string& messageId, const std::string& label, bool labelIsKey, bool read, bool hasIcon,
                    bool withReward, bool rewarded) {
    _messageId = messageId;
    ShowMailText(*_text, label, labelIsKey);
    // A letter with a reward shows the gift until it is taken, read or not; one without shows the
    // envelope until it is read. So a read letter with an untaken reward keeps its icon.
    const bool gift = withReward && !rewarded;
    _icon->SetActive(gift || (!withReward && hasIcon && !read));
    _icon->SetSprite(withReward ? _giftSprite : _mailSprite);
    _selection->SetActive(false);
    // Comes after the sprite is set, because Read looks at the sprite to tell an envelope from a
    // gift.
    if (read) {
        Read();
    }
}

void MailItem::Read() {
    _textColor = _readTextColor;
    _text->SetColor(_selected ? _selectedTextColor : _textColor);
    if (_icon->GetSprite() == _mailSprite) {
        _icon->SetActive(false);
    }
}

void MailItem::CollectReward() {
    if (_icon->GetSprite() == _giftSprite) {
        _icon->SetActive(false);
    }
}

void MailItem::Select(bool selected) {
    // The row is up to date before the event goes out, since the window's handler may call Read on
    // it, and Read picks the colour by _selected.
    _selected = selected;
    _selection->SetActive(selected);
    _text->SetColor(selected ? _selectedTextColor : _textColor);
    if (selected) {
        OnSelected.Raise(_messageId, this);
    }
}

void MailHackView::Describe(Fields& fields) {
    fields("amountText", amountText);
    fields("usernameText", usernameText);
    fields("avatar", avatar);
    fields("okButton", okButton);
    fields("atlas", atlas);
    fields("defaultAvatar", defaultAvatar);
    fields("robberInfo", robberInfo);
    fields("robberText", robberText);
}

void MailHackView::OnCreated() {
    okButton->onClick.Add(*this, &MailHackView::OnOk);
    if (atlas) {
        _spriteNames = atlas.Names();
    }
}

void MailHackView::Init(const std::string& messageId, const std::string& amount, const MessageMetadata& metadata,
                        bool read) {
    _messageId = messageId;
    amountText->SetText(amount);
    okButton->SetActive(!read);
    const bool known = !metadata.username.empty();
    for (const Ref<Node>& info : robberInfo) {
        info->SetActive(known);
    }
    robberText->SetActive(!known);
    if (!known) {
        return;
    }
    // avatar_url is used as a sprite name in the atlas. When it is empty, the face is chosen from
    // the user name among the atlas names read in OnCreated.
    const std::string face = metadata.avatar_url.empty()
                                 ? TournamentUtils::GetSpriteFromName(metadata.username, _spriteNames)
                                 : metadata.avatar_url;
    // Each note sets its own face, so that none keeps the last note's, and one unknown here shows the default.
    const Sprite found = face.empty() ? Sprite() : atlas.Find(face);
    avatar->SetSprite(found ? found : defaultAvatar);
    // The robber chose the name, so it is shown as plain text.
    usernameText->SetText(ShownName(metadata.username));
}

void MailHackView::OnOk() {
    okButton->SetActive(false);
    OnOkClicked.Raise(_messageId);
}

void MailRewardIcons::Describe(Fields& fields) {
    fields("_moneyIcon", _moneyIcon);
    fields("_energyIcon", _energyIcon);
    fields("_jewelryIcon", _jewelryIcon);
    fields("_chestIcons", _chestIcons);
}

void MailRewardIcons::Show(Meta::RewardType type, int subtype) const {
    _moneyIcon->SetActive(type == Meta::RewardType::Dollars);
    _energyIcon->SetActive(type == Meta::RewardType::Energy);
    _jewelryIcon->SetActive(type == Meta::RewardType::Jewels);
    for (std::size_t index = 0; index < _chestIcons.size(); ++index) {
        // std::cmp_equal compares a signed and an unsigned number by value: subtype 2 lights the
        // third icon, and -1 lights none.
        _chestIcons[index]->SetActive(type == Meta::RewardType::Chest && std::cmp_equal(index, subtype));
    }
}

void MailRewardItem::Describe(Fields& fields) {
    fields("_amount", _amount);
    fields("_collectMark", _collectMark);
    icons.Describe(fields);
}

void MailRewardItem::Set(const MessageReward& reward, bool collected) {
    _amount->SetText(Format(reward.amount, true));
    icons.Show(reward.type, reward.rewardSubtype);
    SetCollected(collected, false);
}

void MailRewardItem::SetCollected(bool collected, bool animated) {
    Tween::KillAll(*this);
    _collectMark->SetActive(collected);
    if (!animated) {
        GetNode().SetAlpha(collected ? CollectedAlpha : 1.0F);
        return;
    }
    _collectMark->SetScale(0.0F);
    PopScale(*_collectMark, 1.0F, MarkTime, PopCurve::Elastic(MarkAmplitude, MarkPeriod));
    Tween::Fade(GetNode(), collected ? CollectedAlpha : 1.0F, FadeTime).SetDelay(FadeDelay);
}

void MailRewardFlyItem::Describe(Fields& fields) {
    fields("_amount", _amount);
    icons.Describe(fields);
}

void MailRewardFlyItem::Set(const MessageReward& reward) {
    _amount->SetText(fmt::format(FormatPlus, Format(reward.amount, true)));
    icons.Show(reward.type, reward.rewardSubtype);
    Node& node = GetNode();
    // The end point is worked out from where the node stands now, so the caller places it before
    // Set. Halfway, at 0.5 s, it has risen about 141 of the 200 units and lost only a sixteenth of
    // its alpha. At the end it destroys itself, so nobody may keep it.
    Sequence(node)
        .Append(Tween::Move(node, node.Position() + Vec2{0.0F, RiseHeight}, RiseTime).SetEase(Ease::OutSine))
        .Join(Tween::Fade(node, 0.0F, RiseTime).SetEase(Ease::InQuart))
        .OnComplete([&node] { node.Destroy(); });
}

}  // namespace hollyfen
