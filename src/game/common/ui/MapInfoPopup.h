#pragma once

#include <string>

#include "core/math/Vec2.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Image;
class Label;
struct TournamentQuestGift;

/// A prize's coins as the quest maps write them: "12,500", in Spanish "12.500".
std::string MapPrizeAmount(int amount);

/// What a gift pays, as the quest maps and their chests' popups list it: its coins and its energy where it pays some,
/// and the puzzle's piece.
struct GiftPrizes {
    /// Shows the gift's prizes, and none for no gift.
    void Show(const TournamentQuestGift* gift) const;
    void SetActiveBucksPrize(int amount) const;
    void SetActiveEnergyPrize(int amount) const;
    void SetActivePuzzlePrize() const;

    Node& bucksPrize;
    Label& bucksAmount;
    Node& energyPrize;
    Label& energyAmount;
    Node& puzzlePrize;
};

/// The small popup beside a quest map's chest that lists what its gift pays. Opened with [the gift's index, the
/// chest's anchored position, the `TournamentQuestGift`]; it sits on the side of the chest towards the middle of the
/// map, with its arrow pointing back.
class MapInfoPopup : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

private:
    Ref<Node> root;
    Ref<Image> topLeftArrow;
    Ref<Image> topRightArrow;
    Ref<Image> bottomLeftArrow;
    Ref<Image> bottomRightArrow;
    OptionalRef<Label> costText;
    Ref<Node> bucksPrize;
    Ref<Label> bucksAmount;
    Ref<Node> energyPrize;
    Ref<Label> energyAmount;
    Ref<Node> puzzlePrize;
    Vec2 popupShift;
};

}  // namespace hollyfen
