// Gives the cast's composed pictures their sprite names, all under "cast/". docs/figures.md lists them.

#include <algorithm>

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "engine/draw/SpriteAtlas.h"
#include "game/cast/CastPictures.h"

namespace hollyfen {
namespace {

/// Girl g's photos have the ids 10g + 1 and up.
constexpr int PhotoIdsPerGirl = 10;
/// Whose special clothes stand for each kind of clothes in general.
constexpr std::array<std::string_view, 4> ClothesModels{"5", "2", "15", "3"};

using Rows = std::vector<CastBook::Figure> CastBook::*;
using Painter = Sprite (*)(std::string, const CastBook::Figure&);

// Registers one folder twice: the atlas gets the function that lists its short names, and Sprite
// gets the one that makes a picture from a full name. For "cast/portrait/12" the folder and its
// slash take 14 characters, so make receives "12" as shortName.
void ProvideFolder(const std::string& folder, std::function<std::vector<std::string>()> listNames,
                   std::function<Sprite(std::string name, std::string_view shortName)> make) {
    SpriteAtlas::Provide(folder, std::move(listNames));
    Sprite::Provide(folder + "/", [skip = folder.size() + 1, make = std::move(make)](std::string_view name) {
        // The short name is a view into the provider's argument, not into the copy beside it, so
        // make can move name away and still read shortName.
        return make(std::string(name), name.substr(skip));
    });
}

// Both lambdas ask for the current book when they are called, because this function itself runs
// during static initialisation. An id without a row gives an empty sprite.
void ProvideOnePerRow(const std::string& folder, Rows rows, Painter paint) {
    const auto listNames = [rows] {
        std::vector<std::string> names;
        std::ranges::transform(CastBook::Current().*rows, std::back_inserter(names), &CastBook::Figure::id);
        return names;
    };
    ProvideFolder(folder, listNames, [rows, paint](std::string name, std::string_view id) {
        const CastBook::Figure* figure = CastBook::Find(CastBook::Current().*rows, id);
        return figure != nullptr ? paint(std::move(name), *figure) : Sprite();
    });
}

std::vector<std::string> ListClothes() {
    return {CastBook::Outfit::PartNames.begin(), CastBook::Outfit::PartNames.end()};
}

/// The teachers' wheel names their pieces by number, from 1 for the accessories to 4 for the shoes.
constexpr std::array<std::string_view, 3> NumberedWardrobes{"teacher1", "teacher2", "teacher3"};

std::vector<std::string> ListNumberedClothes() {
    std::vector<std::string> names;
    for (std::size_t part = 1; part <= CastBook::Outfit::PartNames.size(); ++part) {
        names.push_back(std::to_string(part));
    }
    return names;
}

// Accepts a part's name alone, or a figure's id followed by a part's name or number: "teacher1/4"
// is part 3 of teacher1's special outfit.
Sprite MakeClothes(std::string name, std::string_view shortName) {
    const auto& parts = CastBook::Outfit::PartNames;
    const std::vector<std::string> path = Split(shortName, '/');
    const std::optional<int> number = TryParseInt(path.back());
    // The number 0 wraps round to a huge index and an unknown name gives parts.size(), so the
    // single range check below turns both away.
    const auto part = number ? static_cast<std::size_t>(*number - 1)
                             : static_cast<std::size_t>(std::ranges::find(parts, path.back()) - parts.begin());
    // This has to come before ClothesModels[part] is read. A number without a wearer is refused
    // too.
    if (part >= parts.size() || path.size() > 2 || (number && path.size() < 2)) {
        return {};
    }
    const auto* wearer = CastBook::Find(CastBook::Current().figures, path.size() == 2 ? path[0] : ClothesModels[part]);
    return wearer != nullptr ? CastPictures::Clothes(std::move(name), *wearer, part) : Sprite();
}

std::vector<std::string> ListPhotos() {
    const CastBook& book = CastBook::Current();
    std::vector<std::string> names;
    for (const CastBook::Figure& figure : book.figures) {
        const std::optional<int> girl = TryParseInt(figure.id);
        // Figures whose id is not a number, such as "teacher1", have no series. Girl 12's third
        // shot is listed as 123, a scheme with room for nine shots per girl.
        for (int number = 1; girl && number <= std::ssize(book.shots); ++number) {
            names.push_back(std::to_string(*girl * PhotoIdsPerGirl + number));
        }
    }
    for (const CastBook::Photo& photo : book.photos) {
        names.push_back(std::to_string(photo.id));
    }
    return names;
}

// Undoes the numbering of ListPhotos, after the book's own photos have had first claim on the id.
// 123 splits into girl "12" and number 3, which is shot index 2; 120 leaves number 0 and gives an
// empty sprite.
Sprite MakePhoto(std::string name, std::string_view shortName) {
    const CastBook& book = CastBook::Current();
    const int id = TryParseInt(shortName).value_or(0);
    if (const auto photo = std::ranges::find(book.photos, id, &CastBook::Photo::id); photo != book.photos.end()) {
        return CastPictures::Photo(std::move(name), *photo);
    }
    const CastBook::Figure* girl = CastBook::Find(book.figures, std::to_string(id / PhotoIdsPerGirl));
    const int number = id % PhotoIdsPerGirl;
    if (girl == nullptr || number < 1 || number > std::ssize(book.shots)) {
        return {};
    }
    return CastPictures::Shot(std::move(name), *girl, static_cast<std::size_t>(number - 1));
}

// The constant exists for its initialiser, which registers the folders before any of them is asked
// for by name.
[[maybe_unused]] const bool Provided = [] {
    ProvideOnePerRow("cast/portrait", &CastBook::figures, CastPictures::Portrait);
    ProvideOnePerRow("cast/card", &CastBook::figures, CastPictures::Card);
    ProvideOnePerRow("cast/figure", &CastBook::figures, CastPictures::FullLength);
    ProvideOnePerRow("cast/avatars", &CastBook::avatars, CastPictures::Portrait);
    ProvideFolder("cast/clothes", ListClothes, MakeClothes);
    for (const std::string_view who : NumberedWardrobes) {
        // Adds a listing only; the pictures themselves come from MakeClothes through the
        // "cast/clothes" folder.
        SpriteAtlas::Provide(fmt::format("cast/clothes/{}", who), ListNumberedClothes);
    }
    ProvideFolder("cast/photo", ListPhotos, MakePhoto);
    return true;
}();

}  // namespace
}  // namespace hollyfen
