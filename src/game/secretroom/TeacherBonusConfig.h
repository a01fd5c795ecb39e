#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/TeacherBonusType.h"

namespace hollyfen {

class ConfigCheck;

/// Row i is the step from level i to level i + 1.
struct TeacherBonusLevelConfig {
    int upgradePrice = 0;
    int activityReward = 0;
    int reward = 0;

    void Describe(Fields& fields);
};

/// One teacher's texts and levels. The subclass, named by the element's type tag, says which teacher it is.
struct TeacherBonusConfig : Record {
    std::string aliasKey;
    std::string smallDescriptionKey;
    std::vector<TeacherBonusLevelConfig> levels;

    virtual TeacherBonusType BonusType() const { return TeacherBonusType::None; }

    void Describe(Fields& fields) override;
};

template <TeacherBonusType Type>
struct TeacherBonusConfigOf : TeacherBonusConfig {
    TeacherBonusType BonusType() const override { return Type; }
    void Describe(Fields& fields) override { fields.Inherited<TeacherBonusConfig>(*this); }
};

struct TeacherBonusSpinConfig final : TeacherBonusConfigOf<TeacherBonusType::MaxEnergy> {};
struct TeacherBonusRaidConfig final : TeacherBonusConfigOf<TeacherBonusType::EnergyTimeLeft> {};
struct TeacherBonusDressingConfig final : TeacherBonusConfigOf<TeacherBonusType::Money> {};

/// The configuration "TeacherBonusConfig".
struct TeacherBonusConfigs {
    std::vector<std::shared_ptr<TeacherBonusConfig>> bonusConfigs;

    void Describe(Fields& fields);
    /// A bonus below nothing would take energy away, or lengthen the cooldown past what it shows.
    void Check(ConfigCheck& check) const;
};

}  // namespace hollyfen
