#pragma once

#include <optional>
#include <vector>

#include "game/framework/GameManagerReference.h"
#include "game/secretroom/teachersday/TeachersWheelConfig.h"

namespace hollyfen {

class DataStorage;
class PhotoGrants;
class TavelWallet;

/// What one spin of the teachers' wheel won. Everything that it pays is in the wallet and the data storage by the time
/// the wheel starts to turn, so leaving the game mid-spin loses nothing.
struct WheelSpin {
    /// Into the wheel's items.
    int index = -1;
    TeacherWheelItem item;
    /// A repeat, which paid its money and energy.
    bool alreadyWon = false;
    /// A clothes item that she did not wear until now.
    bool putOn = false;
    /// She now wears all her clothes and every photo of hers is won: the next teacher has taken the wheel.
    bool finished = false;
};

/// The rules of the teachers' wheel: who is on it, what a spin costs, and what it pays.
class TeachersWheel {
public:
    static constexpr int CrystalsPerSpin = 10;

    /// 10 for the first four spins of a teacher, 15 for the next three, then 20.
    static int PriceFor(int spins);

    /// The teacher on the wheel, 0 to 2. A player meets teacher 1 first.
    int Teacher() const;
    int Price() const;
    /// The clothes item ids that a teacher wears on the wheel.
    std::vector<int> Clothes(int teacher) const;
    /// Every item id won for a teacher.
    std::vector<int> Collected(int teacher) const;

    /// Until the room's tour is done, each opening of the teachers' day leaves enough coins for a first spin.
    void TopUpForTour() const;
    /// Whether the teacher's words on wearing everything are still to come this week; asking uses them up.
    bool TakeFinishingDialog() const;

    /// Takes the price and pays the current teacher's spin on `wheel`; nothing when the coins are too few.
    std::optional<WheelSpin> Spin(const TeacherWheelConfig& wheel) const;

private:
    bool IsFinished(int teacher, const TeacherWheelConfig& wheel) const;
    void Finish(int teacher) const;

    GameManagerReference<DataStorage> _storage;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<PhotoGrants> _photos;
};

}  // namespace hollyfen
