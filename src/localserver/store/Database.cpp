#include "localserver/store/Database.h"

#include <sqlite3.h>

#include "core/Errors.h"

namespace hollyfen {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

}  // namespace

Database::Database(const std::filesystem::path& file, Durability durability) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    if (!file.empty()) {
        // The file holds the key that signs sessions.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    RunScript("PRAGMA journal_mode = WAL");
    if (durability == Durability::PowerLoss) {
        RunScript("PRAGMA synchronous = FULL");
    } else {
        RunScript("PRAGMA synchronous = NORMAL");
    }
}

Database::~Database() = default;

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.Text(), nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work) {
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
}

int Database::Step(Sql sql, std::span<const Parameter> parameters, const std::function<void(const Row&)>& onRow) {
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> running(Prepare(sql), sqlite3_reset);
    sqlite3_stmt* statement = running.get();

    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            const char* letters = text->empty() ? "" : text->data();
            Check(sqlite3_bind_text64(statement, ++index, letters, text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
        }
    }

    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        onRow(Row(statement));
    }
    Check(status);
    return sqlite3_changes(_connection.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    auto found = _statements.find(sql.Text());
    if (found == _statements.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.Text(), -1, &statement, nullptr));
        found = _statements.try_emplace(sql.Text(), statement, sqlite3_finalize).first;
    }
    return found->second.get();
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw Error(std::string("Database: ") + sqlite3_errmsg(_connection.get()));
    }
}

std::string Database::Row::Text(int column) const {
    const auto* letters = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return {letters, letters + sqlite3_column_bytes(_statement, column)};
}

std::int64_t Database::Row::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

}  // namespace hollyfen
