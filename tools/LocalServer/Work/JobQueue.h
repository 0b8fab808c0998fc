#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace LocalServer {

/// A job that says whose it is, so that the workers can be shared fairly. It is handed over as any
/// other job, and the queue finds out.
struct SharedJob {
    /// The work of a connection. For a device that the account knows it is urgent, and takes the turn of the
    /// account, so that the owner waits for one urgent job of each other account at most, however many
    /// connections those have.
    static SharedJob Of(std::function<void()> run, std::uint64_t connection,
                        const std::optional<std::string>& knownAccount = std::nullopt);

    void operator()() const { run(); }

    std::function<void()> run;
    /// Whose turn it takes. Jobs of one owner are done in the order they came.
    std::uint64_t owner = 0;
    /// Goes before those that are not.
    bool isUrgent = false;
};

/// The jobs that wait for a worker. The owners of the jobs take turns, one job a turn, so that one
/// that hands over many holds up nobody else; urgent jobs go before the rest, by turns of their own.
/// A job that says nothing of its owner belongs to everybody together.
class JobQueue {
public:
    void Push(std::function<void()> job);
    /// The next job; there must be one.
    std::function<void()> Pop();
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    class Turns {
    public:
        void Push(std::uint64_t owner, std::function<void()> job);
        std::function<void()> Pop();
        bool empty() const { return order_.empty(); }

    private:
        std::map<std::uint64_t, std::deque<std::function<void()>>> jobs_;
        /// The owners with waiting jobs, in the order of their next turns.
        std::deque<std::uint64_t> order_;
    };

    Turns urgent_;
    Turns others_;
    std::size_t size_ = 0;
};

} // namespace LocalServer
