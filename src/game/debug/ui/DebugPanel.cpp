/*
 * Builds a panel at runtime from the option and action lists of DebugOptions. A key press or a run
 * of corner taps leads to Toggle; Open then creates the frame, Fill adds the headings, rows and
 * buttons, and Refresh reads the current values into the rows. An edit travels from a row's widget
 * through Commit to DebugOptions::Write, after which onCommitted makes every row read its value
 * again. The panel keeps plain pointers to the frame and its rows, which are valid only while the
 * frame exists.
 */
#include "game/debug/ui/DebugPanel.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DebugOptions.h"
#include "platform/Device.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// The panel's frame: where its rows go and how it closes.
class DebugPanelView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content);
        fields.Method("Close", *this, &DebugPanelView::Close);
    }

    // Only passes the request on. DebugPanel::Close, added as a listener in Open, destroys the
    // frame and clears the pointers with it.
    void Close() { onClose.Raise(); }

    // Open dereferences this without a test, so the frame's template has to set it.
    Ref<Node> content;
    Event<> onClose;
};

HOLLYFEN_COMPONENT(DebugPanelView);

/// The panel reaches the tutorial's layer, so that it takes input while the rest of the screen is blocked.
void LiftToTutorialLayer(Node& node) {
    node.SetLayer(Layer::Tutorial);
    for (Node* child : node.Children()) {
        LiftToTutorialLayer(*child);
    }
}

// Searches the whole stage and not just the panel, so the toggle key is also ignored while one of
// the game's own fields has the focus.
bool IsTyping() {
    return std::ranges::any_of(Stage::Current().Root().GetComponentsInChildren<InputField>(), &InputField::IsFocused);
}

}  // namespace

/// One value of the options: its name and a field or a switch.
class DebugOptionRow final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("nameLabel", nameLabel);
        fields("field", field);
        fields("toggle", toggle);
    }

    // Meant to be called once per row, since each call adds listeners. A row carries both widgets
    // and the kind picks the active one; Number and Text share the field. Only the name is kept,
    // and later reads and writes go through it.
    void Bind(const DebugOptions::Option& bound) {
        _name = bound.name;
        nameLabel->SetText(_name);
        const bool isSwitch = bound.kind == DebugOptions::Option::Kind::Switch;
        field->GetNode().SetActive(!isSwitch);
        toggle->GetNode().SetActive(isSwitch);
        field->onEndEdit.Add(*this, [this](const std::string& text) { Commit(text); });
        toggle->onValueChanged.Add(*this, [this](bool isOn) {
            // Show sets the toggle from code, which may raise this event as well. Without the flag
            // that would commit the value, refresh all rows and come back to Show.
            if (!_showing) {
                Commit(isOn ? "1" : "0");
            }
        });
    }

    void Show() {
        const std::string value = DebugOptions::Current().Read(_name).value_or("");
        _showing = true;
        // A refresh can be caused by another row or a button, so a field being typed in keeps its
        // unfinished text.
        if (!field->IsFocused()) {
            field->SetText(value);
        }
        toggle->SetIsOn(value == "1");
        _showing = false;
    }

    Event<> onCommitted;

private:
    void Commit(const std::string& text) {
        // A refused text needs no handling here: the event, raised after the write, makes the rows
        // read back what is really stored.
        DebugOptions::Current().Write(_name, text);
        onCommitted.Raise();
    }

    Ref<Label> nameLabel;
    Ref<InputField> field;
    Ref<Toggle> toggle;
    std::string _name;
    bool _showing = false;
};

HOLLYFEN_COMPONENT(DebugOptionRow);
HOLLYFEN_COMPONENT(DebugPanel);

void DebugPanel::Describe(Fields& fields) {
    fields("panelTemplate", panelTemplate);
    fields("headingTemplate", headingTemplate);
    fields("optionTemplate", optionTemplate);
    fields("actionsTemplate", actionsTemplate);
    fields("actionTemplate", actionTemplate);
}

void DebugPanel::OnCreated() {
    // Only a developer's game has it.
    if (!Device::Current().isDebugBuild) {
        GetNode().SetActive(false);
        return;
    }
    Input::Current().onKeyPressed.Add(*this, &DebugPanel::OnKey);
    Input::Current().onPointerPressed.Add(*this, &DebugPanel::OnPress);
}

void DebugPanel::OnKey(const std::string& key) {
    if (key == ToggleKey && !IsTyping()) {
        Toggle();
    }
}

void DebugPanel::OnPress(Vec2 position) {
    const Rect screen = GetNode().WorldRect();
    // The y axis points up, so the top left corner is at min.x and max.y. On a screen from 0,0 to
    // 1920,1080 a press counts with x up to 120 and y from 960. One press elsewhere discards the
    // run.
    if (position.x > screen.min.x + CornerSize || position.y < screen.max.y - CornerSize) {
        _cornerTaps.clear();
        return;
    }
    const DateTime now = Clock::UtcNow();
    // The window slides with each tap. For taps at 0, 0.6 and 1.2 seconds the first has expired by
    // the third, which leaves two; one more at 1.5 makes three and toggles.
    std::erase_if(_cornerTaps,
                  [&](const DateTime& tap) { return now - tap > TimeSpan::FromSeconds(TapWindowSeconds); });
    _cornerTaps.push_back(now);
    if (std::ssize(_cornerTaps) >= CornerTaps) {
        _cornerTaps.clear();
        Toggle();
    }
}

void DebugPanel::Toggle() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void DebugPanel::Open() {
    if (IsOpen()) {
        return;
    }
    auto& view = panelTemplate.Instantiate<DebugPanelView>(GetNode());
    _panel = &view.GetNode();
    view.onClose.Add(*this, &DebugPanel::Close);
    Fill(*view.content);
    // The walk reaches only nodes that already exist, so it has to come after Fill.
    LiftToTutorialLayer(*_panel);
    Refresh();
}

void DebugPanel::Close() {
    if (_panel != nullptr) {
        _rows.clear();
        // The pointer is null before Destroy runs, so a nested call to Close finds nothing left to
        // do.
        std::exchange(_panel, nullptr)->Destroy();
    }
}

void DebugPanel::Fill(Node& content) {
    const DebugOptions& options = DebugOptions::Current();
    // Keeps the groups in the order first met, actions before options: actions in A and B with
    // options in B and C give A, B, C.
    std::vector<std::string> groups;
    const auto note = [&groups](const std::string& group) {
        if (std::ranges::find(groups, group) == groups.end()) {
            groups.push_back(group);
        }
    };
    std::ranges::for_each(options.Actions(), note, &DebugOptions::Action::group);
    std::ranges::for_each(options.Options(), note, &DebugOptions::Option::group);
    for (const std::string& group : groups) {
        headingTemplate.Instantiate(content).GetComponentInChildren<Label>()->SetText(Translate(group));
        for (const DebugOptions::Option& option : options.Options()) {
            if (option.group == group) {
                auto& row = optionTemplate.Instantiate<DebugOptionRow>(content);
                row.GetNode().SetName(option.name);
                row.Bind(option);
                row.onCommitted.Add(*this, &DebugPanel::Refresh);
                _rows.push_back(&row);
            }
        }
        Node* buttons = nullptr;
        for (const DebugOptions::Action& action : options.Actions()) {
            if (action.group != group) {
                continue;
            }
            // Created at the group's first action, so a group with values alone gets no empty
            // button container.
            if (buttons == nullptr) {
                buttons = &actionsTemplate.Instantiate(content);
            }
            auto& button = actionTemplate.Instantiate<Button>(*buttons);
            button.GetNode().SetName(action.name);
            button.GetNode().GetComponentInChildren<Label>()->SetText(action.name);
            // The handler outlives this loop, so it owns a copy of the name. The refresh shows
            // values that the action changed before returning.
            button.onClick.Add(*this, [this, name = action.name] {
                DebugOptions::Current().Run(name);
                Refresh();
            });
        }
    }
}

void DebugPanel::Refresh() const {
    for (DebugOptionRow* row : _rows) {
        row->Show();
    }
}

}  // namespace hollyfen
