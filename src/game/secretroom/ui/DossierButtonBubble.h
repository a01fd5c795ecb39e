#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// Beside the room's dossier button: how many levels have been bought since the dossier was last opened.
class DossierButtonBubble final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateBubble() const;
    /// One more level to read about; the energy views catch up with the bonus.
    void LevelUp() const;

private:
    void OnCreated() override;

    Ref<Node> bubble;
    Ref<Label> text;
};

}  // namespace hollyfen
