/*
 * Keeps in the table handled_ids which request ids a sender has had run, and turns a repeat away.
 * Construction first moves the rows of two older tables over, so the calls that follow need to
 * look in one place only. Note checks, numbers, inserts and trims, while HasAny just reads. Times
 * are seconds since the Unix epoch, as the carry-over stamps rows with unixepoch(), so the
 * callers' now has to be on the same scale.
 */
#include "LocalServer/Storage/HandledRequests.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace LocalServer {
namespace {

constexpr double keptSeconds = 24 * 60 * 60;
constexpr int keptPerSender = 1000;

/// The very first version kept ids for everybody at once, with no time: they are kept as handled by
/// everybody, from the upgrade on. The next kept them by user, and the one after by device or user.
constexpr const char* carryOverIdsOfEverybody = R"(
    INSERT OR IGNORE INTO handled_ids (sender, id, handled, number)
    SELECT '', id, unixepoch(), row_number() OVER () FROM handled_requests)";
// Brings each old sender into the form that Sender builds. One that has a prefix stays, a bare
// user id whose user has a device digest becomes that device, and the rest become 'user ' and the
// id. Numbers start at 1 for each sender in the old row order, so that Note can count on from the
// highest.
constexpr const char* carryOverIdsBySender = R"(
    INSERT OR IGNORE INTO handled_ids (sender, id, handled, number)
    SELECT sender, id, handled, row_number() OVER (PARTITION BY sender ORDER BY old) FROM (
        SELECT CASE WHEN recent.sender LIKE 'device %' OR recent.sender LIKE 'user %' THEN recent.sender
                    WHEN users.device_digest IS NOT NULL THEN 'device ' || users.device_digest
                    ELSE 'user ' || recent.sender END AS sender,
               recent.id, recent.handled, recent.rowid AS old
        FROM recent_requests AS recent LEFT JOIN users ON users.id = recent.sender))";

} // namespace

HandledRequests::HandledRequests(Database& database) : database_(database) {
    CarryOver();
}

std::string HandledRequests::Sender(const std::string& deviceId, const std::string& userId) {
    // The prefixes keep a device and a user from ever sharing a sender. The device part must stay
    // the same digest that users.device_digest holds, or carried-over ids would no longer match.
    return deviceId.empty() ? "user " + userId : "device " + Digest(deviceId);
}

bool HandledRequests::Note(const std::string& sender, const std::string& userId, const std::string& requestId,
                           double now) {
    // Expired rows go first, so that the lookup below cannot find an id that is older than a day.
    database_.Execute("DELETE FROM handled_ids WHERE handled < ?", {now - keptSeconds});
    // The empty sender matches the ids that were carried over as handled by everybody.
    if (database_.Find("SELECT 1 FROM handled_ids WHERE id = ? AND sender IN (?, ?, '')",
                       {requestId, sender, Sender("", userId)})) {
        return false;
    }
    const int number = std::stoi(
        database_.Find("SELECT coalesce(max(number), 0) + 1 FROM handled_ids WHERE sender = ?", {sender}).value());
    database_.Execute("INSERT INTO handled_ids VALUES (?, ?, ?, ?)", {sender, requestId, now, number});
    // Number 1001 removes number 1 and leaves 2 to 1001, which is a thousand. Up to number 1000 it
    // removes nothing.
    database_.Execute("DELETE FROM handled_ids WHERE sender = ? AND number <= ?", {sender, number - keptPerSender});
    return true;
}

bool HandledRequests::HasAny(const std::string& sender, double now) {
    // The age is tested here because only Note deletes expired rows, and it may not have run since
    // they expired.
    return database_
        .Find("SELECT 1 FROM handled_ids WHERE sender = ? AND handled >= ? LIMIT 1", {sender, now - keptSeconds})
        .has_value();
}

void HandledRequests::CarryOver() {
    const auto exists = [this](const char* table) {
        return database_.Find("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).has_value();
    };
    // Copying and dropping share one transaction, so that no table is dropped without its ids
    // having been copied. Once dropped, a table is not found at the next start, and its step is
    // skipped.
    Database::Transaction transaction(database_);
    if (exists("handled_requests")) {
        database_.Execute(carryOverIdsOfEverybody);
        database_.Execute("DROP TABLE handled_requests");
    }
    if (exists("recent_requests")) {
        database_.Execute(carryOverIdsBySender);
        database_.Execute("DROP TABLE recent_requests");
    }
    transaction.Commit();
}

} // namespace LocalServer
