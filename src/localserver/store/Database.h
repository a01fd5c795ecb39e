#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Errors.h"
#include "core/time/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hollyfen {

/// The disk has no room for a change.
class DiskFullError : public Error {
public:
    using Error::Error;
};

/// The server's SQLite file. A statement can only be a literal, and values reach it only as parameters.
/// Dates are stored as Unix seconds, and enumerations as their numbers.
class Database {
public:
    /// What a commit has survived by the time it returns.
    enum class Durability {
        /// The end of the process. It never waits for the disk, so it may run between two frames of the game.
        Process,
        PowerLoss,
    };

    /// The text of a statement, known when the server is compiled.
    class Sql {
    public:
        consteval Sql(const char* text) : _text(text) {}  // NOLINT(google-explicit-constructor)
        const char* Text() const { return _text; }

    private:
        const char* _text;
    };

    /// Without a file, the data lives in memory. A missing file is made, readable by its owner alone. An existing one
    /// must be a database that holds `ownTable`, or none yet, and is refused untouched otherwise, as is a link.
    Database(const std::filesystem::path& file, Durability durability, std::string_view ownTable = {});
    ~Database();

    /// Runs several statements that take no parameters.
    void RunScript(Sql script);

    /// Returns the number of rows that were changed.
    template <class... Args>
    int Run(Sql sql, const Args&... args) {
        const std::initializer_list<Parameter> parameters{ParameterOf(args)...};
        return Step(sql, parameters, [](const Row&) {});
    }

    /// The rows of a query, each as a `Result` made of its columns in order.
    template <class Result, class... Columns, class... Args>
    std::vector<Result> Select(Sql sql, const Args&... args) {
        std::vector<Result> results;
        const std::initializer_list<Parameter> parameters{ParameterOf(args)...};
        Step(sql, parameters, [&results](const Row& row) {
            int column = 0;
            if constexpr (sizeof...(Columns) == 0) {
                results.push_back(row.Get<Result>(column));
            } else {
                results.push_back(Result{row.Get<Columns>(column++)...});
            }
        });
        return results;
    }

    template <class Result, class... Columns, class... Args>
    std::optional<Result> SelectOne(Sql sql, const Args&... args) {
        auto results = Select<Result, Columns...>(sql, args...);
        return results.empty() ? std::nullopt : std::optional(std::move(results.front()));
    }

    /// All of the work or, when it throws, none of it.
    void Transact(const std::function<void()>& work);
    /// The same, for work that makes room, such as deletes: on a full disk it gives up the room that the file keeps in
    /// reserve, and tries once more.
    void TransactFreeing(const std::function<void()>& work);

private:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    template <class T>
    static Parameter ParameterOf(const T& value) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string_view(value);
        } else if constexpr (std::same_as<T, DateTime>) {
            return value.ToUnixSeconds();
        } else {
            return static_cast<std::int64_t>(value);
        }
    }

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : _statement(statement) {}

        template <class T>
        T Get(int column) const {
            if constexpr (std::same_as<T, std::string>) {
                return Text(column);
            } else if constexpr (std::same_as<T, DateTime>) {
                return DateTime::FromUnixSeconds(Integer(column));
            } else {
                return static_cast<T>(Integer(column));
            }
        }

    private:
        std::string Text(int column) const;
        std::int64_t Integer(int column) const;

        sqlite3_stmt* _statement;
    };

    /// Makes a missing file, and refuses an existing one that is not a database of this kind.
    static void Prepare(const std::filesystem::path& file);
    void RequireOwnTable(const std::filesystem::path& file, std::string_view table);
    int Step(Sql sql, std::span<const Parameter> parameters, const std::function<void(const Row&)>& onRow);
    sqlite3_stmt* Prepare(Sql sql);
    void Check(int status) const;

    /// Made again after every change while it is missing, which does nothing on a full disk.
    void KeepReserve();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    /// A file beside the database that is given up when a delete needs room.
    std::filesystem::path _reserve;
    bool _hasReserve = false;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
};

}  // namespace hollyfen
