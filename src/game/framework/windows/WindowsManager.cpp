#include "game/framework/windows/WindowsManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Sprite.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "engine/templates/FieldBinder.h"
#include "engine/templates/Prefab.h"
#include "engine/templates/TemplateElement.h"
#include "engine/templates/TemplateLibrary.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/FiguresAhead.h"
#include "game/framework/windows/UIWindow.h"
#include "game/framework/windows/WindowSequence.h"

namespace hollyfen {
namespace {

constexpr std::string_view KitPath = "Kit/";
/// The cast's figures are made from their rigs apart, and a rig is only ever included.
constexpr std::string_view CastFigures = "cast/";
constexpr std::string_view Rig = "rig";

std::string TemplateOf(std::string_view windowKey) {
    return fmt::format("{}/{}", WindowsManager::WindowsPath, windowKey);
}

/// The skeletons that a template's figures are made of.
void CollectFigures(const TemplateElement& element, std::vector<std::string>& names) {
    if (const TemplateAttribute* skeleton = element.Find("skeleton"); skeleton != nullptr && !skeleton->value.empty()) {
        names.push_back(skeleton->value);
    }
    for (const auto& child : element.children) {
        CollectFigures(*child, names);
    }
}

}  // namespace

HOLLYFEN_COMPONENT(WindowsManager);

bool IsWindowShipped(std::string_view windowKey) {
    return static_cast<bool>(Prefab::Find(TemplateOf(windowKey)));
}

void WindowsManager::Describe(Fields& fields) {
    fields("windowRoot", windowRoot);
}

void WindowsManager::Init() {
    ManagersHolder::AddManager(*this);
    Log::Info("WindowsManager Init end!");
    Signals::Subscribe<RestartGameSignal>(*this, &WindowsManager::OnGameRestart);
    Signals::Subscribe<HideMainUISignal>(*this, &WindowsManager::ForgetMainUI);
    if (!_prepared) {
        _prepared = true;
        _preparing = PrepareAhead();
        _readingFigures = ReadFiguresAhead();
    }
}

void WindowsManager::Open(std::string_view windowKey, WindowArgs args) {
    std::string key(windowKey);
    if (IsOpen(key)) {
        Signals::Fire(WindowOpenedSignal{std::move(key)});
    } else {
        _windows.push_back({key, Load(key, std::move(args)), nullptr});
    }
}

void WindowsManager::CloseAllWindows() {
    for (const std::string& key : OpenKeys()) {
        Close(key);
    }
}

bool WindowsManager::IsOpen(std::string_view windowKey) const {
    return std::ranges::find(_windows, windowKey, &Entry::key) != _windows.end();
}

bool WindowsManager::IsBuilt(std::string_view windowKey) const {
    const auto found = std::ranges::find(_windows, windowKey, &Entry::key);
    return found != _windows.end() && found->window;
}

std::shared_ptr<IWindowSequence> WindowsManager::CreateSequence() {
    std::erase_if(_sequences, [](const auto& sequence) { return !sequence->IsRunning() && sequence.use_count() == 1; });
    return _sequences.emplace_back(std::make_shared<WindowSequence>(*this));
}

std::vector<std::string> WindowsManager::OpenKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_windows.size());
    for (const Entry& entry : _windows) {
        keys.push_back(entry.key);
    }
    return keys;
}

Task<> WindowsManager::Load(std::string windowKey, WindowArgs args) {
    co_await NextFrame();
    co_await MakeFiguresAhead();
    UIWindow* window = Instantiate(windowKey);
    if (window == nullptr) {
        // Left open, the key would keep the main screen hidden, and whoever waits for it waiting, for good.
        Close(windowKey);
        co_return;
    }
    const auto entry = std::ranges::find(_windows, windowKey, &Entry::key);
    if (entry == _windows.end()) {
        window->GetNode().Destroy();
        co_return;
    }
    entry->window = window;
    DimWhatIsBelow(*window, windowKey);
    window->Attach(*this, windowKey);
    window->Init(*this, args);
    // A window that closed itself in its Init is gone already, and must not be announced after its close.
    if (const auto opened = std::ranges::find(_windows, windowKey, &Entry::key);
        opened != _windows.end() && opened->window.Get() == window) {
        Signals::Fire(WindowOpenedSignal{windowKey});
    }
}

Task<> WindowsManager::MakeFiguresAhead() {
    // A run that must repeat exactly makes them where it always has, in the frame that builds the window.
    if (Scheduler::Current().RunsWorkersInline()) {
        co_return;
    }
    if (!_figures) {
        _figures = FiguresAhead::Make();
        if (!_figures) {
            co_return;
        }
    }
    // Those of every window on its way, so that one window's asking does not let go of another's.
    std::set<std::string> wanted;
    for (const Entry& entry : _windows) {
        if (!entry.window) {
            for (const std::string& name : FiguresOf(entry.key)) {
                if (!SkeletonAsset::IsFound(name)) {
                    wanted.insert(name);
                }
            }
        }
    }
    if (wanted.empty()) {
        co_return;
    }
    const std::vector<std::string> names(wanted.begin(), wanted.end());
    _figures->Prepare(names);
    while (_figures->IsMaking()) {
        co_await NextFrame();
    }
}

const std::vector<std::string>& WindowsManager::FiguresOf(const std::string& windowKey) {
    auto found = _figureNames.find(windowKey);
    if (found == _figureNames.end()) {
        std::vector<std::string> names;
        const std::string path = TemplateOf(windowKey);
        try {
            if (TemplateLibrary::Current().Exists(path)) {
                CollectFigures(TemplateLibrary::Current().Load(path), names);
            }
        } catch (const std::exception& error) {
            // Building the window fails on it again, and says so.
            static_cast<void>(error);
        }
        found = _figureNames.emplace(windowKey, std::move(names)).first;
    }
    return found->second;
}

Task<> WindowsManager::PrepareAhead() {
    // While the workers' jobs are done on the main thread, as in a run that must repeat exactly, this would cost the
    // frame what it spares each opening: it waits for real workers.
    while (Scheduler::Current().RunsWorkersInline()) {
        co_await NextFrame();
    }
    // The fields of every component class, noted in this frame, let the worker read the templates' values ahead, so
    // that a build only copies them.
    LearnFieldTypes(std::numeric_limits<std::size_t>::max());
    struct Prepared {
        std::shared_ptr<TemplateLibrary> templates;
        std::shared_ptr<const SpriteFiles> sprites;
    };
    // The worker's library is its own, and it reads only the assets, which outlive this manager and its worker.
    Prepared prepared = co_await _reader.Run([&assets = Assets::Current(), types = KnownFieldTypes()] {
        // Every template but the kit's, which are only ever expanded where they are used: windows, places, and the
        // rows and items that windows add to themselves.
        std::vector<std::string> paths;
        for (std::string& path : assets.ListTree("templates", ".xml")) {
            if (!path.starts_with(KitPath)) {
                paths.push_back(std::move(path));
            }
        }
        auto library = std::make_shared<TemplateLibrary>(assets);
        library->Prepare(paths);
        library->ReadAhead(types);
        return Prepared{std::move(library), Sprite::ReadFiles(assets)};
    });
    TemplateLibrary::Current().Adopt(*prepared.templates);
    Sprite::Adopt(std::move(prepared.sprites));
    // What the game had read already, such as the main screen, is let go on the worker: it is a frame's work.
    _reader.Run([leftovers = std::move(prepared.templates)] { leftovers->Clear(); });
}

Task<> WindowsManager::ReadFiguresAhead() {
    // As the templates are, so that a run that must repeat exactly reads them where it always has.
    while (Scheduler::Current().RunsWorkersInline()) {
        co_await NextFrame();
    }
    // Reading a figure's file, such as a chest's, takes a few tenths of a millisecond of the frame that opens its
    // window, so the figures are read from the start, one a frame, with their pictures found on this thread as ever.
    std::vector<std::string> figures = Assets::Current().ListTree("figures", ".skel");
    std::erase_if(figures, [](const std::string& figure) {
        return figure.starts_with(CastFigures) || figure == Rig || figure.ends_with("/" + std::string(Rig));
    });
    for (const std::string& figure : figures) {
        co_await NextFrame();
        try {
            static_cast<void>(SkeletonAsset::Find(figure));
        } catch (const std::exception& error) {
            // Where it is shown, it fails again and says so there.
            static_cast<void>(error);
        }
    }
}

void WindowsManager::DimWhatIsBelow(const UIWindow& window, const std::string& windowKey) const {
    // Over another window, the dim would leave that one's frame and close button showing around this one's.
    const bool overAnother = std::ranges::any_of(
        _windows, [&](const Entry& other) { return other.key != windowKey && other.window.Get() != nullptr; });
    if (!overAnother) {
        return;
    }
    for (Node* child : window.GetNode().Children()) {
        if (child->Name() == "backdrop") {
            child->SetAlpha(std::max(child->Alpha(), StackedDim));
        }
    }
}

UIWindow* WindowsManager::Instantiate(const std::string& windowKey) {
    try {
        Node& node = Prefab::Parse(TemplateOf(windowKey)).Instantiate(*windowRoot);
        if (auto* window = node.GetComponent<UIWindow>()) {
            return window;
        }
        node.Destroy();
        Log::Error("[WindowsManager] The template of {} holds no window", windowKey);
    } catch (const std::exception& error) {
        Log::Error("[WindowsManager] {}", error.what());
    }
    return nullptr;
}

void WindowsManager::Remove(const std::string& windowKey, bool hidMainUI) {
    if (const auto found = std::ranges::find(_windows, windowKey, &Entry::key); found != _windows.end()) {
        const Entry entry = std::move(*found);
        _windows.erase(found);
        entry.loading.Cancel();
        if (entry.window) {
            entry.window->GetNode().Destroy();
        }
        Signals::Fire(WindowClosedSignal{windowKey});
    }
    _owesMainUI = _owesMainUI || hidMainUI;
    if (_owesMainUI && !IsOpenAnyWindow()) {
        Signals::Fire(HideMainUISignal{false});
    }
}

void WindowsManager::OnGameRestart() {
    // First, or closing a sequence's window would open its next one in the new game.
    for (const auto& sequence : std::exchange(_sequences, {})) {
        sequence->EndLifetime();
    }
    ForgetMainUI();
    CloseAllWindows();
    // Whoever waited for one of those windows may have asked for the next.
    for (const Entry& entry : std::exchange(_windows, {})) {
        entry.loading.Cancel();
    }
}

}  // namespace hollyfen
