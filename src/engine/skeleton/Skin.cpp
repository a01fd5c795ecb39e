/*
 * Keeps attachments in two nested maps, by slot and then by name, for lookup, merging and
 * blanking.
 */
#include "engine/skeleton/Skin.h"

namespace hollyfen {

void Skin::SetAttachment(std::size_t slot, std::string name, const Attachment& attachment) {
    _slots[slot].insert_or_assign(std::move(name), attachment);
}

const Attachment* Skin::FindAttachment(std::size_t slot, std::string_view name) const {
    const auto attachments = _slots.find(slot);
    if (attachments == _slots.end()) {
        return nullptr;
    }
    const auto found = attachments->second.find(name);
    return found == attachments->second.end() ? nullptr : &found->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachments] : other._slots) {
        for (const auto& [name, attachment] : attachments) {
            SetAttachment(slot, name, attachment);
        }
    }
}

// Keeps the keys and empties the values. `FindAttachment` then still finds an attachment, one that
// shows nothing, where a removed entry would give null and let another skin's picture through.
Skin Skin::Blanked() const {
    Skin blank = *this;
    for (auto& [slot, attachments] : blank._slots) {
        for (auto& [name, attachment] : attachments) {
            attachment = {};
        }
    }
    return blank;
}

}  // namespace hollyfen
