#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace LocalServer {

/// The server's SQLite file. Statements are literals and values are always bound, never spliced in.
class Database {
public:
    using Value = std::variant<std::string_view, double, int>;
    using Values = std::initializer_list<Value>;
    using Row = std::vector<std::optional<std::string>>;

    /// Rolls back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database_;
    };

    /// Opens the file, creating it and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    /// Returns the number of rows changed.
    int Execute(const char* sql, Values values = {});
    std::vector<Row> Rows(const char* sql, Values values = {});
    /// The first column of every row.
    std::vector<std::string> Column(const char* sql, Values values = {});
    /// The first column of the first row.
    std::optional<std::string> Find(const char* sql, Values values = {});

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const char* sql, Values values);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
};

} // namespace LocalServer
