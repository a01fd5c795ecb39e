#pragma once

#include <string>
#include <vector>

#include "core/time/Clock.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {

class DebugOptionRow;
class Node;

/// The developer's options panel, over everything, the tutorial's blocker too. F2 opens and closes it, and so do
/// three quick taps in the top left corner. Without the developer switch it is not there at all.
class DebugPanel final : public Component {
public:
    static constexpr const char* ToggleKey = "F2";
    static constexpr float CornerSize = 120.0F;
    static constexpr double TapWindowSeconds = 1.0;
    static constexpr int CornerTaps = 3;

    void Describe(Fields& fields) override;

    bool IsOpen() const { return _panel != nullptr; }
    void Open();
    void Close();
    void Toggle();

private:
    void OnCreated() override;

    void OnKey(const std::string& key);
    void OnPress(Vec2 position);
    void Fill(Node& content);
    void Refresh() const;

    Prefab panelTemplate;
    Prefab headingTemplate;
    Prefab optionTemplate;
    Prefab actionsTemplate;
    Prefab actionTemplate;

    Node* _panel = nullptr;
    std::vector<DebugOptionRow*> _rows;
    std::vector<DateTime> _cornerTaps;
};

}  // namespace hollyfen
