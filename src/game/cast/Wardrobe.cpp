/*
 * Turns a comma-separated list of clothing or body pieces into a Skin for a rig. Each entry names
 * a piece file and the colours to dye it with; the file's layers are SVG fragments with colour
 * placeholders. Every layer is dyed, wrapped as a picture of its own, placed in the rig's
 * coordinates and hung in its slot or pair of slots. Pictures are keyed by layer and colours, so
 * wearers who match share them.
 */
#include "game/cast/Wardrobe.h"

#include <algorithm>

#include "core/text/Strings.h"
#include "game/cast/CastFiles.h"

namespace hollyfen {
namespace {

/// Pieces are drawn with y down from this height.
constexpr float RigHeight = 1000.0F;
/// Shadows and outlines lean towards the game's plum instead of towards grey.
constexpr Color Shade{0.87F, 0.78F, 0.8F};
constexpr Color Outline{0.6F, 0.46F, 0.5F};
// Added where the other two are multiplied, since a product would leave black as black. A channel
// of 0.5 in red becomes 0.435 in shade, 0.3 in outline and 0.64 in light.
constexpr Color LightLift{0.14F, 0.13F, 0.14F};

struct Layer {
    void Describe(Fields& fields) {
        fields("slot", slot);
        fields("attachment", attachment);
        fields("x", corner.x);
        fields("y", corner.y);
        fields("width", size.x);
        fields("height", size.y);
        fields("svg", svg);
    }

    /// One that ends in "*" stands for its L and R forms.
    std::string slot;
    std::string attachment;
    Vec2 corner;
    Vec2 size;
    std::string svg;
};

struct Piece {
    void Describe(Fields& fields) { fields("layers", layers); }

    std::vector<Layer> layers;
};

/// Colours by the name of their placeholder.
using Dyes = std::map<std::string, Color>;

std::string Hex(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
}

// Fills the placeholders {name}, {name.shade}, {name.line} and {name.light}. The fragment is drawn
// in the coordinates of the whole piece, so the translation brings the layer's corner to the
// picture's origin.
std::string DyedSvg(const Layer& layer, const Dyes& dyes) {
    std::string svg = layer.svg;
    for (const auto& [name, color] : dyes) {
        svg = ReplaceAll(svg, fmt::format("{{{}}}", name), Hex(color));
        svg = ReplaceAll(svg, fmt::format("{{{}.shade}}", name), Hex(color * Shade));
        svg = ReplaceAll(svg, fmt::format("{{{}.line}}", name), Hex(color * Outline));
        svg = ReplaceAll(svg, fmt::format("{{{}.light}}", name), Hex(color + LightLift));
    }
    return fmt::format(R"svg(<svg width="{0}" height="{1}"><g transform="translate({2} {3})">{4}</g></svg>)svg",
                       layer.size.x, layer.size.y, -layer.corner.x, -layer.corner.y, svg);
}

Attachment Dye(const std::string& pieceName, const Layer& layer, Dyes dyes) {
    // Figures share a picture whenever they agree in the colours that it uses.
    std::erase_if(dyes, [&](const auto& dye) { return !Contains(layer.svg, "{" + dye.first); });
    std::string key = fmt::format("cast/wardrobe/{}/{}/{}", pieceName, layer.slot, layer.attachment);
    for (const auto& [name, color] : dyes) {
        key += Hex(color);
    }
    // Flips y from down to up: a layer at y 200 with height 150 spans 650 to 800 in the rig.
    const Vec2 bottomLeft{layer.corner.x, RigHeight - layer.corner.y - layer.size.y};
    return {Sprite::FromSvg(key, layer.size, [&layer, dyes] { return DyedSvg(layer, dyes); }),
            {bottomLeft, bottomLeft + layer.size}};
}

// The words are the piece, its main colour and its trim. With a single colour, back() is that same
// word, so trim equals main; with none, only skin and hair are dyed.
Dyes DyesOf(const CastBook& book, const CastBook::Figure& wearer, const std::vector<std::string>& words) {
    const auto colour = [&](const std::string& name) { return book.ColourOf(wearer, name); };
    Dyes dyes{{"skin", colour(wearer.skin)}, {"hair", colour(wearer.hair)}};
    if (words.size() > 1) {
        dyes.insert({{"main", colour(words[1])}, {"trim", colour(words.back())}});
    }
    return dyes;
}

std::size_t SlotOf(const SkeletonData& rig, const std::string& name) {
    const auto slot = rig.FindSlot(name);
    if (!slot) {
        throw ParseError(fmt::format("the rig has no slot \"{}\"", name));
    }
    return *slot;
}

}  // namespace

Skin SkinFromPieces(const SkeletonData& rig, const CastBook::Figure& wearer, std::string_view pieces) {
    Skin skin("pieces");
    const CastBook& book = CastBook::Current();
    for (const std::string& entry : Split(pieces, ',')) {
        if (IsBlank(entry)) {
            continue;
        }
        // Without the trim, the space after a comma would make the first word empty and the
        // piece's name would be lost.
        const std::vector<std::string> words = Split(Trim(entry), ' ');
        const Dyes dyes = DyesOf(book, wearer, words);
        for (const Layer& layer : ReadCastFile<Piece>("wardrobe/" + words.front()).layers) {
            const Attachment attachment = Dye(words.front(), layer, dyes);
            for (const std::string_view side : {"L", "R"}) {
                // A slot without "*" comes out the same for both sides, so it is just set twice to
                // the same attachment.
                skin.SetAttachment(SlotOf(rig, ReplaceAll(layer.slot, "*", side)), layer.attachment, attachment);
            }
        }
    }
    return skin;
}

}  // namespace hollyfen
