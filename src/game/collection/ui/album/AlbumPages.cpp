/*
 * Builds two album pages from the player's progress. Each Init collects what has been earned,
 * leaves the arranging to a function of the album rules, makes a group or tile for each result,
 * and adds one that counts what is missing. A blocker takes the scroll view's place while the
 * player has nothing unlocked. Init adds to the scroll content and clears none of it, so a second
 * call would add everything again.
 */
#include "game/collection/ui/album/AlbumPages.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/collection/AlbumRules.h"
#include "game/collection/WeeklyCollectionConfig.h"
#include "game/collection/ui/album/CollectionImage.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/ui/ScrollIndicators.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(WeeklyOfferGroup);
HOLLYFEN_COMPONENT(WeeklyCollectionPage);
HOLLYFEN_COMPONENT(PremiumPhotoPage);

void WeeklyOfferGroup::Describe(Fields& fields) {
    fields("images", images);
}

void WeeklyCollectionPage::Describe(Fields& fields) {
    fields("groupTemplate", groupTemplate);
    fields("group", group);
    fields("blocker", blocker);
    fields("pos", pos);
    fields("groupCount", groupCount);
    fields("atlas", atlas);
    fields("previewWindowName", previewWindowName);
}

void WeeklyCollectionPage::OnStarted() {
    group->SetNormalizedPosition(0.0F);
}

WeeklyOfferGroup& WeeklyCollectionPage::AddGroup() const {
    return groupTemplate.Instantiate<WeeklyOfferGroup>(group->Content());
}

void WeeklyCollectionPage::Init() {
    const auto config = _configManager->TryGetConfig<WeeklyCollectionConfig>("WeeklyCollectionConfig");
    std::vector<BoughtOfferStep> bought;
    for (const auto& offer : _offers->BoughtSteps()) {
        bought.push_back({offer.id, offer.idx});
    }
    blocker->SetActive(bought.empty());
    // Nothing of the page shows through its notice.
    group->GetNode().SetActive(!bought.empty());
    // A missing config is passed on as an empty one, not treated as an error.
    const auto contents = WeeklyCollectionContents(config.value_or(WeeklyCollectionConfig{}), bought);

    std::vector<Ref<Node>> groups;
    for (const auto& pictures : contents.earned) {
        WeeklyOfferGroup& added = AddGroup();
        std::vector<Sprite> preview;
        // The shorter list ends the loop. Tiles beyond the pictures stay as the template has them
        // and add nothing to the preview.
        for (std::size_t index = 0; index < added.images.size() && index < pictures.size(); ++index) {
            // A picture not earned yet has no name. It still takes its place in the preview as an
            // empty sprite, so that the large view can show a lock in the same slot: a name, none
            // and a name give a sprite, an empty one and a sprite.
            added.images[index]->Init(pictures[index].value_or(""));
            preview.push_back(pictures[index] ? atlas.Find(*pictures[index]) : Sprite());
        }
        // This needs a loop of its own: each handler copies the preview, which must be complete by
        // then, since a click on one tile opens the whole group.
        for (const auto& image : added.images) {
            image->onClick = Guarded(*this, [this, preview] { _windowsManager->Open(previewWindowName, {preview}); });
        }
        groups.emplace_back(added.GetNode());
    }
    if (contents.lockedSets > 0) {
        WeeklyOfferGroup& locked = AddGroup();
        // The group stands for all the offers still to earn, so only its middle tile says how many.
        const std::size_t middle = locked.images.size() / 2;
        // With three tiles the middle is 1, so tile 1 gets the number and tiles 0 and 2 get an
        // empty name.
        for (std::size_t index = 0; index < locked.images.size(); ++index) {
            if (index == middle) {
                locked.images[index]->Init(contents.lockedSets);
            } else {
                locked.images[index]->Init("", false);
            }
        }
        groups.emplace_back(locked.GetNode());
    }
    // The locked group is counted too: two earned groups and a locked one give "/ 03". This has to
    // come before the markers are set, because the list is moved away there.
    if (groupCount) {
        groupCount->SetText(fmt::format("/ {:02}", groups.size()));
    }
    if (pos) {
        pos->SetMarkers(std::move(groups));
    }
}

void PremiumPhotoPage::Describe(Fields& fields) {
    fields("group", group);
    fields("tileTemplate", tileTemplate);
    fields("blocker", blocker);
}

void PremiumPhotoPage::OnStarted() {
    group->SetNormalizedPosition(0.0F);
}

void PremiumPhotoPage::Init() {
    const PhotoProgress& photos = *_photoManager;
    const auto* chat = photos.GetChatConfig(photos.Config().payerChatId);
    std::vector<ReceivedPhoto> ordered;
    // Without the chat the list is empty and the page gets no tiles. The expression makes a
    // temporary copy, which the range-based loop keeps alive until it ends.
    for (const int id : chat != nullptr ? chat->messagesId : std::vector<int>{}) {
        // A photo without a time has not been received, and is counted as missing below.
        const std::optional<DateTime> received = photos.ReceivedAt(id);
        ordered.push_back({id, received ? std::optional(received->Ticks()) : std::nullopt});
    }
    int missing = 0;
    for (const ReceivedPhoto& photo : OrderPremiumPhotos(std::move(ordered))) {
        // A received photo whose message has no config falls through both branches: it gets no
        // tile and does not count as missing.
        if (!photo.grantTicks) {
            ++missing;
        } else if (const auto* message = photos.GetMsgConfig(photo.messageId)) {
            tileTemplate.Instantiate<CollectionImage>(group->Content()).Init(message->spriteName);
        }
    }
    // One tile stands for all of them: of ten photos with seven received, it shows 3.
    if (missing > 0) {
        tileTemplate.Instantiate<CollectionImage>(group->Content()).Init(missing);
    }
    // This asks the player's progress and not the tiles made above, so the notice does not depend
    // on how many there are.
    blocker->SetActive(!photos.AnyPackMessageUnlocked());
    group->GetNode().SetActive(photos.AnyPackMessageUnlocked());
}

}  // namespace hollyfen
