/*
 * Runs a spin of the wheel against the wallet and the data storage, and moves on to the next
 * teacher when a wheel is complete. The object keeps no game state of its own: each question is
 * answered from storage, which the manager's weekly reset also writes. Spin charges, draws, pays
 * and saves in one call, and only then tests for completion, because that test reads the lists
 * just saved.
 */
#include "game/secretroom/teachersday/TeachersWheel.h"

#include <algorithm>

#include "game/common/FeatureGrants.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/secretroom/teachersday/TeachersDayManager.h"

namespace hollyfen {
namespace {

constexpr int FirstTeacher = 1;

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// `spins` counts the spins already made: 3 still costs 10, 4 costs 15, and 7 costs 20.
int TeachersWheel::PriceFor(int spins) {
    constexpr int CheapSpins = 4;
    constexpr int MiddleSpins = 7;
    return spins < CheapSpins ? 10 : spins < MiddleSpins ? 15 : 20;
}

int TeachersWheel::Teacher() const {
    const int teacher = _storage->TryGetData(TeachersDayManager::TeacherIdKey, FirstTeacher);
    // The id is used to build storage keys and to count on to the next teacher, so a stored value
    // outside 0 to 2 is replaced by teacher 1.
    return teacher >= 0 && teacher < TeachersDayManager::TeacherCount ? teacher : FirstTeacher;
}

int TeachersWheel::Price() const {
    return PriceFor(_storage->TryGetData(TeachersDayManager::SpinsData, 0));
}

std::vector<int> TeachersWheel::Clothes(int teacher) const {
    return _storage->TryGetData(TeachersDayManager::ClothesKey(teacher), std::vector<int>());
}

std::vector<int> TeachersWheel::Collected(int teacher) const {
    return _storage->TryGetData(TeachersDayManager::CollectedRewardsKey(teacher), std::vector<int>());
}

void TeachersWheel::TopUpForTour() const {
    constexpr int StarterCoins = 10;
    // This raises the balance to 10 and does not add 10: 7 coins become 10, and 25 stay 25.
    if (_wallet->GetCurrency(TavelCurrencyType::TeachersDayCoins) < StarterCoins) {
        _wallet->SetCurrency(TavelCurrencyType::TeachersDayCoins, StarterCoins);
    }
}

// Only the manager's weekly reset clears the flag. Finishing a second teacher in the same week
// therefore gets false here.
bool TeachersWheel::TakeFinishingDialog() const {
    if (_storage->TryGetData(TeachersDayManager::FinishDialogShownKey, false)) {
        return false;
    }
    _storage->PutData(TeachersDayManager::FinishDialogShownKey, true);
    return true;
}

std::optional<WheelSpin> TeachersWheel::Spin(const TeacherWheelConfig& wheel) const {
    // The price is read before the counter goes up, so this spin is charged by the spins before
    // it. With 4 spins made and 12 coins, the price is 15 and nothing is changed.
    const int price = Price();
    if (wheel.wheelItems.empty() || _wallet->GetCurrency(TavelCurrencyType::TeachersDayCoins) < price) {
        return std::nullopt;
    }
    // Kept for the whole spin, since Finish may store another teacher's id before the end.
    const int teacher = Teacher();
    _wallet->Decrease(TavelCurrencyType::TeachersDayCoins, price);
    _storage->PutData(TeachersDayManager::SpinsData, _storage->TryGetData(TeachersDayManager::SpinsData, 0) + 1);

    WheelSpin spin;
    // Draw gives -1 only for an empty wheel, which was turned away above, so the index is valid.
    spin.index = wheel.Draw();
    spin.item = wheel.wheelItems[static_cast<std::size_t>(spin.index)];
    std::vector<int> collected = Collected(teacher);
    spin.alreadyWon = Holds(collected, spin.item.itemId);
    if (spin.alreadyWon) {
        _wallet->Increase(TavelCurrencyType::Energy, spin.item.rewardEnergy);
        _wallet->Increase(TavelCurrencyType::Money, spin.item.rewardMoney);
    } else {
        collected.push_back(spin.item.itemId);
        _storage->PutData(TeachersDayManager::CollectedRewardsKey(teacher), collected);
        if (spin.item.itemType == TeacherWheelItemType::Photo) {
            _photos->GrantPhoto(spin.item.itemSubType);
        }
    }
    _wallet->Increase(TavelCurrencyType::Crystals, CrystalsPerSpin);

    std::vector<int> clothes = Clothes(teacher);
    // Worn clothes are tested apart from won items. After a weekly reset a piece can be won
    // already but not worn; it then pays its money and energy and is put on as well.
    if (spin.item.itemType == TeacherWheelItemType::Clothes && !Holds(clothes, spin.item.itemId)) {
        clothes.push_back(spin.item.itemId);
        _storage->PutData(TeachersDayManager::ClothesKey(teacher), clothes);
        spin.putOn = true;
    }
    spin.finished = IsFinished(teacher, wheel);
    if (spin.finished) {
        Finish(teacher);
    }
    return spin;
}

// Clothes must be worn now, while a photo counts if it was won in any earlier week of the round.
bool TeachersWheel::IsFinished(int teacher, const TeacherWheelConfig& wheel) const {
    const std::vector<int> clothes = Clothes(teacher);
    const std::vector<int> collected = Collected(teacher);
    return std::ranges::all_of(wheel.wheelItems, [&](const TeacherWheelItem& item) {
        return Holds(item.itemType == TeacherWheelItemType::Clothes ? clothes : collected, item.itemId);
    });
}

// From teacher 0 or 1 only the id and the spin count change. After teacher 2 the next id is 0, and
// the clothes and rewards of all three are emptied.
void TeachersWheel::Finish(int teacher) const {
    const int next = (teacher + 1) % TeachersDayManager::TeacherCount;
    if (next == 0) {
        // The last of the three: the whole round begins again.
        for (int each = 0; each < TeachersDayManager::TeacherCount; ++each) {
            _storage->PutData(TeachersDayManager::ClothesKey(each), std::vector<int>());
            _storage->PutData(TeachersDayManager::CollectedRewardsKey(each), std::vector<int>());
        }
    }
    _storage->PutData(TeachersDayManager::TeacherIdKey, next);
    _storage->PutData(TeachersDayManager::SpinsData, 0);
}

}  // namespace hollyfen
