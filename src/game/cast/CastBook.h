#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Color.h"

namespace hollyfen {

class Fields;

/// The whole cast as rows of data, read from figures/cast/cast.json: who looks how, and what each photo shows.
struct CastBook {
    /// A complete set of clothes. Each part lists wardrobe pieces with their colours: "blouse white, blazer navy".
    struct Outfit {
        static constexpr std::array<std::string_view, 4> PartNames{"accessories", "shirt", "skirt", "shoes"};

        void Describe(Fields& fields);

        std::array<std::string, PartNames.size()> parts;
    };

    struct Figure {
        void Describe(Fields& fields);

        std::string id;
        /// A pose of the rig, as are the stances.
        std::string build;
        std::string skin;
        std::string hair;
        /// The pieces that she never changes: body, face and hair.
        std::string features;
        std::vector<std::string> stances;
        bool mirrored = false;
        /// The number of the location that is her backdrop.
        int home = 1;
        /// Her entry of `tastes`, and the two colours that it calls "first" and "second".
        int taste = 0;
        std::vector<std::string> colours;
        std::vector<std::string> props;
        Outfit everyday;
        Outfit special;
    };

    /// Outfits that several figures share, each in her own colours.
    struct Taste {
        void Describe(Fields& fields);

        Outfit weekend;
        Outfit tailored;
        Outfit evening;
        Outfit gala;
    };

    /// How the n-th photo of every girl is taken.
    struct Shot {
        void Describe(Fields& fields);

        std::string outfit;
        std::string stance;
        /// The girls take turns among these locations; without any, each stays at home.
        std::vector<int> places;
        float zoom = 1.0F;
        float x = 0.0F;
    };

    /// A photo outside the girls' own series.
    struct Photo {
        void Describe(Fields& fields);

        int id = 0;
        std::vector<std::string> who;
        std::vector<std::string> skins;
        int place = 1;
        std::string prop;
    };

    /// The book of the installed asset folder, read once.
    static const CastBook& Current();

    void Describe(Fields& fields);

    /// Null when no row has this id.
    static const Figure* Find(const std::vector<Figure>& rows, std::string_view id);

    /// A colour by its name in `colours`, or one of the wearer's own two.
    Color ColourOf(const Figure& wearer, const std::string& name) const;

    /// Her complete outfits, in the order of the skins "0" to "5".
    std::vector<const Outfit*> OutfitsOf(const Figure& figure) const;

    std::map<std::string, std::string> colours;
    std::vector<Figure> figures;
    std::vector<Figure> avatars;
    std::vector<Taste> tastes;
    std::vector<Shot> shots;
    std::vector<Photo> photos;
};

}  // namespace hollyfen
