/*
 * Holds the room's decisions as free functions without state of their own: whatever lasts is in
 * the storage, wallet and teachers passed in. The functions that charge check first, so a refusal
 * leaves the wallet untouched. Stored values have a default for a player who has none yet. The
 * dossier functions count photos from level 1, with 0 as a separate locked view.
 */
#include "game/secretroom/SecretRoomRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/time/Clock.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/secretroom/TeacherBonusManager.h"

namespace hollyfen::SecretRoomRules {

LevelPurchase CheckLevelPurchase(const TeacherBonusNew& teacher, const BigInteger& crystals) {
    // The price is tested before the last level, so a teacher at her last level still gives
    // TooFewCrystals when the wallet is below her price.
    if (crystals < BigInteger(teacher.UpgradePrice())) {
        return LevelPurchase::TooFewCrystals;
    }
    return teacher.IsLastLevel() ? LevelPurchase::LastLevel : LevelPurchase::Bought;
}

LevelPurchase BuyLevel(TeacherBonusNew& teacher, TavelWallet& wallet, const std::function<void()>& onSuccess) {
    const LevelPurchase purchase = CheckLevelPurchase(teacher, wallet.GetCurrency(TavelCurrencyType::Crystals));
    if (purchase == LevelPurchase::Bought) {
        // Charged before LevelUp, while the price is still that of the level being bought; the
        // callback likewise still sees her old level.
        wallet.Decrease(TavelCurrencyType::Crystals, teacher.UpgradePrice());
        if (onSuccess) {
            onSuccess();
        }
        teacher.LevelUp();
    }
    return purchase;
}

BigInteger PayForVisit(TavelWallet& wallet, DataStorage& storage, const BigInteger& price) {
    // An owed visit costs nothing more, so calling this again before the room has opened does not
    // charge twice.
    if (IsVisitOwed(storage)) {
        return BigInteger(0);
    }
    const BigInteger money = wallet.GetCurrency(TavelCurrencyType::Money);
    if (money < price) {
        // With a price of 100 and 70 coins in the wallet, this gives 30; a result of 0 means that
        // the visit may go ahead.
        return price - money;
    }
    storage.PutData(PaidVisitKey, true);
    wallet.Decrease(TavelCurrencyType::Money, price);
    return BigInteger(0);
}

bool IsVisitOwed(DataStorage& storage) {
    return storage.TryGetData<bool>(PaidVisitKey).value_or(false);
}

void RecordVisitMade(DataStorage& storage) {
    if (IsVisitOwed(storage)) {
        storage.PutData(PaidVisitKey, false);
    }
}

TeacherBonusType ActiveTeacher(DataStorage& storage) {
    return storage.TryGetData<TeacherBonusType>(ActiveTeacherKey).value_or(TeacherBonusType::MaxEnergy);
}

void RememberActiveTeacher(DataStorage& storage, TeacherBonusType type) {
    storage.PutData(ActiveTeacherKey, type);
}

int UnreadDossierLevels(DataStorage& storage) {
    return storage.TryGetData<int>(UnreadMessagesCountKey).value_or(0);
}

void AddUnreadDossierLevel(DataStorage& storage) {
    storage.PutData(UnreadMessagesCountKey, UnreadDossierLevels(storage) + 1);
}

void MarkDossierRead(DataStorage& storage) {
    storage.PutData(UnreadMessagesCountKey, 0);
}

DateTime FreeActivationAvailableFrom(DataStorage& storage) {
    // With nothing recorded, the earliest possible date makes the first free activation available
    // at once.
    return storage.TryGetData<DateTime>(FreeBonusExpirationDateKey, DateTime::MinValue());
}

DateTime RecordFreeActivation(DataStorage& storage) {
    const DateTime next = Clock::Now() + FreeActivationCooldown;
    storage.PutData(FreeBonusExpirationDateKey, next);
    return next;
}

PaidActivation StartPaidActivation(TeacherBonusManager& teachers, TavelWallet& wallet, TeacherBonusType type,
                                   bool runningIsFree) {
    if (wallet.GetCurrency(TavelCurrencyType::Jewelry) <= BigInteger(0)) {
        return PaidActivation::NoJewelry;
    }
    const auto& running = teachers.GetCurrentBonuses();
    const bool runs =
        std::ranges::any_of(running, [type](const auto& teacher) { return teacher->BonusType() == type; });
    // The caller says whether the running bonus is a free one; if this teacher has none running,
    // the flag makes no difference.
    if (runs && !runningIsFree) {
        return PaidActivation::AlreadyPaid;
    }
    wallet.Decrease(TavelCurrencyType::Jewelry, 1);
    teachers.TryStartBonus(type, PaidActivationLength, true);
    return PaidActivation::Started;
}

std::string BonusValueText(TeacherBonusType type, int value) {
    switch (type) {
        case TeacherBonusType::Money:
            return fmt::format("{}%", value);
        case TeacherBonusType::EnergyTimeLeft:
            // Whole minutes, rounded down: 150 gives "2", and 59 gives "0".
            return std::to_string(value / 60);
        case TeacherBonusType::MaxEnergy:
        case TeacherBonusType::None:
            break;
    }
    return std::to_string(value);
}

std::string BuffText(TeacherBonusType type, int reward, int level) {
    if (level <= 0) {
        return {};
    }
    switch (type) {
        case TeacherBonusType::Money:
            return fmt::format("+{}%", reward);
        case TeacherBonusType::EnergyTimeLeft:
            return fmt::format("-{}", reward / 60);
        case TeacherBonusType::MaxEnergy:
            return fmt::format("+{}", reward);
        case TeacherBonusType::None:
            break;
    }
    return {};
}

SpendChoice TeacherToSpendOn(const TeacherBonusManager& teachers, const BigInteger& crystals) {
    SpendChoice choice;
    for (const auto& teacher : teachers.GetAllBonuses()) {
        // There is no break, so a later teacher replaces an earlier one: if the first and third
        // are affordable, the third is chosen.
        if (!teacher->IsLastLevel() && BigInteger(teacher->UpgradePrice()) <= crystals) {
            choice = {teacher->BonusType(), true};
        }
    }
    return choice;
}

DossierPhoto DossierPhotoAt(int level, int teacherLevel, int maxLevel) {
    // Photos above her level are locked: at teacher level 2 of 5, level 3 gives index 2, locked,
    // and level 2 gives index 1, open. Level 0 borrows the first picture and is locked whatever
    // her level.
    return {.index = level == 0 ? 0 : level - 1, .locked = level == 0 || (teacherLevel < level && level <= maxLevel)};
}

std::optional<int> DossierNextPhoto(int level, int teacherLevel, int maxLevel) {
    if (level == 0 && teacherLevel == 0) {
        return std::nullopt;
    }
    int next = level + 1;
    // Only one locked photo can be reached going forward: at teacher level 2 of 5, photo 2 leads
    // to 3, and 3 leads back to 1.
    if (teacherLevel < level && teacherLevel != maxLevel - 1) {
        next = 1;
    }
    return next > maxLevel ? 1 : next;
}

std::optional<int> DossierPreviousPhoto(int level, int teacherLevel, int maxLevel) {
    int previous = level - 1;
    if (level == 1) {
        // Going back from the first photo wraps round: of 5 levels, teacher level 2 leads to photo
        // 2, while level 4 gives 0, which the last line turns into photo 5.
        previous = teacherLevel == maxLevel - 1 ? 0 : teacherLevel;
    } else if (level == 0) {
        if (teacherLevel == 0) {
            return std::nullopt;
        }
        previous = -1;
    }
    return previous <= 0 ? maxLevel : previous;
}

std::string DossierFactTitle(const std::string& title, int level) {
    return fmt::format("{} 0{}", title, level);
}

void TeacherClothes::Describe(Fields& fields) {
    fields("level", level);
    fields("animationIndex", animationIndex);
    fields("skins", skins);
}

// The result points into the caller's vector and is valid only as long as that vector is
// unchanged.
const TeacherClothes* ClothesForLevel(const std::vector<TeacherClothes>& states, int level) {
    std::vector<const TeacherClothes*> sorted;
    for (const TeacherClothes& state : states) {
        sorted.push_back(&state);
    }
    // Sorted by level, so the configuration may list looks in any order. The sort is stable, so of
    // two looks with the same level the later one wins: with levels 5, 0, 3 and a teacher at 4,
    // the look of level 3 is chosen.
    std::ranges::stable_sort(sorted, {}, &TeacherClothes::level);
    const TeacherClothes* chosen = nullptr;
    for (const TeacherClothes* state : sorted) {
        if (state->level <= level) {
            chosen = state;
        }
    }
    return chosen;
}

}  // namespace hollyfen::SecretRoomRules
