#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/async/Worker.h"
#include "engine/scene/Component.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

class FiguresAhead;
class UIWindow;
class WindowSequence;

/// Makes windows from their templates and announces their opening and closing. It outlives scenes and restarts.
class WindowsManager final : public Component, public IWindowManager {
public:
    static constexpr std::string_view WindowsPath = "Prefabs/UI/Windows";

    void Describe(Fields& fields) override;

    /// Registers the manager and listens on the current bus; every start of the game calls it.
    void Init();

    void Open(std::string_view windowKey, WindowArgs args = {}) override;
    void Close(std::string_view windowKey) override { Remove(std::string(windowKey), false); }
    void CloseAllWindows() override;
    bool IsOpenAnyWindow() const override { return !_windows.empty(); }
    bool IsOpen(std::string_view windowKey) const override;
    void Back(std::string_view windowKey) override { Close(windowKey); }
    std::shared_ptr<IWindowSequence> CreateSequence() override;
    void CloseAndRestoreMainUI(std::string_view windowKey) override { Remove(std::string(windowKey), true); }

    /// In the order of their opening.
    std::vector<std::string> OpenKeys() const;
    /// Whether the window is open and built: one may wait some frames for the figures that it shows.
    bool IsBuilt(std::string_view windowKey) const;

private:
    struct Entry {
        std::string key;
        Task<> loading;
        Weak<UIWindow> window;
    };

    Task<> Load(std::string windowKey, WindowArgs args);
    /// Has the figures of the windows on their way that are made from pieces, several milliseconds each, made on a
    /// worker, and waits for them, so that the frame that builds a window only copies them.
    Task<> MakeFiguresAhead();
    const std::vector<std::string>& FiguresOf(const std::string& windowKey);
    /// Reads and expands every template, and reads the size of every picture, on a worker, so that the frame that opens
    /// a window or a place, or adds a row to one, only builds its nodes.
    Task<> PrepareAhead();
    /// Reads the figures that windows show, such as the chests, one a frame from the start, rather than in the frame
    /// that opens their window.
    Task<> ReadFiguresAhead();
    /// How much of what is behind a window's own dim hides, when that is another window.
    static constexpr float StackedDim = 0.9F;
    void DimWhatIsBelow(const UIWindow& window, const std::string& windowKey) const;
    UIWindow* Instantiate(const std::string& windowKey);
    void Remove(const std::string& windowKey, bool hidMainUI);
    void OnGameRestart();
    void ForgetMainUI() { _owesMainUI = false; }

    Ref<Node> windowRoot;
    std::vector<Entry> _windows;
    std::vector<std::shared_ptr<WindowSequence>> _sequences;
    bool _owesMainUI = false;
    Worker _reader;
    Task<> _preparing;
    Task<> _readingFigures;
    bool _prepared = false;
    std::unique_ptr<FiguresAhead> _figures;
    /// The skeletons that each window's template names, found once.
    std::map<std::string, std::vector<std::string>, std::less<>> _figureNames;
};

/// Whether the game has a template for the key. Nothing on screen may lead to a window that it lacks.
bool IsWindowShipped(std::string_view windowKey);

}  // namespace hollyfen
