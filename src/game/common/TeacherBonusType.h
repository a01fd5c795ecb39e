#pragma once

namespace hollyfen {

/// A teacher, named for what her levels give.
enum class TeacherBonusType {
    None = 0,
    /// The Coach: points added to the energy cap.
    MaxEnergy = 1,
    /// The Principal: seconds taken off the energy regeneration interval.
    EnergyTimeLeft = 2,
    /// The Nurse: percent added to the slot machine's coin wins.
    Money = 3,
};

}  // namespace hollyfen
