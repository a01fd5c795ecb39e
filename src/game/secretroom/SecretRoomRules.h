#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "game/common/TeacherBonusType.h"

namespace hollyfen {

class DataStorage;
class TavelWallet;
class TeacherBonusManager;
class TeacherBonusNew;

/// The room's rules: what a tap on its buttons and on the dossier's does, apart from how it is shown.
namespace SecretRoomRules {

inline constexpr TimeSpan FreeActivationLength = std::chrono::minutes(15);
inline constexpr TimeSpan PaidActivationLength = std::chrono::hours(4);
inline constexpr TimeSpan FreeActivationCooldown = std::chrono::hours(24);
inline constexpr std::string_view ActiveTeacherKey = "ActiveTeacher";
inline constexpr std::string_view FreeBonusExpirationDateKey = "FreeBonusExpirationDate";
inline constexpr std::string_view UnreadMessagesCountKey = "DossierUnreadMessages";

enum class LevelPurchase {
    Bought,
    /// She has no level left to buy; nothing is charged.
    LastLevel,
    TooFewCrystals,
};

/// What buying her next level would do with the wallet's crystals.
LevelPurchase CheckLevelPurchase(const TeacherBonusNew& teacher, const BigInteger& crystals);
/// Pays her next level, runs `onSuccess`, then raises her level. Anything but `Bought` changes nothing.
LevelPurchase BuyLevel(TeacherBonusNew& teacher, TavelWallet& wallet, const std::function<void()>& onSuccess = {});

inline constexpr std::string_view PaidVisitKey = "SecretRoomPaidVisit";

/// A visit through the door for a player whom the room has not let in yet: it takes the price when the wallet's coins
/// reach it and gives nothing back; otherwise it takes nothing and gives the coins that are missing. The visit is owed
/// from the same moment, so that it is saved with the coins it took, and a visit still owed is not paid for again.
BigInteger PayForVisit(TavelWallet& wallet, DataStorage& storage, const BigInteger& price);
/// A paid visit whose room has not opened yet, in this run or an earlier one.
bool IsVisitOwed(DataStorage& storage);
/// The room has opened: the visit paid for is over.
void RecordVisitMade(DataStorage& storage);

/// The teacher selected last, whom the room selects again when it shows; the Coach at first.
TeacherBonusType ActiveTeacher(DataStorage& storage);
void RememberActiveTeacher(DataStorage& storage, TeacherBonusType type);

/// How many levels have been bought since the dossier was last opened.
int UnreadDossierLevels(DataStorage& storage);
void AddUnreadDossierLevel(DataStorage& storage);
void MarkDossierRead(DataStorage& storage);

/// The free activation may be started from this moment.
DateTime FreeActivationAvailableFrom(DataStorage& storage);
/// The free activation's icon has landed: the next is a day away.
DateTime RecordFreeActivation(DataStorage& storage);

enum class PaidActivation {
    Started,
    /// A paid activation already runs; the jewel is kept.
    AlreadyPaid,
    NoJewelry,
};

/// One jewel for four hours more. A running free activation is lengthened; a paid one is left alone.
PaidActivation StartPaidActivation(TeacherBonusManager& teachers, TavelWallet& wallet, TeacherBonusType type,
                                   bool runningIsFree);

/// A bonus as the room's texts put it: "5%" for the Nurse, whole minutes for the Principal, points for the Coach.
std::string BonusValueText(TeacherBonusType type, int value);

/// "+5%", "-2" (whole minutes) or "+4"; empty at level 0.
std::string BuffText(TeacherBonusType type, int reward, int level);

/// The teacher on whom crystals are best spent: the last one, in the manager's order, whose next level they pay,
/// shown with that level's photo; otherwise the Coach at her current photo.
struct SpendChoice {
    TeacherBonusType type = TeacherBonusType::MaxEnergy;
    bool preview = false;
};
SpendChoice TeacherToSpendOn(const TeacherBonusManager& teachers, const BigInteger& crystals);

/// The dossier's photo of level `level`: its index in the item's lists, and whether it is still locked.
struct DossierPhoto {
    int index = 0;
    bool locked = true;
};
DossierPhoto DossierPhotoAt(int level, int teacherLevel, int maxLevel);
/// The photo that "next" and "previous" move to from `level`; none where they do nothing.
std::optional<int> DossierNextPhoto(int level, int teacherLevel, int maxLevel);
std::optional<int> DossierPreviousPhoto(int level, int teacherLevel, int maxLevel);
/// "Fact 03" for level 3: the level always follows a zero.
std::string DossierFactTitle(const std::string& title, int level);

/// One look of a teacher: an animation and complete outfits, from a level on.
struct TeacherClothes {
    int level = 0;
    int animationIndex = 0;
    std::vector<std::string> skins;

    void Describe(Fields& fields);
};
/// The last look whose level she has reached; none below them all.
const TeacherClothes* ClothesForLevel(const std::vector<TeacherClothes>& states, int level);

}  // namespace SecretRoomRules

}  // namespace hollyfen
