/*
 * While its node is active, a coroutine writes a line of random letters, sends it from start to
 * the height of end, waits, and repeats. The queue keeps the oldest line at its front, which is
 * the next one to be reused, and the column counter runs on from one line to the next.
 */
#include <deque>
#include <string>

#include <fmt/core.h>
#include <fmt/format.h>

#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace hollyfen {

/// Lines of scattered capital letters that drift across the hack attack's screens, one after another.
class FloatingTextFx final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("tagString", tagString);
        fields("lineLength", lineLength);
        fields("charFrequency", charFrequency);
        fields("lineSpeed", lineSpeed);
        fields("linesCount", linesCount);
        fields("line", line);
        fields("start", start);
        fields("end", end);
    }

private:
    void OnActivated() override {
        currentCharacterIndex += NextGap();
        whitespacesString.assign(static_cast<std::size_t>(std::max(0, lineLength)), ' ');
        _routine = Lines();
    }

    void OnDeactivated() override {
        // Stops first, so that no line joins the queue after its nodes are destroyed.
        _routine.Cancel();
        for (Node* old : _lines) {
            old->Destroy();
        }
        _lines.clear();
    }

    // At least 1, so the loop in NewLine always moves on; the 2 keeps the range from being empty
    // for a small charFrequency.
    int NextGap() const { return Random::Range(1, std::max(2, charFrequency)); }

    Task<> Lines() {
        const Seconds interval = lineSpeed / std::max(1, linesCount);
        while (true) {
            NewLine();
            co_await Delay(interval);
        }
    }

    void NewLine() {
        std::string characters = whitespacesString;
        while (currentCharacterIndex < lineLength) {
            characters[static_cast<std::size_t>(currentCharacterIndex)] = static_cast<char>('A' + Random::Range(0, 26));
            currentCharacterIndex += NextGap();
        }
        // Carries the rest of the gap over: with 49 columns, a next position of 55 becomes column
        // 6 of the following line.
        currentCharacterIndex -= lineLength;

        Node* object = nullptr;
        // Reuse waits for linesCount + 1 nodes: by default the front one started 10.5 s ago, so
        // its 10 s move is over.
        if (std::ssize(_lines) > linesCount) {
            object = _lines.front();
            _lines.pop_front();
            object->SetWorldPosition(start->WorldPosition());
        } else {
            object = &Clone(*line, GetNode()).GetNode();
            object->SetWorldPosition(start->WorldPosition());
            object->SetActive(true);
        }
        _lines.push_back(object);
        object->Require<Label>().SetText(fmt::format(fmt::runtime(tagString), characters));
        const Vec2 from = object->WorldPosition();
        Tween::MoveWorld(*object, {from.x, end->WorldPosition().y}, lineSpeed).SetEase(Ease::Linear);
    }

    std::string tagString = "<mspace=30>{0}</mspace>";
    int lineLength = 49;
    int charFrequency = 20;
    // How long a line travels, so a larger value is slower.
    Seconds lineSpeed{10.0};
    int linesCount = 20;
    Ref<Label> line;
    Ref<Node> start;
    Ref<Node> end;

    std::deque<Node*> _lines;
    int currentCharacterIndex = 0;
    std::string whitespacesString;
    Task<> _routine;
};

HOLLYFEN_COMPONENT(FloatingTextFx);

}  // namespace hollyfen
