#pragma once

namespace hollyfen {

/// The wallet's currencies. Saves key them by number and the server by name, so neither may change.
enum class TavelCurrencyType {
    Money = 0,
    Energy = 1,
    Hearts = 2,
    Gold = 3,
    Keys = 4,
    Jewelry = 5,
    Experience = 6,
    EventItems = 7,
    VipPoints = 8,
    TournamentPoints = 9,
    DuplicateStars = 10,
    BitCoins = 11,
    TeachersDayCoins = 12,
    TrueFalseCurrency = 13,
    Crystals = 14,
};

}  // namespace hollyfen
