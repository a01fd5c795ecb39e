/*
 * Binds the cast's records to their field names and looks things up in them. Current hands out the
 * one record that ReadCastFile keeps, so pointers into it stay valid. ColourOf and OutfitsOf
 * resolve a figure's choices against the tables that the figures share, and throw a ParseError
 * where the data names something that is not there.
 */
#include "game/cast/CastBook.h"

#include <algorithm>

#include "game/cast/CastFiles.h"

namespace hollyfen {

void CastBook::Outfit::Describe(Fields& fields) {
    for (std::size_t part = 0; part < parts.size(); ++part) {
        // Names and parts are matched by position, so both must keep the same order.
        fields(PartNames[part], parts[part]);
    }
}

void CastBook::Figure::Describe(Fields& fields) {
    fields("id", id);
    fields("build", build);
    fields("skin", skin);
    fields("hair", hair);
    fields("features", features);
    fields("stances", stances);
    fields("mirrored", mirrored);
    fields("home", home);
    fields("taste", taste);
    fields("colours", colours);
    fields("props", props);
    fields("everyday", everyday);
    fields("special", special);
}

void CastBook::Taste::Describe(Fields& fields) {
    fields("weekend", weekend);
    fields("tailored", tailored);
    fields("evening", evening);
    fields("gala", gala);
}

void CastBook::Shot::Describe(Fields& fields) {
    fields("outfit", outfit);
    fields("stance", stance);
    fields("places", places);
    fields("zoom", zoom);
    fields("x", x);
}

void CastBook::Photo::Describe(Fields& fields) {
    fields("id", id);
    fields("who", who);
    fields("skins", skins);
    fields("place", place);
    fields("prop", prop);
}

void CastBook::Describe(Fields& fields) {
    fields("colours", colours);
    fields("figures", figures);
    fields("avatars", avatars);
    fields("tastes", tastes);
    fields("shots", shots);
    fields("photos", photos);
}

const CastBook& CastBook::Current() {
    return ReadCastFile<CastBook>("cast");
}

const CastBook::Figure* CastBook::Find(const std::vector<Figure>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &Figure::id);
    // Points into the caller's rows, so it holds only as long as they are not moved or resized.
    return found == rows.end() ? nullptr : &*found;
}

Color CastBook::ColourOf(const Figure& wearer, const std::string& name) const {
    const bool own = (name == "first" || name == "second") && !wearer.colours.empty();
    // A wearer's own entry is itself a name in the table. With a single colour, front and back are
    // the same, so "first" and "second" both give it. Without any, the two names are looked up
    // like the rest.
    const auto found = colours.find(!own ? name : name == "first" ? wearer.colours.front() : wearer.colours.back());
    if (found == colours.end()) {
        throw ParseError(fmt::format("there is no colour \"{}\"", name));
    }
    return Color::Parse(found->second);
}

std::vector<const CastBook::Outfit*> CastBook::OutfitsOf(const Figure& figure) const {
    // Checked while still signed, as the conversion below would turn -1 into a huge index.
    if (figure.taste < 0 || figure.taste >= std::ssize(tastes)) {
        throw ParseError(fmt::format("there is no taste {}", figure.taste));
    }
    const Taste& taste = tastes[static_cast<std::size_t>(figure.taste)];
    // Skins 0 and 3 are thus her own outfits, and the other four come from her taste.
    return {&figure.everyday, &taste.weekend, &taste.tailored, &figure.special, &taste.evening, &taste.gala};
}

}  // namespace hollyfen
