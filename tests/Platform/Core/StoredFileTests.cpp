#include "Platform/Core/File.h"
#include "Support/Engine/DiskLimits.h"
#include "Support/Engine/FileStandIns.h"
#include "Support/Engine/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

using namespace Platform;
namespace fs = std::filesystem;

struct StoredFiles : testing::Test {
    TemporaryFolder folder;
    fs::path path = folder.path() / "stored.dat";
};

/// What the refusal said, or nothing when the read went through.
std::error_code RefusalOf(const std::function<void()>& read) {
    // Only this one type is caught, so any other exception fails the test instead of passing for a
    // refusal.
    try {
        read();
    } catch (const File::UnreadableStoredFile& refusal) {
        return refusal.code();
    }
    // An empty code equals none of the errors that the tests expect, so a read that wrongly goes
    // through is noticed.
    return {};
}

TEST_F(StoredFiles, AFileIsReadUpToItsLimitAndNotAByteBeyond) {
    File::WriteAllBytes(path, "four");
    // The limit is inclusive: four bytes pass a limit of 4 and are refused at 3, where the tail
    // still gives the last three.
    EXPECT_EQ(File::ReadStoredFile(path, 4), "four");
    EXPECT_EQ(File::ReadStoredFileTail(path, 3), "our");
    EXPECT_EQ(RefusalOf([&] { File::ReadStoredFile(path, 3); }), std::errc::file_too_large);
    EXPECT_EQ(RefusalOf([&] { File::ReadStoredFile(folder.path() / "missing", 3); }),
              std::errc::no_such_file_or_directory);
}

TEST_F(StoredFiles, WhatStandsInAFilesPlaceIsRefusedAtOnceAndLeftAsItIs) {
    for (const auto& standIn : FileStandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(path);
        const auto before = EntryAt(path);
        const auto targetBefore = EntryAt(LinkTargetOf(path));
        EXPECT_EQ(RefusalOf([&] { File::ReadStoredFile(path, 1 << 20); }), standIn.error);
        // A tail is read from a file of any size, so being too large is no reason to refuse it.
        if (standIn.error != std::errc::file_too_large) {
            EXPECT_EQ(RefusalOf([&] { File::ReadStoredFileTail(path, 1 << 20); }), standIn.error);
        }
        // Read once more for the message, since RefusalOf keeps nothing but the code.
        try {
            File::ReadStoredFile(path, 1 << 20);
        } catch (const std::system_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(path.string()));
        }
        EXPECT_EQ(EntryAt(path), before);
        EXPECT_EQ(EntryAt(LinkTargetOf(path)), targetBefore);
    }
}

TEST_F(StoredFiles, ALinkIsReadAndWrittenThroughAndStays) {
    for (const auto& link : FileLinkStandIns()) {
        SCOPED_TRACE(link.name);
        link.Replace(path, "old");
        EXPECT_EQ(File::ReadStoredFile(path, 3), "old");
        EXPECT_EQ(File::ReadStoredFileTail(path, 2), "ld");
        // The limit is held against the file behind the link.
        EXPECT_EQ(RefusalOf([&] { File::ReadStoredFile(path, 2); }), std::errc::file_too_large);

        File::WriteAllBytes(path, "new");
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(BytesBehind(LinkTargetOf(path)), "new");
        EXPECT_EQ(File::ReadStoredFile(path, 3), "new");
        // The copy that makes the write one step lies beside what is written, and is gone.
        EXPECT_THAT(File::ListEntries(folder.path()), testing::ElementsAre(path, LinkTargetFolderOf(path)));
        // A target that is a link itself has the final file beside it, which makes two entries; a
        // temporary copy left behind would make one more.
        EXPECT_EQ(std::distance(fs::directory_iterator(LinkTargetFolderOf(path)), {}),
                  fs::is_symlink(LinkTargetOf(path)) ? 2 : 1);

        File::Remove(path);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_EQ(BytesBehind(LinkTargetOf(path)), "new");
        ClearStandIn(path);
    }
}

TEST_F(StoredFiles, WritingReplacesWhatStandsThereAndWritesIntoNothing) {
    using enum FileStandIn::Writing;
    // Where an older version kept its temporary copy, and where a killed write left one.
    for (const fs::path& leftover :
         {folder.path() / ".stored.dat.tmp", folder.path() / ".stored.dat.0123456789ab.tmp"}) {
        for (const auto& standIn : FileStandIns()) {
            for (const fs::path& place : {path, leftover}) {
                SCOPED_TRACE(standIn.name + " at " + place.filename().string());
                standIn.Replace(place);
                const auto before = EntryAt(place);
                const auto targetBefore = EntryAt(LinkTargetOf(place));
                // Beside the file anything but a folder is cleared away, and a folder is left to its owner.
                const bool isFolder = before.first == fs::file_type::directory;
                const auto writing = place == path ? standIn.writing : replacesIt;

                if (writing == isRefused) {
                    EXPECT_THROW(File::WriteAllBytes(path, "new"), std::system_error);
                    // A refused write must leave the thing in its way untouched.
                    EXPECT_EQ(EntryAt(place), before);
                } else {
                    File::WriteAllBytes(path, "new");
                    EXPECT_EQ(File::ReadStoredFile(path, 3), "new");
                    EXPECT_EQ(fs::is_symlink(path), writing == goesThroughTheLink);
                    // After a write something remains at the leftover's place only if a folder was
                    // put there.
                    EXPECT_EQ(fs::exists(fs::symlink_status(leftover)), place == leftover && isFolder);
                }
                if (writing == goesThroughTheLink) {
                    EXPECT_EQ(BytesBehind(LinkTargetOf(path)), "new");
                } else {
                    // Where the write did not go through the link, the target keeps its bytes,
                    // even though the link to it was replaced or cleared away.
                    EXPECT_EQ(EntryAt(LinkTargetOf(place)), targetBefore);
                }
                ClearStandIn(path);
                ClearStandIn(leftover);
            }
        }
    }
}

TEST_F(StoredFiles, TheCopyOfAWriteUnderWayIsLeftToIt) {
    const fs::path underWay = folder.path() / ".stored.dat.0123456789ab.tmp";
    File::WriteAllBytes(underWay, "half");
    const int copy = ::open(underWay.c_str(), O_RDWR | O_CLOEXEC);
    // The zeros in the other fields make the lock cover the whole file. It is a lock of the open
    // file description, which conflicts even with other descriptors of this same process; an
    // ordinary record lock would not, and the write below could not notice it.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(::fcntl(copy, F_OFD_SETLK, &whole), 0);

    File::WriteAllBytes(path, "new");
    EXPECT_EQ(BytesBehind(underWay), "half");
    ::close(copy);
    // Closing the descriptor gave up the lock, so this write takes the copy for abandoned and
    // clears it away.
    File::WriteAllBytes(path, "newer");
    EXPECT_FALSE(fs::exists(underWay));
}

TEST_F(StoredFiles, WritesOfOneFileThroughTwoFoldersAtOnceEachLeaveItWhole) {
    const fs::path shared = folder.path() / "elsewhere" / "stored.dat";
    fs::create_directories(shared.parent_path());
    File::WriteAllBytes(shared, "first");
    std::vector<fs::path> links;
    for (const std::string name : {"one", "two"}) {
        fs::create_directory(folder.path() / name);
        links.push_back(folder.path() / name / "stored.dat");
        // Both links lead to one file, so the two writers make their temporary copies in the same
        // folder.
        fs::create_symlink(shared, links.back());
    }
    // Each writer writes its own letter, more of it each time, so that a read tells bytes that mixed.
    constexpr int writes = 300;
    std::atomic<int> failures = 0;
    // One for each writer. The reading below goes on until both have counted themselves out.
    std::atomic<int> running = 2;
    std::vector<std::jthread> writers;
    for (std::size_t writer = 0; writer < links.size(); ++writer) {
        // The index is copied because the loop changes it while the thread runs; the rest outlives
        // the threads.
        writers.emplace_back([&, writer] {
            for (int write = 0; write < writes; ++write) {
                try {
                    File::WriteAllBytes(links[writer], std::string(100 + write, static_cast<char>('a' + writer)));
                } catch (const std::system_error&) {
                    // Counted and not thrown on, since an exception that leaves a thread ends the
                    // whole process.
                    ++failures;
                }
            }
            --running;
        });
    }
    std::set<std::string> mixed;
    while (running > 0) {
        const std::string bytes = File::ReadStoredFile(links.front(), 1 << 10);
        // A whole write is 100 to 399 bytes of a single letter, so a shorter read or one with two
        // letters caught a write halfway. Until the first write lands, the old "first" is right
        // too.
        if (bytes != "first" && (bytes.size() < 100 || bytes.find_first_not_of(bytes.front()) != std::string::npos)) {
            mixed.insert(bytes);
        }
    }
    // Destroying the threads joins them, so both are gone before the results are judged.
    writers.clear();

    EXPECT_EQ(failures, 0);
    EXPECT_THAT(mixed, testing::IsEmpty());
    for (const auto& link : links) {
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(shared.parent_path()), {}), 1);
}

TEST_F(StoredFiles, AWriteThatIsRefusedNamesTheFileAndNotItsCopy) {
    LinkTo(path, [](const fs::path& target) { File::WriteAllBytes(target, "old"); });
    // The target's folder is closed and not the link's, because the temporary copy is made beside
    // the target.
    const ReadOnlyFolder readOnly(LinkTargetFolderOf(path));
    try {
        File::WriteAllBytes(path, "new");
        ADD_FAILURE() << "The write went through";
    } catch (const std::system_error& refusal) {
        EXPECT_EQ(refusal.code(), std::errc::permission_denied);
        // The message names the path that the caller gave, which is the link, and neither its
        // target nor the copy.
        EXPECT_THAT(refusal.what(), testing::StartsWith("Cannot write " + path.string() + ": "));
        EXPECT_THAT(refusal.what(), testing::Not(testing::HasSubstr(".tmp")));
    }
}

TEST_F(StoredFiles, RemovingTakesAnythingButAFolderAndOfALinkOnlyTheLink) {
    for (const auto& standIn : FileStandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(path);
        const auto target = EntryAt(LinkTargetOf(path));
        // The status is taken without following links, so a link to a folder counts as a link and
        // can be removed.
        const bool isFolder = fs::is_directory(fs::symlink_status(path));
        if (isFolder) {
            EXPECT_THROW(File::Remove(path), std::system_error);
        } else {
            File::Remove(path);
        }
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), isFolder);
        EXPECT_EQ(EntryAt(LinkTargetOf(path)), target);
    }
    // Removing what is not there is no error.
    EXPECT_NO_THROW(File::Remove(folder.path() / "missing"));
}

TEST_F(StoredFiles, AListingOfEntriesShowsWhatIsNoFileForItsReaderToRefuse) {
    File::WriteAllBytes(path, "");
    FileStandIns().front().Replace(folder.path() / "pipe.dat");
    // This name has the form of a write's temporary copy, and the listing of entries leaves it
    // out. The plain listing also drops pipe.dat, since that is no file.
    FileStandIns().front().Replace(folder.path() / ".pipe.dat.tmp");
    EXPECT_THAT(File::ListEntries(folder.path()), testing::ElementsAre(folder.path() / "pipe.dat", path));
    EXPECT_THAT(File::List(folder.path()), testing::ElementsAre(path));
}

} // namespace
