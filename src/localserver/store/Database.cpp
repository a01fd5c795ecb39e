/*
 * Wraps one SQLite connection: it vets the file before SQLite opens it, keeps prepared statements
 * for reuse and turns error codes into exceptions. `Run` and `Select` both end in `Step`, which
 * binds, steps and resets a statement. A reserve file beside the database is given up when
 * `TransactFreeing` meets a full disk, and the next successful `Transact` tries to build it again.
 */
#include "localserver/store/Database.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Errors.h"

namespace hollyfen {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;
constexpr off_t ReserveSize = 1 << 20;
constexpr std::string_view Header{"SQLite format 3\0", 16};

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view why) {
    throw Error(fmt::format("{}: {}", file.string(), why));
}

}  // namespace

void Database::Prepare(const std::filesystem::path& file) {
    // The file holds the key that signs sessions, so a new one is its owner's alone from the start.
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        ::close(made);
        return;
    }
    // `O_EXCL` reports a link as existing too, so links go on to the second open, where
    // `O_NOFOLLOW` turns them away.
    if (errno != EEXIST) {
        Refuse(file, std::strerror(errno));
    }
    // Looked at without following a link or waiting on a pipe, and never changed.
    const int existing = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (existing < 0) {
        Refuse(file,
               errno == ELOOP ? "is a link, and the server opens its database only directly" : std::strerror(errno));
    }
    struct stat status{};
    std::array<char, Header.size()> start{};
    const bool regular = ::fstat(existing, &status) == 0 && S_ISREG(status.st_mode);
    // A file shorter than the 16 bytes, even an empty one, fails here, and a pipe or device is not
    // read at all.
    const bool isDatabase = regular && ::read(existing, start.data(), start.size()) == std::ssize(start) &&
                            std::string_view(start.data(), start.size()) == Header;
    ::close(existing);
    if (!isDatabase) {
        Refuse(file, "is not a database, and is left as it is");
    }
}

Database::Database(const std::filesystem::path& file, Durability durability, std::string_view ownTable)
    : _connection(nullptr, sqlite3_close) {
    if (!file.empty()) {
        Prepare(file);
    }
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(
        file.empty() ? ":memory:" : file.c_str(), &connection,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (file.empty() ? SQLITE_OPEN_CREATE : 0), nullptr);
    // SQLite may hand out a connection even when opening fails. It is owned before the check so
    // that it gets closed, and `Check` takes the message from it.
    _connection.reset(connection);
    Check(status);
    // Must come before the reserve file and the journal mode, which would leave traces beside or
    // in a foreign database.
    if (!ownTable.empty()) {
        RequireOwnTable(file, ownTable);
    }
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    if (!file.empty()) {
        _reserve = file.string() + "-reserve";
        KeepReserve();
    }
    RunScript("PRAGMA journal_mode = WAL");
    if (durability == Durability::PowerLoss) {
        RunScript("PRAGMA synchronous = FULL");
    } else {
        RunScript("PRAGMA synchronous = NORMAL");
    }
}

// `_statements` is declared after `_connection` and so is destroyed first; `sqlite3_close` refuses
// a connection that still has statements.
Database::~Database() = default;

void Database::RequireOwnTable(const std::filesystem::path& file, std::string_view table) {
    const auto tables = SelectOne<int>("SELECT count(*) FROM sqlite_master");
    if (tables.value_or(0) > 0 && !SelectOne<int>("SELECT 1 FROM sqlite_master WHERE name = ?", table)) {
        Refuse(file, "is another program's database, and is left as it is");
    }
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.Text(), nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work) {
    // Taking the write lock at once keeps `work` from failing halfway because another connection
    // writes. SQLite does not nest `BEGIN`, so `work` must not call `Transact`.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures, such as a full disk, have rolled back already.
        if (sqlite3_get_autocommit(_connection.get()) == 0) {
            Run("ROLLBACK");
        }
        throw;
    }
    if (!_hasReserve && !_reserve.empty()) {
        KeepReserve();
    }
}

// `work` may run twice, so whatever it changes outside the database must bear repeating. A second
// failure reaches the caller.
void Database::TransactFreeing(const std::function<void()>& work) {
    try {
        Transact(work);
    } catch (const DiskFullError&) {
        if (!_hasReserve) {
            throw;
        }
        ::unlink(_reserve.c_str());
        _hasReserve = false;
        Transact(work);
    }
}

void Database::KeepReserve() {
    const int reserve = ::open(_reserve.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (reserve < 0) {
        return;
    }
    struct stat status{};
    // `posix_fallocate` claims real blocks; a file that was merely lengthened could be sparse and
    // free nothing when removed.
    _hasReserve = ::fstat(reserve, &status) == 0 && S_ISREG(status.st_mode) &&
                  (status.st_size >= ReserveSize || ::posix_fallocate(reserve, 0, ReserveSize) == 0);
    ::close(reserve);
}

int Database::Step(Sql sql, std::span<const Parameter> parameters, const std::function<void(const Row&)>& onRow) {
    // The deleter resets instead of finalizing, so the cached statement can be used again even
    // when binding or stepping throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> running(Prepare(sql), sqlite3_reset);
    sqlite3_stmt* statement = running.get();

    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // A null pointer would be bound as NULL, not as empty text.
            const char* letters = text->empty() ? "" : text->data();
            // With `SQLITE_STATIC` SQLite keeps only the pointer, so the caller's texts must live
            // until the stepping ends.
            Check(sqlite3_bind_text64(statement, ++index, letters, text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
        }
    }

    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        // `onRow` must not run the same statement, which is shared through the cache and still in
        // the middle of its rows.
        onRow(Row(statement));
    }
    Check(status);
    return sqlite3_changes(_connection.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // Looked up by address, not by letters. `Sql` holds compile-time text, whose address lasts;
    // equal texts at two addresses are merely prepared twice.
    auto found = _statements.find(sql.Text());
    if (found == _statements.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.Text(), -1, &statement, nullptr));
        found = _statements.try_emplace(sql.Text(), statement, sqlite3_finalize).first;
    }
    return found->second.get();
}

void Database::Check(int status) const {
    // The low byte is the primary code, so extended forms of a full disk would count as well.
    if ((status & 0xFF) == SQLITE_FULL) {
        throw DiskFullError(std::string("Database: ") + sqlite3_errmsg(_connection.get()));
    }
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw Error(std::string("Database: ") + sqlite3_errmsg(_connection.get()));
    }
}

std::string Database::Row::Text(int column) const {
    // NULL comes back as a null pointer with a length of 0, and so becomes an empty string.
    const auto* letters = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return {letters, letters + sqlite3_column_bytes(_statement, column)};
}

std::int64_t Database::Row::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

}  // namespace hollyfen
