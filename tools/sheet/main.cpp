// hollyfen-sheet: draws sprites, with the game's own renderer, into one labelled contact sheet.

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "core/Ambient.h"
#include "engine/assets/Assets.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/render/Display.h"
#include "engine/text/TextPainter.h"

namespace hollyfen {
namespace {

// Each argument becomes one or more sprites, gathered into a single list in argument order, and
// the whole list is then laid out as a grid and saved as one image. The assets must be installed
// before the first name is looked up. An exception on the way ends the run with a message and exit
// code 1.
constexpr Vec2 SheetSize{1920.0F, 1080.0F};
constexpr float CaptionHeight = 26.0F;
constexpr float Margin = 6.0F;
constexpr Color Paper{0.29F, 0.12F, 0.48F};

void AddSprites(const std::string& name, std::vector<Sprite>& sprites) {
    const SpriteAtlas atlas(name);
    const std::vector<std::string> members = atlas.Names();
    // A name without members is taken as a single sprite, so each argument adds at least one and
    // the grid never divides by zero columns.
    if (members.empty()) {
        sprites.push_back(Sprite::Parse(name));
    }
    for (const std::string& member : members) {
        sprites.push_back(atlas.Find(member));
    }
}

void DrawCell(DrawList& list, Sprite sprite, const Rect& cell) {
    const Rect caption{cell.min, {cell.max.x, cell.min.y + CaptionHeight}};
    const Rect room{{cell.min.x, caption.max.y}, cell.max};
    // The smaller ratio keeps the proportions: a 100 by 100 sprite in a 300 by 200 room is scaled
    // by 2, not 3. Small sprites are enlarged too.
    const float fit = std::min(room.Width() / sprite.Size().x, room.Height() / sprite.Size().y);
    list.Quad(sprite, {}, Rect::Around(room.Center(), sprite.Size() * fit), {});
    const auto name = ParseRichText(sprite.Name(), {.weight = FontWeight::Bold, .size = 20.0F}, {});
    TextPainter().Draw(list, {}, TextLayout::Of(name, caption, {.wrap = false, .smallestScale = 0.4F}));
}

void SaveSheet(const std::vector<Sprite>& sprites, const std::filesystem::path& file) {
    const auto count = static_cast<float>(sprites.size());
    // Aims at square cells: 10 sprites give sqrt(5.625), rounded to 2 rows, and so 5 columns of
    // 384 by 540.
    const float rows = std::max(1.0F, std::round(std::sqrt(count * SheetSize.y / SheetSize.x)));
    const float columns = std::ceil(count / rows);
    const Vec2 cell{SheetSize.x / columns, SheetSize.y / rows};

    DrawList list;
    list.Reset({{}, SheetSize});
    list.Quad({}, {}, list.View(), {Paper});
    for (float index = 0.0F; const Sprite sprite : sprites) {
        // Fills row by row from the highest y down: with 5 columns and 2 rows, index 7 lands at
        // column 2, y 0.
        const Vec2 corner = cell * Vec2{std::fmod(index, columns), rows - 1.0F - std::floor(index / columns)};
        DrawCell(list, sprite, Rect{corner, corner + cell}.Expanded(Vec2::All(-Margin)));
        ++index;
    }
    Display(Display::Kind::Offscreen, SheetSize).GetRenderer().SaveScreenshot(list, file);
}

}  // namespace
}  // namespace hollyfen

int main(int argc, char** argv) {
    using namespace hollyfen;
    if (argc < 3) {
        fmt::print(stderr, "usage, in the project's root: hollyfen-sheet OUT.png SPRITE_OR_FOLDER...\n");
        return 2;
    }
    try {
        Assets assets("assets");
        // Declared after the assets, so it is destroyed before them.
        const Ambient<Assets>::Scope installed(assets);
        std::vector<Sprite> sprites;
        for (const std::string& name : std::vector<std::string>(argv + 2, argv + argc)) {
            AddSprites(name, sprites);
        }
        SaveSheet(sprites, argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hollyfen-sheet: {}\n", error.what());
        return 1;
    }
}
