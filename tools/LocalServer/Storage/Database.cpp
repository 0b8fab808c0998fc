/*
 * Opens the SQLite file, lays out its tables and runs the server's statements. Execute, Column and
 * Find all go through Rows, which has Prepare fetch and bind a statement, steps it to its end and
 * resets it for the next use. Prepared statements are kept by their text for as long as the
 * database is open. Check turns a failed call into an exception, and a Transaction that is left by
 * one rolls back what was written since it began.
 */
#include "LocalServer/Storage/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace LocalServer {
namespace {

// With a write-ahead log a commit has reached the operating system when it returns, so killing
// the process loses nothing. A player without a name is shown by their id, hence its form. The ids
// of handled requests were kept in other tables before; HandledRequests carries them over, and
// VerificationCodes the codes of the table that it kept before.
constexpr const char* schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;

    BEGIN;
    CREATE TABLE IF NOT EXISTS users (
        number INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT UNIQUE GENERATED ALWAYS AS ('Painter' || (1000 + number)) STORED,
        device_digest TEXT UNIQUE, email TEXT UNIQUE, password_hash TEXT, username TEXT, language TEXT);
    CREATE TABLE IF NOT EXISTS tokens (
        digest TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS mailed_codes (
        number INTEGER PRIMARY KEY, email TEXT NOT NULL, purpose INTEGER NOT NULL, digest TEXT NOT NULL,
        mailed REAL NOT NULL, expires REAL NOT NULL, asker TEXT);
    CREATE INDEX IF NOT EXISTS mailed_codes_by_address ON mailed_codes (email, purpose);
    CREATE INDEX IF NOT EXISTS mailed_codes_by_expiry ON mailed_codes (expires);
    CREATE TABLE IF NOT EXISTS code_guesses (
        code INTEGER REFERENCES mailed_codes (number) ON DELETE CASCADE, device TEXT, wrong INTEGER NOT NULL,
        PRIMARY KEY (code, device));
    CREATE TABLE IF NOT EXISTS others_wrong_guesses (email TEXT NOT NULL, guessed REAL NOT NULL);
    CREATE INDEX IF NOT EXISTS others_wrong_guesses_by_address ON others_wrong_guesses (email, guessed);
    CREATE TABLE IF NOT EXISTS achievements (
        user_id TEXT REFERENCES users (id) ON DELETE CASCADE, id TEXT, PRIMARY KEY (user_id, id));
    CREATE TABLE IF NOT EXISTS progress (
        user_id TEXT REFERENCES users (id) ON DELETE CASCADE, ledger TEXT, totals TEXT NOT NULL,
        PRIMARY KEY (user_id, ledger));
    CREATE TABLE IF NOT EXISTS counted_games (
        user_id TEXT REFERENCES users (id) ON DELETE CASCADE, ledger TEXT, game_id TEXT,
        PRIMARY KEY (user_id, ledger, game_id));
    CREATE TABLE IF NOT EXISTS local_games (
        user_id TEXT REFERENCES users (id) ON DELETE CASCADE, game_id TEXT, data TEXT NOT NULL,
        PRIMARY KEY (user_id, game_id));
    CREATE TABLE IF NOT EXISTS games (
        id TEXT PRIMARY KEY, has_free_seat INTEGER NOT NULL, private_code TEXT UNIQUE, record TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS active_games (
        user_id TEXT REFERENCES users (id), game_id TEXT REFERENCES games (id), PRIMARY KEY (user_id, game_id));
    CREATE TABLE IF NOT EXISTS handled_ids (
        sender TEXT NOT NULL, id TEXT NOT NULL, handled REAL NOT NULL, number INTEGER NOT NULL,
        PRIMARY KEY (sender, id));
    CREATE INDEX IF NOT EXISTS handled_ids_by_number ON handled_ids (sender, number);
    CREATE INDEX IF NOT EXISTS handled_ids_by_age ON handled_ids (handled);
    CREATE TABLE IF NOT EXISTS known_devices (
        user_id TEXT REFERENCES users (id) ON DELETE CASCADE, device TEXT, seen REAL NOT NULL,
        PRIMARY KEY (user_id, device));
    COMMIT;
)";

// Binds one value of the variant, with one overload for each type it can hold. The index counts
// from 1, as SQLite's parameters do.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::string_view text) const {
        // An empty string_view may have a null pointer, which SQLite would bind as NULL instead of
        // as text. SQLITE_TRANSIENT makes SQLite copy the text, since the cached statement keeps
        // its bindings after the caller's string is gone.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(int number) const { return sqlite3_bind_int(statement, index, number); }
};

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        auto& cell = row.emplace_back();
        // Numbers come as text too, 12 as "12". SQL NULL gives a null pointer and leaves the cell
        // without a value. The size is asked for after the text, because the conversion settles
        // it, and the bytes are copied because the next step invalidates them.
        if (const auto* text = sqlite3_column_text(statement, column)) {
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            cell.emplace(reinterpret_cast<const char*>(text), size);
        }
    }
    return row;
}

} // namespace

Database::Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock now, so a wait for another writer happens here and not
    // halfway through the work. SQLite does not nest transactions: a second one begun inside the
    // first throws.
    database_.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit, or
    // when SQLite has already rolled back by itself after an error.
    if (sqlite3_get_autocommit(connection) == 0) {
        // Called directly and with its result ignored, because Execute may throw, which a
        // destructor must not do while another exception is under way.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    database_.Execute("COMMIT");
}

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. They are declared after the
    // connection in the class, hence finalized before it.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed and Check can read its message.
    connection_.reset(connection);
    Check(result);
    // Runs at every opening. IF NOT EXISTS skips a table that is there, so a column added to the
    // schema does not reach an older file.
    Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

int Database::Execute(const char* sql, Values values) {
    Rows(sql, values);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, without those that a cascade
    // removed. After another kind of statement, such as BEGIN, the number is left from an earlier
    // one.
    return sqlite3_changes(connection_.get());
}

std::vector<Database::Row> Database::Rows(const char* sql, Values values) {
    sqlite3_stmt* statement = Prepare(sql, values);
    std::vector<Row> rows;
    // The loop ends on completion and on failure alike; the reset tells them apart. All rows are
    // copied out before returning, so a caller may run the same SQL again while it goes through
    // them.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement));
    }
    Check(sqlite3_reset(statement)); // Reports the failure of the last step.
    return rows;
}

std::vector<std::string> Database::Column(const char* sql, Values values) {
    std::vector<std::string> column;
    for (Row& row : Rows(sql, values)) {
        // Throws on NULL, so the query must select a first column that always has a value.
        column.push_back(std::move(row.at(0)).value());
    }
    return column;
}

std::optional<std::string> Database::Find(const char* sql, Values values) {
    std::vector<Row> rows = Rows(sql, values);
    // No row and a NULL in the first column give the same empty result.
    return rows.empty() ? std::nullopt : std::move(rows.front().at(0));
}

sqlite3_stmt* Database::Prepare(const char* sql, Values values) {
    // Looks up by the text, not the pointer. Each new text stays in the map, which remains small
    // as long as the statements are literals.
    auto cached = statements_.find(sql);
    if (cached == statements_.end()) {
        sqlite3_stmt* prepared = nullptr;
        // A failure throws before anything is cached. Only the first statement of the text is
        // compiled, so one call cannot run several.
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
        cached = statements_.emplace(sql, prepared).first;
    }
    sqlite3_stmt* statement = cached->second.get();
    int index = 0;
    for (const Value& value : values) {
        // A reset does not clear bindings: a parameter for which no value is passed would keep the
        // one from the call before.
        Check(std::visit(Binder{statement, ++index}, value));
    }
    return statement;
}

void Database::Check(int result) const {
    // Fits calls that answer SQLITE_OK, not a step, whose row and done codes differ from it. The
    // message is that of the connection's latest call, so the check must follow at once.
    if (result != SQLITE_OK) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
    }
}

} // namespace LocalServer
