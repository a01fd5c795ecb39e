#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/startup/ManagerConstruction.h"

namespace hollyfen {

class Button;
class Label;
class LoadingProgress;
class SkeletonGraphic;

/// Runs in the loading scene and takes the game from nothing to the main screen: consent, connection, configurations,
/// save, managers, downloads and the version check. It ends in play, or in a notice that says why not; nothing is
/// saved before its last step.
class GameEntry final : public Component {
public:
    static constexpr const char* PrivacyPolicyKey = "PrivacyPolicyKey";
    static constexpr const char* IsDebugBuildKey = "isDebugBuild";
    /// How long the start waits for the server before it goes on without: it goes on once the frames it waited
    /// through add up to more than this.
    static constexpr Seconds DelayLoadTime = 3s;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStarted() override { Run(); }

    Task<> Run();
    Task<> AwaitPrivacyConsent();
    Task<> StartAnimation();
    Task<> GuestLogin();
    Task<> AwaitServer();
    Task<> LoadProgress();
    Task<> ContinueInitialization();
    static void EnterMain();
    void ShowFailure(const std::string& reason) const;

    std::string defaultConfigPath;
    Ref<LoadingProgress> progress;
    OptionalRef<SkeletonGraphic> animation;
    Ref<Node> failureNotice;
    Ref<Label> failureReason;
    Ref<Button> quitButton;

    ManagerConstruction _managers;
    /// The time spent waiting for the server in this run.
    Seconds _delayLoadCounter{0};
};

}  // namespace hollyfen
