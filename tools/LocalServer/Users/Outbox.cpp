/*
 * Writes each mail to a numbered file in a private folder and logs where it is. The list of files
 * and the next number mirror the folder: construction fills them from what an earlier run left,
 * and Send then adds at the back and removes from the front. The folder is not read again after
 * that, so files that others put there later are not counted.
 */
#include "LocalServer/Users/Outbox.h"

#include "LocalServer/Storage/PrivateFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace LocalServer {
namespace {

constexpr std::size_t keptMails = 1000;
/// More than the players at one local server ask for at once.
constexpr int namedMailsOfASubjectEachMinute = 20;

/// The number in a mail's name, such as 0042.txt; none for any other file.
std::optional<unsigned long long> NumberOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // The whole stem must be a number: "0042" gives 42, while "42a" stops early and a number that
    // is too large sets the error. A draft left as 0042.txt.new is passed over because of its
    // extension.
    if (file.extension() != ".txt" || stem.empty() || error != std::errc() || end != stem.data() + stem.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

Outbox::Outbox(std::filesystem::path folder, Log log, std::function<double()> clock)
    : folder_(std::move(folder)), log_(std::move(log), std::move(clock), namedMailsOfASubjectEachMinute) {
    TakeUpEarlierMails();
}

void Outbox::Send(const std::string& address, const std::string& subject, const std::string& body) {
    EnsurePrivateFolder(folder_);
    // Four digits are the least, so 7 becomes 0007.txt and 12345 keeps all five. The number is
    // used up even if the write fails, which leaves a gap but never uses a name twice.
    const std::filesystem::path file = folder_ / fmt::format("{:04}.txt", nextNumber_++);
    WritePrivateFile(file, fmt::format("To: {}\nSubject: {}\n\n{}\n", address, subject, body));
    // Reached only when the write succeeded, so the list holds no file that was not written.
    mails_.push_back(file);
    while (mails_.size() > keptMails) {
        RemoveOldest();
    }
    log_.Write(fmt::format("Mails \"{}\" are in {}", subject, folder_.string()),
               fmt::format("The mail \"{}\" is in {}", subject, file.string()));
}

void Outbox::TakeUpEarlierMails() {
    // With an error code, a folder that does not exist yet yields no entries instead of throwing,
    // and numbering starts at 1.
    std::error_code missing;
    std::vector<std::pair<unsigned long long, std::filesystem::path>> numbered;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, missing)) {
        if (const auto number = NumberOf(entry.path())) {
            numbered.emplace_back(*number, entry.path());
        }
    }
    // A folder is listed in no particular order. Sorting by number rather than by name puts
    // 9999.txt before 10000.txt.
    std::ranges::sort(numbered);
    for (auto& [number, file] : numbered) {
        mails_.push_back(std::move(file));
        // The last one wins, which is the highest after the sort: if 0041 and 0042 were left, the
        // next mail is 0043.
        nextNumber_ = number + 1;
    }
    while (mails_.size() > keptMails) {
        RemoveOldest();
    }
}

/// One that somebody has removed already is no fault.
void Outbox::RemoveOldest() {
    // The entry is dropped whether or not the file could be removed, so the loops that call this
    // come to an end.
    std::error_code ignored;
    std::filesystem::remove(mails_.front(), ignored);
    mails_.pop_front();
}

} // namespace LocalServer
