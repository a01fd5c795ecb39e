#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>

#include "engine/draw/Sprite.h"
#include "game/framework/inventory/ItemTypes.h"

namespace hollyfen {

/// A role-playing item with a rarity, a cost and a stack. Items with one database id are the same kind of item.
class BaseItem {
public:
    template <std::derived_from<BaseItem> T>
    static std::shared_ptr<T> GetInstance() {
        return std::make_shared<T>();
    }

    virtual ~BaseItem() = default;

    /// A new instance of the same class with the same values.
    virtual std::shared_ptr<BaseItem> Copy() const { return std::make_shared<BaseItem>(*this); }
    virtual std::string ToString() const;
    bool Equals(const BaseItem* other) const { return other != nullptr && other->databaseID == databaseID; }

    int MaxCountItemInStack() const { return _maxCountItemInStack; }
    void SetMaxCountItemInStack(int count) { _maxCountItemInStack = std::max(count, 2); }
    int CurrentCountItemInStack() const { return _curCountItemInStack; }
    void SetCurrentCountItemInStack(int count) { _curCountItemInStack = std::max(count, 1); }

    /// Takes an item of the same kind onto this stack if there is room, and then lets go of it.
    bool TryStack(std::shared_ptr<BaseItem>& item);

    int databaseID = 0;
    ERareType rareType = ERareType::Poor;
    int cost = 0;
    std::string description = "Base Item";
    std::string itemName = "Item";
    bool canBySold = true;
    Sprite icon;
    bool isStack = false;

private:
    int _maxCountItemInStack = 2;
    int _curCountItemInStack = 2;
};

}  // namespace hollyfen
