#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CollectionProgress;
class Image;
class Label;
class PhotoProgress;
struct RewardItem;

/// One player on a leaderboard: place, avatar, name, score and, where the board shows prizes, what the place pays.
/// Every board of the game, the tournaments' and the hack attack's, is made of these rows.
class TournamentRecord final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without rewards the prize items keep what they showed. `checkContainSprites` promises only the photos of the
    /// place that the player does not own yet.
    void Init(int place, int score, Sprite avatarSprite, std::string_view name, const RewardItem* rewards,
              bool checkContainSprites);
    /// The player's own row stands out.
    void SetPlayer();

    /// The photos of a place that are still to be had.
    static int PhotosToGrant(const RewardItem& rewards, const PhotoProgress& photos);

private:
    Ref<Label> playerName;
    Ref<Label> scoreText;
    Ref<Label> playerPlace;
    Ref<Label> moneyAmount;
    Ref<Label> energyAmount;
    Ref<Label> photoAmount;
    Ref<Node> energyItem;
    Ref<Node> photoItem;
    OptionalRef<Node> moneyItem;
    /// The golden chest, then the diamond one.
    std::vector<Ref<Node>> chests;
    /// Above 0, the highest score shown.
    int maxScore = 0;
    Ref<Image> bg;
    Sprite playerSprite;
    Ref<Image> avatar;

    GameManagerReference<PhotoProgress> _photoManager;
    GameManagerReference<CollectionProgress> _cardCollectonManager;
};

}  // namespace hollyfen
