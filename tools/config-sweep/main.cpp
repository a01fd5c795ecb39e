// hollyfen-config-sweep: spoils the shipped configurations one change at a time, starts the game on each change and
// plays a little, and counts how the game took it. docs/architecture.md tells what it counts.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Folders.h"
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "core/records/JsonValue.h"
#include "core/text/CommandLine.h"
#include "core/text/Strings.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/ISpinProvider.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/framework/ManagersHolder.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PricesProvider.h"
#include "game/locations/dialogs/DialogsRewardController.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/minigames/dice/DicePurchases.h"
#include "game/minigames/true_false/TrueOrFalseEventManager.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/server/NakamaServer.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/WeeklyOfferPurchases.h"
#include "game/slot/CoinPackGrants.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotRewardsProvider.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

namespace fs = std::filesystem;

// Printed after the message of an ArgumentError only; any other failure prints its message alone.
constexpr const char* Usage =
    "usage: hollyfen-config-sweep [--assets DIR] [--only FILE...] [--quick] [--play SECONDS] [--monkey SECONDS]\n"
    "                             [--jobs N] [--list] [--strict]\n";
/// Deeper members are changed only as a whole.
constexpr std::size_t DeepestChange = 5;

/// One change to one file of the assets.
struct Change {
    // Relative to the asset folder and with its subfolder, as "server/rota.json", so that the same
    // text finds the file in the shipped assets and in a job's copy.
    std::string file;
    /// The member changed, as "tasks.SpinSlotMachineTask" or "currencyItems[0].amount"; empty for the whole file.
    std::string field;
    // The label that --list and the report print. Judge reads it too: "empty", and "null" on a
    // whole file, mean a missing configuration, so renaming either changes the verdicts.
    std::string kind;
    // The whole new content of the file, not only the changed member; Sweep writes it out as it
    // stands.
    std::string text;
};

// The values are used as numbers: they index OutcomeNames, and a worker sends each as one
// character counted from '0'. A new outcome needs its name at the same place in OutcomeNames.
enum class Outcome {
    /// The game started and played on, and logged no error for it.
    Accepted,
    /// Every error that it logged names the file, and the field where one was changed.
    Named,
    /// An error that names neither.
    Vague,
    /// A manager was not built, or the main screen was not reached, and nothing was logged.
    StoppedSilently,
    /// The file was emptied or nulled, which counts as missing: its manager is not built, and only what the start-up
    /// says of it is logged.
    Missing,
    // The child was killed, left with another exit code than success, or sent a reply that is not
    // JSON.
    Crashed,
};

// In the order of Outcome. The final report loops over this array, so an outcome without a name
// here would be left out of it.
constexpr const char* OutcomeNames[] = {"accepted", "named", "vague", "stopped silently", "missing", "crashed"};

/// What one start on a changed file came to, as the child process tells it.
struct Run {
    // When set, the other members stay empty, because StartApart returns before it reads the
    // reply.
    bool crashed = false;
    // The answer to the play command "get scene"; empty when there was none or when the start
    // threw before it was asked.
    std::string scene;
    // A sorted set, as the std::ranges::includes in Judge needs.
    std::set<std::string> managers;
    // The message of an exception that ended the play, if there was one, then the errors that the
    // session collected.
    std::vector<std::string> errors;
};

// What the command line asked for. The workers inherit it through fork, so nothing of it has to be
// passed on.
struct Options {
    // Read, copied and used for the baseline start, but spoiled only in copies under the scratch
    // folder.
    fs::path assets;
    std::vector<std::string> only;
    bool quick = false;
    double playSeconds = 3;
    // Zero leaves the monkey out of the play altogether.
    double monkeySeconds = 0;
    int jobs = 1;
    bool list = false;
    // Lets bad outcomes decide the exit code; without it a finished sweep succeeds whatever it
    // found.
    bool strict = false;
};

std::string JsonText(const Json& value) {
    return value.ToString();
}

/// The files that the game and its server read as configurations.
std::vector<std::string> ConfigFiles(const Options& options) {
    std::vector<std::string> files;
    // The iterator does not enter subfolders and promises no order, hence the sort below: it keeps
    // --list, and the share of files that each job gets, the same from run to run.
    for (const auto& entry : fs::directory_iterator(options.assets / "configs")) {
        if (entry.path().extension() == ".json") {
            files.push_back("configs/" + entry.path().filename().string());
        }
    }
    files.emplace_back("server/settings.json");
    files.emplace_back("server/rota.json");
    std::ranges::sort(files);
    if (!options.only.empty()) {
        // Names are compared without folder and extension, so "rota", "rota.json" and
        // "server/rota.json" all keep server/rota.json.
        std::erase_if(files, [&](const std::string& file) {
            return std::ranges::none_of(
                options.only, [&](const std::string& name) { return fs::path(file).stem() == fs::path(name).stem(); });
        });
    }
    return files;
}

/// The value with the member at `path` replaced, or removed when `value` is empty.
Json Changed(const Json& node, std::span<const std::string> path, const std::optional<Json>& value) {
    // The end of the path: this node is the one to replace. A removal is carried out one step
    // earlier, in the parent, since a node cannot take itself out of its list.
    if (path.empty()) {
        return value.value_or(Json());
    }
    if (node.IsArray()) {
        // A copy, so the shipped tree stays as it was and can serve for the next change. The path
        // must lead to something that exists: rows and members are looked up without a check,
        // which holds because AddMemberChanges takes its paths from the same tree.
        Json::Array items = node.Items();
        const auto index = static_cast<std::size_t>(std::stoul(path.front()));
        if (!value && path.size() == 1) {
            // The later rows move up by one, so the list gets shorter rather than keeping a gap.
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            // Only the nodes along the path are rebuilt with a change. For
            // "currencyItems[0].amount" the object replaces currencyItems, that list replaces row
            // 0, and that row replaces amount.
            items[index] = Changed(items[index], path.subspan(1), value);
        }
        return Json(std::move(items));
    }
    Json::Object members = node.Members();
    const auto member = std::ranges::find(members, path.front(), &std::pair<std::string, Json>::first);
    if (!value && path.size() == 1) {
        members.erase(member);
    } else {
        member->second = Changed(member->second, path.subspan(1), value);
    }
    return Json(std::move(members));
}

// Follows the path through the tree, because a step such as "0" does not itself tell whether it is
// a row or a member. The steps currencyItems, 0, amount give "currencyItems", then
// "currencyItems[0]" as the node is now a list, then "currencyItems[0].amount".
std::string FieldName(std::span<const std::string> path, const Json& root) {
    std::string name;
    const Json* node = &root;
    for (const std::string& step : path) {
        if (node->IsArray()) {
            name += "[" + step + "]";
            node = &node->Items()[std::stoul(step)];
        } else {
            name += (name.empty() ? "" : ".") + step;
            node = node->Find(step);
        }
    }
    return name;
}

// Walks the tree depth first and adds the changes of each member before those of its own members.
// `root` stays the whole file, from which each changed text is made; `node` is the part that
// `path` leads to. `path` is shared by the recursion and is back to its old length on return.
void AddMemberChanges(const std::string& file, const Json& root, const Json& node, std::vector<std::string>& path,
                      bool quick, std::vector<Change>& changes) {
    // The path has one step more by the time a member is changed, so a full sweep changes members
    // one to five steps deep, and a quick one only those at the top.
    if (path.size() >= DeepestChange || (quick && path.size() >= 1)) {
        return;
    }
    // Pointers into the tree, which outlives this call. A number, a text or an empty list leaves
    // this empty, and the recursion ends there.
    std::vector<std::pair<std::string, const Json*>> members;
    if (node.IsObject()) {
        for (const auto& [name, value] : node.Members()) {
            members.emplace_back(name, &value);
        }
    } else if (node.IsArray() && !node.Items().empty()) {
        // The first row stands for the whole list; the other rows are not changed.
        members.emplace_back("0", &node.Items().front());
    }
    static const std::vector<std::pair<const char*, Json>> values{{"null", Json()},
                                                                  {"text", Json("x")},
                                                                  {"-1", Json(-1)},
                                                                  {"0", Json(0)},
                                                                  {"empty list", Json(Json::Array{})},
                                                                  {"empty object", Json(Json::Object{})}};
    for (const auto& [name, value] : members) {
        path.push_back(name);
        const std::string field = FieldName(path, root);
        for (const auto& [kind, replacement] : values) {
            // A replacement equal to the shipped value would change nothing, so a member that is
            // already 0 gets no "0" change. A quick sweep keeps just "null" and "text".
            if (*value == replacement ||
                (quick && std::string_view(kind) != "null" && std::string_view(kind) != "text")) {
                continue;
            }
            changes.push_back({file, field, kind, JsonText(Changed(root, path, replacement))});
        }
        if (!quick) {
            // Apart from the "null" change: here the member is gone, there it is present without a
            // value.
            changes.push_back({file, field, "removed", JsonText(Changed(root, path, std::nullopt))});
        }
        AddMemberChanges(file, root, *value, path, quick, changes);
        path.pop_back();
    }
}

// For a file {"a": 5} this gives 12 changes: five to the whole file, six values for a, and its
// removal. A quick sweep gives 7, with only "null" and "text" for a.
std::vector<Change> ChangesOf(const Options& options, const std::string& file) {
    // These are made in a quick sweep too. The last breaks off after a colon, so it is not JSON at
    // all, while the others but the empty one can be parsed and have the wrong content.
    std::vector<Change> changes{{file, "", "empty", ""},
                                {file, "", "null", "null"},
                                {file, "", "empty object", "{}"},
                                {file, "", "empty list", "[]"},
                                {file, "", "broken", "{\"x\": "}};
    const Json root = Json::Parse(Files::Read(options.assets / file));
    std::vector<std::string> path;
    AddMemberChanges(file, root, root, path, options.quick, changes);
    return changes;
}

/// The managers that a configuration decides whether the start builds, by name.
template <class... Managers>
std::set<std::string> BuiltOf(const char* names) {
    std::set<std::string> built;
    const std::vector<std::string> list = Split(names, ',');
    // Grows by one for each type, built or not. The fold over the comma runs from left to right,
    // so the name at a place in the list belongs to the type at that place.
    std::size_t index = 0;
    ((ManagersHolder::TryGetManager<Managers>() != nullptr ? static_cast<void>(built.insert(list.at(index++)))
                                                           : static_cast<void>(index++)),
     ...);
    return built;
}

std::set<std::string> BuiltManagers() {
    // Types and names are paired by position alone: the third type, QuestSystem, is "quests". Add,
    // remove or move them together, and keep commas out of a name, or the names after it go to the
    // wrong managers.
    return BuiltOf<ISpinProvider, IBonusSpinProvider, QuestSystem, ISlotRewardProvider, CardCollectionManager,
                   ChestRewardManager, DialogsRewardController, PricesProvider, LocationPurchasesManager,
                   TempPacksManager, LocationsController, VipClubManager, EnergyManager, RaidRewardsProvider,
                   CardGameRewardsProvider, DailyBonusManager, TeacherBonusManager, CandyTaleEventManager,
                   SlotEventsManager, TournamentQuest, HackAttackManager, TrueOrFalseEventManager, WeeklyOfferPurchases,
                   CoinPackGrants, DicePurchases, NakamaServer>(
        "spins,bonus spins,quests,slot rewards,collection,chests,dialog rewards,prices,location purchases,temp packs,"
        "locations,VIP club,energy,raid rewards,card game rewards,daily bonus,teacher bonuses,candy tale,slot events,"
        "tournament quest,hack attack,true or false event,weekly offer purchases,coin pack grants,dice purchases,"
        "server");
}

/// One start on the assets as they are now, in this process.
Run Start(const Options& options, const fs::path& assets, const fs::path& data) {
    // Declared outside the try block so that its errors can still be taken after a throw.
    PlaySession session({.launch = {.dataFolder = data, .assetFolder = assets}, .skipIntro = true, .logFrom = {}});
    Run run;
    try {
        session.Launch();
        session.Wait(Seconds(options.playSeconds));
        if (options.monkeySeconds > 0) {
            PlayCommands::Run(session, fmt::format("monkey {}", options.monkeySeconds));
        }
        run.scene = PlayCommands::Run(session, "get scene").value_or("");
        // Asked while the session is still running, before Quit. If Launch or the play throws,
        // this is not reached, and the exception's message stands among the errors instead.
        run.managers = BuiltManagers();
        session.Quit();
    } catch (const std::exception& error) {
        run.errors.push_back(error.what());
    }
    for (std::string& error : session.TakeErrors()) {
        run.errors.push_back(std::move(error));
    }
    return run;
}

/// Runs the start in a child process, so that a crash is counted rather than ending the sweep.
Run StartApart(const Options& options, const fs::path& assets, const fs::path& data) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw Error("cannot make a pipe");
    }
    // Text still in the stdio buffers would be copied by the fork and could then be printed twice,
    // by parent and child.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const Run run = Start(options, assets, data);
        Json::Object reply{{"scene", run.scene}};
        Json::Array managers;
        for (const std::string& name : run.managers) {
            managers.emplace_back(name);
        }
        Json::Array errors;
        for (const std::string& error : run.errors) {
            errors.emplace_back(error);
        }
        reply.emplace_back("managers", std::move(managers));
        reply.emplace_back("errors", std::move(errors));
        const std::string text = Json(std::move(reply)).ToString();
        // A write to a pipe may take only a part of the text, so the rest is offered again. On a
        // failure the reply stays incomplete, and the parent counts the run as crashed if it
        // cannot be parsed.
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t count = ::write(pipe[1], text.data() + written, text.size() - written);
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        // Needed because _exit, unlike a return from main, does not flush the stdio buffers. It
        // also keeps the child from running on into the parent's sweep.
        std::fflush(nullptr);
        ::_exit(EXIT_SUCCESS);
    }
    ::close(pipe[1]);
    // The reply is read to its end before waitpid: a child with more text than the pipe holds
    // would block in write while the parent waited for it to exit. The parent's own write end must
    // be closed by now, or read would not come to an end.
    std::string text;
    char block[16384];
    while (const ssize_t count = ::read(pipe[0], block, sizeof block)) {
        if (count < 0) {
            break;
        }
        text.append(block, static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Run run;
    const std::optional<Json> reply = Json::TryParse(text);
    // A clean exit is not enough; the reply must be whole as well. A child that dies halfway
    // leaves an empty or cut text, which does not parse.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || !reply) {
        run.crashed = true;
        return run;
    }
    run.scene = (*reply)["scene"].AsString();
    for (const Json& name : (*reply)["managers"].Items()) {
        run.managers.insert(name.AsString());
    }
    for (const Json& error : (*reply)["errors"].Items()) {
        run.errors.push_back(error.AsString());
    }
    return run;
}

/// Whether a line names the change's field: its last member's name, or a row of it, as "rewards[0]".
bool NamesField(std::string_view line, const std::string& field) {
    // A change to the whole file has no field to name, so the file's name is enough.
    if (field.empty()) {
        return true;
    }
    if (Contains(line, field)) {
        return true;
    }
    // The innermost name that is not a row number, which a message may give within its own path.
    std::string last = field.substr(field.find_last_of('.') + 1);
    // For "rewards[0]" this leaves "rewards"; for "currencyItems[0].amount" the last name is
    // "amount" and stays as it is.
    last = last.substr(0, last.find('['));
    const std::string first = field.substr(0, field.find_first_of(".["));
    // The outermost name is enough as well: for "tasks.SpinSlotMachineTask" a line with just
    // "tasks" in it passes. These are plain searches for text, so a short name can also be found
    // inside a longer word.
    return (!last.empty() && Contains(line, last)) || Contains(line, first);
}

// Sets a run against the start on the shipped assets. A crash goes before everything else, then a
// file that counts as missing, then the wording of the errors. Whether the game stopped matters
// only when it logged nothing new.
Outcome Judge(const Change& change, const Run& baseline, const Run& run) {
    if (run.crashed) {
        return Outcome::Crashed;
    }
    std::vector<std::string> errors;
    std::ranges::copy_if(run.errors, std::back_inserter(errors), [&](const std::string& error) {
        return std::ranges::find(baseline.errors, error) == baseline.errors.end();
    });
    // "null" is also a change made to single members, so the field has to be empty for it to mean
    // a missing file; "empty" is used for whole files only.
    const bool missing = change.kind == "empty" || (change.field.empty() && change.kind == "null");
    // Every manager of the baseline must be there again; one more than the baseline had does not
    // count as a stop.
    const bool stopped = run.scene != baseline.scene || !std::ranges::includes(run.managers, baseline.managers);
    const std::string file = fs::path(change.file).filename().string();
    if (errors.empty()) {
        return missing ? Outcome::Missing : stopped ? Outcome::StoppedSilently : Outcome::Accepted;
    }
    if (missing) {
        // What the start-up says of a missing configuration names neither file nor field; the server names its own.
        return std::ranges::all_of(errors,
                                   [&](const std::string& error) {
                                       return error.starts_with("Unable to find ") ||
                                              Contains(error, "missing configurations") ||
                                              (error.starts_with("[ServerRules]") && Contains(error, file));
                                   })
                   ? Outcome::Missing
                   : Outcome::Vague;
    }
    // The start-up's general lines pass here without a file name, since they may follow from an
    // error that was named properly.
    const bool named = std::ranges::all_of(errors, [&](const std::string& error) {
        return (Contains(error, file) && NamesField(error, change.field)) || error.starts_with("Unable to find ") ||
               Contains(error, "missing configurations");
    });
    // Those general lines alone do not tell which file is at fault, so at least one error must
    // give its name; otherwise the outcome is Vague.
    const bool anyNamed = std::ranges::any_of(errors, [&](const std::string& error) { return Contains(error, file); });
    return named && anyNamed ? Outcome::Named : Outcome::Vague;
}

Options ReadOptions(CommandLine& arguments) {
    Options options;
    options.assets = arguments.TakeValue("--assets").value_or("");
    // The option may be given several times, with one name each.
    while (const auto name = arguments.TakeValue("--only")) {
        options.only.push_back(*name);
    }
    options.quick = arguments.TakeFlag("--quick");
    options.list = arguments.TakeFlag("--list");
    options.strict = arguments.TakeFlag("--strict");
    if (const auto play = arguments.TakeValue("--play")) {
        // Text that is no number becomes -1, and for --jobs 0, so that the one check below refuses
        // it together with values out of range.
        options.playSeconds = TryParseDouble(*play).value_or(-1);
    }
    if (const auto monkey = arguments.TakeValue("--monkey")) {
        options.monkeySeconds = TryParseDouble(*monkey).value_or(-1);
    }
    if (const auto jobs = arguments.TakeValue("--jobs")) {
        options.jobs = TryParseInt(*jobs).value_or(0);
    }
    arguments.Finish();
    if (options.playSeconds < 0 || options.monkeySeconds < 0 || options.jobs < 1) {
        throw ArgumentError("--play and --monkey take seconds, --jobs a count");
    }
    if (options.assets.empty()) {
        options.assets = FindAssetFolder();
    }
    return options;
}

/// Sweeps the changes of one file in the scratch folder, and gives the outcome of each.
std::vector<Outcome> Sweep(const Options& options, const std::vector<Change>& changes, const fs::path& scratch,
                           const Run& baseline) {
    // Each call works on a full copy of the assets, so jobs can spoil files at the same time
    // without meeting each other's changes.
    const fs::path assets = scratch / "assets";
    fs::create_directories(scratch);
    fs::copy(options.assets, assets, fs::copy_options::recursive);
    std::vector<Outcome> outcomes;
    int runs = 0;
    for (const Change& change : changes) {
        // Kept to be written back after the run, so that each start sees exactly one change.
        const std::string shipped = Files::Read(assets / change.file);
        Files::Write(assets / change.file, change.text);
        // A new data folder for each start, so that nothing saved under one change is carried into
        // the next.
        const fs::path data = scratch / fmt::format("data-{}", runs++);
        const Run run = StartApart(options, assets, data);
        fs::remove_all(data);
        Files::Write(assets / change.file, shipped);
        const Outcome outcome = Judge(change, baseline, run);
        outcomes.push_back(outcome);
        // Only the outcomes that Main counts as faulty are printed one by one; the others appear
        // in the totals alone.
        if (outcome == Outcome::Vague || outcome == Outcome::StoppedSilently || outcome == Outcome::Crashed) {
            std::string errors;
            for (const std::string& error : run.errors) {
                if (std::ranges::find(baseline.errors, error) == baseline.errors.end()) {
                    // An error is cut after 300 characters.
                    errors += "\n    " + error.substr(0, 300);
                }
            }
            fmt::print("{}: {} {} ({}): {}{}\n", change.file, change.field.empty() ? "the whole file" : change.field,
                       change.kind, OutcomeNames[static_cast<int>(outcome)],
                       run.scene != baseline.scene ? "scene " + run.scene : "", errors);
            // Shows each finding as it comes, and leaves nothing in the buffer for a later fork to
            // copy.
            std::fflush(stdout);
        }
    }
    return outcomes;
}

// Lists all changes, starts the shipped assets once as the baseline, shares the files out to
// worker processes and adds up their outcomes. Each worker in turn starts the game in a child of
// its own for each change.
int Main(CommandLine arguments) {
    const Options options = ReadOptions(arguments);
    // A worker that finishes leaves through _exit, which runs no destructors, so it does not
    // destroy this folder object while the parent and the other workers still use the folder.
    const TemporaryFolder scratch;
    // Built before the workers are forked, so each has the whole list in its own memory and needs
    // only its job number.
    std::vector<std::vector<Change>> byFile;
    std::size_t total = 0;
    for (const std::string& file : ConfigFiles(options)) {
        byFile.push_back(ChangesOf(options, file));
        total += byFile.back().size();
    }
    if (options.list) {
        for (const auto& changes : byFile) {
            for (const Change& change : changes) {
                fmt::print("{} {} {}\n", change.file, change.field.empty() ? "-" : change.field, change.kind);
            }
        }
        return EXIT_SUCCESS;
    }
    const Run baseline = StartApart(options, options.assets, scratch / "baseline");
    // Judge measures every run against this one, so a baseline that stops early or logs errors
    // would make the outcomes meaningless.
    if (baseline.crashed || baseline.scene != "Main" || !baseline.errors.empty()) {
        fmt::print(stderr, "hollyfen-config-sweep: the shipped assets do not start cleanly\n");
        for (const std::string& error : baseline.errors) {
            fmt::print(stderr, "    {}\n", error);
        }
        return EXIT_FAILURE;
    }

    // Each job takes every `jobs`-th file, in a process of its own, and reports its counts through a pipe.
    std::map<Outcome, std::size_t> counts;
    std::vector<std::pair<pid_t, int>> workers;
    for (int job = 0; job < options.jobs; ++job) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            throw Error("cannot make a pipe");
        }
        std::fflush(nullptr);
        const pid_t worker = ::fork();
        if (worker == 0) {
            ::close(pipe[0]);
            std::string tally;
            // With three jobs, job 1 takes the files 1, 4, 7 and so on. A job whose number is past
            // the last file sweeps nothing and sends an empty tally.
            for (std::size_t file = static_cast<std::size_t>(job); file < byFile.size();
                 file += static_cast<std::size_t>(options.jobs)) {
                const fs::path folder = scratch / fmt::format("job-{}-{}", job, file);
                for (const Outcome outcome : Sweep(options, byFile[file], folder, baseline)) {
                    // One character for each change, as '1' for Named, so the tally's length is
                    // also the number of changes swept.
                    tally += static_cast<char>('0' + static_cast<int>(outcome));
                }
                // Removes this file's copy of the assets before the next one is made.
                fs::remove_all(folder);
            }
            // Sent once, when all the worker's files are done. A worker that dies earlier adds
            // nothing to the counts, and the total no longer matches.
            static_cast<void>(::write(pipe[1], tally.data(), tally.size()));
            std::fflush(nullptr);
            ::_exit(EXIT_SUCCESS);
        }
        ::close(pipe[1]);
        // The parent has closed its write end before the next fork, so later workers do not
        // inherit it and cannot hold this pipe open.
        workers.emplace_back(worker, pipe[0]);
    }
    std::size_t counted = 0;
    // The workers are read one after another; one that finishes sooner leaves its tally in its
    // pipe until its turn.
    for (const auto& [worker, output] : workers) {
        char block[4096];
        while (const ssize_t count = ::read(output, block, sizeof block)) {
            if (count < 0) {
                break;
            }
            for (ssize_t index = 0; index < count; ++index) {
                ++counts[static_cast<Outcome>(block[index] - '0')];
                ++counted;
            }
        }
        ::close(output);
        ::waitpid(worker, nullptr, 0);
    }
    fmt::print("{} changes to {} files ({} swept)\n", total, byFile.size(), counted);
    for (int outcome = 0; outcome < static_cast<int>(std::size(OutcomeNames)); ++outcome) {
        fmt::print("  {:>5}  {}\n", counts[static_cast<Outcome>(outcome)], OutcomeNames[outcome]);
    }
    // Fewer outcomes than changes means that a worker did not finish, which counts as a fault even
    // if all the outcomes that did arrive are good.
    const bool faulty = counted != total || counts[Outcome::Vague] > 0 || counts[Outcome::StoppedSilently] > 0 ||
                        counts[Outcome::Crashed] > 0;
    return options.strict && faulty ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace hollyfen

// Each exception ends here as a message on the standard error and a failing exit code.
int main(int argc, char** argv) {
    using namespace hollyfen;
    try {
        return Main(CommandLine(argc, argv));
    } catch (const ArgumentError& error) {
        fmt::print(stderr, "hollyfen-config-sweep: {}\n{}", error.what(), Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hollyfen-config-sweep: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
