#pragma once

#include "Platform/Core/FileDescriptor.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole-file reading and writing. Failures are thrown as `std::system_error`.
namespace Platform::File {

/// What `ReadStoredFile` throws, whose name says wherever it is logged what went wrong.
class UnreadableStoredFile : public std::system_error {
public:
    UnreadableStoredFile(std::error_code code, std::string message)
        : std::system_error(code), message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// For the app's own resources. What the data folder holds is read with `ReadStoredFile`.
std::string ReadAllBytes(const std::filesystem::path& path);

/// Reads a file of the data folder, where anything may stand in a file's place: a pipe, a device, a folder, or a file
/// far larger than the app ever writes. A link is followed, and only a regular file of at most `maxSize` bytes at its
/// end is read, and nothing waits for a writer; for anything else an `UnreadableStoredFile` says what stood there.
/// Only a missing entry gives `no_such_file_or_directory`: a link to nothing is unreadable, not missing.
std::string ReadStoredFile(const std::filesystem::path& path, std::size_t maxSize);

/// The last `maxSize` bytes, or fewer, of a regular file of the data folder, checked as `ReadStoredFile` checks it.
std::string ReadStoredFileTail(const std::filesystem::path& path, std::size_t maxSize);

/// Opens a file of the data folder in place, to append to or to lock it, and makes it when nothing stands at the path.
/// As `ReadStoredFile` does, it follows a link only to a regular file and refuses all else with an
/// `UnreadableStoredFile`, without opening it. A link to nothing is refused too, and nothing is made where it points.
/// The refusal says that the file cannot be written or locked, as `verb` tells.
FileDescriptor OpenStoredFileInPlace(const std::filesystem::path& path, int flags, std::string_view verb);

/// Replaces the file in one step: a kill, a power cut or a full disk leaves the old content whole.
/// Only the owner may read the new file. A link stays, and what it finally names is replaced in the same way, beside
/// it. Whatever else stood there, a pipe too, is replaced, never written into; a folder there makes it throw. Writes
/// of one file at once, from any number of threads or apps, each leave one whole content, the last to finish; the
/// copies that killed writes left beside the file are cleared away. An error names the path as given.
void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);

/// Removes a file, or a link or pipe in its place, but never a folder, which was not the app's to remove. Of a link
/// only the link goes, and what it names stays. A missing file is no error; others throw
/// `std::system_error`.
void Remove(const std::filesystem::path& path);

/// How many files `WriteAllBytes` has synced to the disk in this process, so that a measurement can tell the frames
/// that waited for the disk.
std::size_t SyncedWriteCount();

/// The files of a folder in name order, without what an interrupted write left behind.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// Like `List`, but with every other kind of entry too, for a reader that should refuse what is no file and say so
/// rather than pass it over in silence.
std::vector<std::filesystem::path> ListEntries(const std::filesystem::path& folder);

} // namespace Platform::File
