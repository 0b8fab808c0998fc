/*
 * Answers password questions from a store that all runs of a request share, and throws a Postponed
 * when the answer is not there yet. The three public methods take the same path: rethrow an
 * earlier failure, return a stored answer, or throw a job that will store it. The next run has to
 * ask through the same answers, or it would be postponed again.
 */
#include "LocalServer/Storage/PasswordWork.h"

namespace LocalServer {

bool PasswordWork::Matches(const std::string& password, const std::optional<std::string>& hash,
                           const std::optional<std::string>& knownAccount) const {
    RethrowFailure();
    // The hash is part of the key, so that an answer for an old hash is not used if the account's
    // hash has changed between two runs.
    auto key = std::pair(password, hash);
    if (const auto found = answers_->matches.find(key); found != answers_->matches.end()) {
        return found->second;
    }
    throw Postpone(
        [key = std::move(key), cost = cost_, hashing = hashing_](Answers& answers) {
            answers.matches[key] =
                key.second ? hashing->matches(key.first, *key.second) : hashing->matchesNothing(key.first, cost);
        },
        knownAccount);
}

std::string PasswordWork::Hash(const std::string& password) const {
    RethrowFailure();
    if (const auto found = answers_->hashes.find(password); found != answers_->hashes.end()) {
        return found->second;
    }
    throw Postpone([password, cost = cost_, hashing = hashing_](Answers& answers) {
        answers.hashes[password] = hashing->hash(password, cost);
    });
}

PasswordWork::NewPassword PasswordWork::MakePassword(std::size_t length) const {
    RethrowFailure();
    if (answers_->newPassword) {
        return *answers_->newPassword;
    }
    // Text and hash are stored as a pair, since a text drawn anew in the next run would not fit
    // the hash.
    throw Postpone([length, cost = cost_, hashing = hashing_](Answers& answers) {
        std::string text = RandomText(length, legibleCharacters);
        std::string hash = hashing->hash(text, cost);
        answers.newPassword = {std::move(text), std::move(hash)};
    });
}

PasswordWork::Postponed PasswordWork::Postpone(std::function<void(Answers&)> find,
                                               const std::optional<std::string>& knownAccount) const {
    // The job shares ownership of the answers, so they stay alive even if the request is gone
    // before a worker is done.
    return {[answers = answers_, find = std::move(find)] {
                try {
                    find(*answers);
                } catch (...) {
                    // Kept instead of leaving the worker's thread. It is not cleared, so every
                    // later call for this request rethrows it.
                    answers->failure = std::current_exception();
                }
            },
            knownAccount};
}

void PasswordWork::RethrowFailure() const {
    if (answers_->failure) {
        std::rethrow_exception(answers_->failure);
    }
}

} // namespace LocalServer
