#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/TeacherBonusType.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "dossierConfig": each teacher's profile, and a photo and a fact for each of her levels.
struct DossierConfig {
    struct Item {
        TeacherBonusType bonusType = TeacherBonusType::None;
        /// The window's title.
        std::string alias;
        std::string nameAlias;
        /// Shown as it stands.
        std::string age;
        std::string body;
        std::string preference;
        /// Entry 0 is also the title picture; entry i is the photo of level i + 1.
        std::vector<std::string> spriteAlias;
        /// Entry i is the fact of level i + 1.
        std::vector<std::string> factsAlias;

        void Describe(Fields& fields);
    };

    std::vector<Item> items;

    /// The first item of the teacher, or null.
    const Item* Find(TeacherBonusType type) const;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
