#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// Lets one teacher greet the player with a come-back phrase, once in a run and never after the tutorial has spoken.
class SecretRoomTextBubblesController final : public Component {
public:
    static constexpr auto BubbleTextsConfigName = "BubbleTexts";

    void Describe(Fields& fields) override;

    void SetBubbleActive();
    void Hide() const;

private:
    void OnCreated() override;
    void Reword() const;

    /// The label of each teacher's bubble.
    std::vector<Ref<Label>> bubbles;

    /// The greeting's key and the teacher's bubble that says it, which stays up for the run.
    std::string _phraseKey;
    Label* _speaker = nullptr;
    bool _wasShown = false;
    bool _blockBubbles = false;
};

}  // namespace hollyfen
