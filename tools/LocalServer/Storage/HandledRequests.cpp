#include "LocalServer/Storage/HandledRequests.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace LocalServer {
namespace {

constexpr double keptSeconds = 24 * 60 * 60;
constexpr int keptPerSender = 1000;

} // namespace

std::string HandledRequests::Sender(const std::string& deviceId, const std::string& userId) {
    return deviceId.empty() ? "user " + userId : "device " + Digest(deviceId);
}

bool HandledRequests::Note(const std::string& sender, const std::string& requestId, double now) {
    // An old note may outlive its time until the sender's next message forgets it.
    database_.Execute("DELETE FROM recent_requests WHERE sender = ? AND id = ? AND handled < ?",
                      {sender, requestId, now - keptSeconds});
    return database_.Execute("INSERT OR IGNORE INTO recent_requests (sender, id, handled) VALUES (?, ?, ?)",
                             {sender, requestId, now}) > 0;
}

void HandledRequests::Forget(const std::string& sender, double now) {
    database_.Execute("DELETE FROM recent_requests WHERE handled < ?", {now - keptSeconds});
    const int excess =
        std::stoi(database_.Find("SELECT count(*) FROM recent_requests WHERE sender = ?", {sender}).value()) -
        keptPerSender;
    if (excess > 0) {
        database_.Execute("DELETE FROM recent_requests WHERE rowid IN "
                          "(SELECT rowid FROM recent_requests WHERE sender = ? ORDER BY rowid LIMIT ?)",
                          {sender, excess});
    }
}

} // namespace LocalServer
