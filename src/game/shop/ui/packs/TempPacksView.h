#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"
#include "game/shop/TempPack.h"

namespace hollyfen {

class Button;
class Image;
class InteractableOffersManager;
class Label;
class Sprite;
class TempPacksManager;

/// The icon of one kind of pack, with its time left. A tap opens the pack's window.
class TempPackView final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& PackId() const { return packId; }
    void Initialize(TempPackInfo info) { _info = std::move(info); }
    void SetImage(const Sprite& sprite) const;
    void Click() const;

    Event<const TempPackView&> onButtonClicked;

private:
    void OnCreated() override;

    Ref<Image> image;
    Ref<Button> button;
    Ref<Label> timer;
    std::string packId;

    std::optional<TempPackInfo> _info;
    GameManagerReference<TempPacksManager> _packs;
};

/// Shows the icons of the packs that run, each with its countdown. The payer packs give way to a location's offer.
class TempPacksView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Refresh() const;

    std::vector<Ref<TempPackView>> tempPackViews;

    GameManagerReference<TempPacksManager> _packs;
    GameManagerReference<InteractableOffersManager> _offers;
};

}  // namespace hollyfen
