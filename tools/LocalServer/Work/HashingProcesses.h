#pragma once

#include "LocalServer/Storage/PasswordHashing.h"

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace LocalServer {

/// A few processes that hash passwords for this one. A hash maps tens of mebibytes and gives them back, and the
/// kernel lets no other thread of the same process change its own mappings meanwhile: the serving thread would wait
/// for the hashers whenever its heap grows. In processes of their own, the hashers share no mappings with it.
///
/// They are forked at once, so they must be made before any other thread is started. Each serves one call at a
/// time; a call waits for one that is free. They end with this, or with this process, however it ends.
class HashingProcesses {
public:
    explicit HashingProcesses(std::size_t count);
    HashingProcesses(const HashingProcesses&) = delete;
    HashingProcesses& operator=(const HashingProcesses&) = delete;
    ~HashingProcesses();

    /// Calls that go to these processes, from any thread, for as long as this lives.
    PasswordHashing hashing();

private:
    std::string Ask(char kind, PasswordCost cost, std::string_view first, std::string_view second);
    /// This end of the socket of one that is free, once there is one.
    int Take();
    void Give(int socket);

    std::vector<pid_t> ids_;
    std::mutex mutex_;
    std::condition_variable freed_;
    /// This end of the sockets of those that serve no call.
    std::vector<int> free_;
};

} // namespace LocalServer
