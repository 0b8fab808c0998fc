#pragma once

#include "LocalServer/Storage/PasswordHashing.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace LocalServer {

/// The password hashing of one request. A hash takes tens of milliseconds, far too long for the
/// thread that serves every connection, so it is never done where the request runs: an answer that is
/// not known yet postpones the request, which is rolled back, and run again from the start once a
/// worker has found the answer. Each answer is worked out once for all the runs of the request.
class PasswordWork {
public:
    /// Thrown for an answer that is not known yet. It is no std::exception, so that nothing on its way
    /// takes it for a failure of the request.
    struct Postponed {
        /// Finds the answer, on any thread, with copies of what it needs.
        std::function<void()> job;
        /// For a device that the account knows, the account: its work goes before that of others.
        std::optional<std::string> knownAccount;
    };

    struct NewPassword {
        std::string text;
        std::string hash;
    };

    explicit PasswordWork(PasswordCost cost,
                          std::shared_ptr<const PasswordHashing> hashing = std::make_shared<const PasswordHashing>())
        : cost_(cost), hashing_(std::move(hashing)) {}

    /// Without a hash, takes as long as with one, and matches nothing. The check for a device that the
    /// account knows goes before the work of others.
    bool Matches(const std::string& password, const std::optional<std::string>& hash,
                 const std::optional<std::string>& knownAccount = std::nullopt) const;
    std::string Hash(const std::string& password) const;
    /// A random password of legible characters, the same for every run of the request.
    NewPassword MakePassword(std::size_t length) const;

private:
    /// Written by a job before it reports, and read on the serving thread only after the report.
    struct Answers {
        std::map<std::pair<std::string, std::optional<std::string>>, bool> matches;
        std::map<std::string, std::string> hashes;
        std::optional<NewPassword> newPassword;
        std::exception_ptr failure;
    };

    /// The job stores what `find` finds, or why it failed, so that the next run rethrows that.
    Postponed Postpone(std::function<void(Answers&)> find,
                       const std::optional<std::string>& knownAccount = std::nullopt) const;
    void RethrowFailure() const;

    PasswordCost cost_;
    std::shared_ptr<const PasswordHashing> hashing_;
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

} // namespace LocalServer
