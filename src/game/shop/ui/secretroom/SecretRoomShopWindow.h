#pragma once

#include <vector>

#include "core/async/Task.h"
#include "core/async/Weak.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/shop/ui/secretroom/SecretRoomShopItem.h"

namespace hollyfen {

class Button;
class SecretRoomShopAnimation;
class SecretRoomShopItem;

/// The secret room's jewelry shop. The store's catalogue pays its products; the window shows the bought one flying to
/// the room's counters, and tells the room when to hold them. Its optional arguments are the action to run when it
/// closes and the room's panel that fades in meanwhile.
class SecretRoomShopWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    void Back() override;

private:
    void OnCloseRequested() override;
    Task<> ShowPurchase(const Node& picture);

    std::vector<Ref<SecretRoomShopItem>> shopItems;
    Ref<Node> content;
    Ref<SecretRoomShopAnimation> shopAnimation;
    Ref<Button> closeButton;

    Action _callback;
    Weak<Node> _targetPanel;
};

}  // namespace hollyfen
