/*
 * Builds a large save by walking the type descriptions of the saved classes and writing a value
 * into each field they report. A single filler serves the whole save, so its counter runs on from
 * container to container and the same calls give the same numbers. The containers are filled
 * first; the progress of each location and the purchases are then put into the data storage found
 * among them.
 */
#include "support/game/LateGameSave.h"

#include <map>
#include <string>
#include <string_view>

#include "core/savestream/StreamTypes.h"
#include "game/common/LocationsPurchasesData.h"
#include "game/framework/DataStorage.h"
#include "game/locations/LocationsController.h"

namespace hollyfen {
namespace {

constexpr std::string_view ContainerClasses[] = {
    "Managers.TavelWallet",
    "GamesCore.DataStorage",
    "TempPacks.TempPacksSaveContainer",
    "Meta.CollectionSaveContainer",
    "WeeklyOfferManager+SaveContainer",
    "MessageSaveContainer",
    "SecretRoom.TeacherBonusNewSaveContainer2",
    "Managers.SlotEventsSaveContainer",
    "Managers.VipClubSaveContainer",
    "Managers.PlayerMetaProgressSaveContainer",
    "SlotMachine.BonusSlotMachine.Quests.QuestSystemSaveContainer",
    "Halloween.HalloweenManager+SaveContainer",
    "Tasks.TaskManager+SaveContainer",
    "TrueOrFalse.TrueFalseManager+SaveContainer",
    "Managers.InteractableOffersManager+SaveContainer",
};

// The number of elements in a collection whose field is not listed below.
constexpr int UsualLength = 4;
// Looked up by field name alone, so an entry applies to that name in any record.
const std::map<std::string_view, int> Lengths = {
    {"_wallet", 15},       {"_data", 200},        {"cards", 200},  {"setsCollected", 20},
    {"messages", 320},     {"unlockedChats", 45}, {"levels", 20},  {"currentStageRewards", 12},
    {"questionsList", 60}, {"quests", 20},        {"progress", 3}, {"_locationPurchasesDataList", 15},
};

/// Gives every field of a record a value of its own.
class Filler final : public Fields {
public:
    template <class T>
    T Make() {
        T value{};
        Fill(ValueOf(value), UsualLength);
        return value;
    }

    // Recurses by kind. The length matters only to collections; optionals and pointers pass it on
    // to what they hold, so an optional list gets the length of its field. Elements start again
    // from the usual length.
    void Fill(Value value, int length) {
        const ValueType& type = *value.type;
        switch (type.kind) {
            case ValueKind::Leaf:
                return FillLeaf(value);
            case ValueKind::Enum:
                // With 3 enumerators and a counter at 7, this picks index 1.
                return type.setNumber(value.address, type.enumerators[Next() % type.enumerators.size()].value);
            case ValueKind::Record:
                // Describing a record calls back into Visit for its fields, which closes the
                // recursion.
                return type.describe(value.address, *this);
            case ValueKind::Optional:
                return Fill(type.append(value.address), length);
            case ValueKind::Pointer:
                return Fill(PointToNextClass(value), length);
            case ValueKind::List:
            case ValueKind::Queue:
            case ValueKind::Map:
                for (int i = 0; i < length; ++i) {
                    Fill(AddElement(value), UsualLength);
                }
        }
    }

private:
    // Counts before returning, so the first number is 1, never 0.
    std::size_t Next() { return ++_count; }

    void Visit(const FieldInfo& field, Value value) override {
        // An expiry callback is always empty in a save.
        if (field.name != "OnExpired") {
            // A list field named "levels" gets 20 elements, while a list directly inside one of
            // them gets 4.
            Fill(value, Lengths.contains(field.name) ? Lengths.at(field.name) : UsualLength);
        }
    }

    // Turns one number into a value of the leaf's own type. Number 5 gives 5, 1.25,
    // "SomeLongerText5", five minutes past midnight on 1 January 2026, or 100000. Powers of ten
    // start over at 24, which gives 1. A number is used up even where the value ignores it, as for
    // a flag.
    void FillLeaf(Value value) {
        const int number = static_cast<int>(Next());
        if (auto* whole = value.As<int>()) {
            *whole = number;
        } else if (auto* flag = value.As<bool>()) {
            *flag = true;
        } else if (auto* fraction = value.As<float>()) {
            *fraction = static_cast<float>(number) / 4;
        } else if (auto* text = value.As<std::string>()) {
            *text = fmt::format("SomeLongerText{}", number);
        } else if (auto* date = value.As<DateTime>()) {
            *date = DateTime(2026, 1, 1).AddMinutes(number);
        } else if (auto* amount = value.As<BigInteger>()) {
            *amount = BigInteger::Pow(10, number % 24);
        } else if (auto* anything = value.As<SharedValue>()) {
            *anything = Share(std::make_shared<int>(number));
        }
    }

    Value AddElement(Value collection) {
        if (collection.type->kind != ValueKind::Map) {
            return collection.type->append(collection.address);
        }
        const SharedValue key{collection.type->key().create(), &collection.type->key()};
        // The key is filled before the entry is made, since the entry is looked up by it. The
        // counter makes number and text keys differ from one another.
        Fill(key.Get(), 0);
        return collection.type->entry(collection.address, key.object.get());
    }

    /// Pointers of one type take turns through the saved classes that fit them.
    Value PointToNextClass(Value pointer) {
        const auto entries = ClassTable::Entries();
        for (std::size_t tried = 0; tried < entries.size(); ++tried) {
            // The turn is kept per pointer type and moves on even past classes that do not fit, so
            // the next pointer of that type resumes behind the last class tried. With 5 entries,
            // turn 7 is entry 2.
            const ClassEntry& entry = entries[_turns[pointer.type]++ % entries.size()];
            if (entry.isSaved && entry.type->create != nullptr) {
                const SharedValue object{entry.type->create(), entry.type};
                // The pointer's type decides whether it accepts the object; if not, the search
                // goes on.
                if (pointer.type->pointTo(pointer.address, object)) {
                    return object.Get();
                }
            }
        }
        // Reached after one full round without a fit.
        return pointer.type->append(pointer.address);
    }

    std::size_t _count = 0;
    std::map<const ValueType*, std::size_t> _turns;
};

}  // namespace

SaveContainer LateGameSave() {
    Filler filler;
    SaveContainer save;
    for (StreamTypes types; const std::string_view name : ContainerClasses) {
        const ValueType* type = types.Find(name);
        if (type == nullptr) {
            // A misspelt or unregistered name stops the build here instead of leaving a container
            // out.
            throw Error(fmt::format("{} is not a saved class", name));
        }
        const SharedValue object{type->create(), type};
        filler.Fill(object.Get(), 0);
        save.containers.emplace_back(object.object, type->asRecord(object.object.get()));
    }
    // Must follow the loop, which adds the storage that is looked up here.
    DataStorage& storage = *save.Find<DataStorage>();
    for (int location = 0; location < LocationsController::TotalLocationsCount(); ++location) {
        storage.PutData(LocationsController::LocationProgressKey(location), filler.Make<LocationProgress>());
    }
    storage.PutData(LocationsPurchasesData::StorageKey, filler.Make<LocationsPurchasesData>());
    return save;
}

}  // namespace hollyfen
