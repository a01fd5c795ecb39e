#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/math/Rect.h"
#include "engine/draw/Sprite.h"

namespace hollyfen {

/// A picture and where it lies while the figure is at rest. One without a sprite hides what it replaces.
struct Attachment {
    Sprite sprite;
    Rect rect;
};

/// A named set of attachments, such as a piece of clothing, each under a slot and a name.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _slots.empty(); }

    void SetAttachment(std::size_t slot, std::string name, const Attachment& attachment);
    const Attachment* FindAttachment(std::size_t slot, std::string_view name) const;

    /// Takes over all of another skin's attachments; they replace those of the same slot and name.
    void AddSkin(const Skin& other);

    /// The same slots and names with nothing to show, for taking these attachments off.
    Skin Blanked() const;

private:
    std::string _name;
    std::map<std::size_t, std::map<std::string, Attachment, std::less<>>> _slots;
};

}  // namespace hollyfen
