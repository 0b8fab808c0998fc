#include "Platform/Core/File.h"
#include "Support/Engine/FileStandIns.h"
#include "Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
namespace fs = std::filesystem;

struct StoredFiles : testing::Test {
    TemporaryFolder folder;
    fs::path path = folder.path() / "stored.dat";
};

/// What the refusal said, or nothing when the read went through.
std::error_code RefusalOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const File::UnreadableStoredFile& refusal) {
        return refusal.code();
    }
    return {};
}

TEST_F(StoredFiles, AFileIsReadUpToItsLimitAndNotAByteBeyond) {
    File::WriteAllBytes(path, "four");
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
        if (standIn.error != std::errc::file_too_large) {
            EXPECT_EQ(RefusalOf([&] { File::ReadStoredFileTail(path, 1 << 20); }), standIn.error);
        }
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
        EXPECT_EQ(RefusalOf([&] { File::ReadStoredFile(path, 2); }), std::errc::file_too_large);

        File::WriteAllBytes(path, "new");
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(BytesBehind(LinkTargetOf(path)), "new");
        EXPECT_EQ(File::ReadStoredFile(path, 3), "new");
        // The copy that makes the write one step lies beside what is written, and is gone.
        EXPECT_THAT(File::ListEntries(folder.path()), testing::ElementsAre(path, LinkTargetFolderOf(path)));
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
    const fs::path leftover = folder.path() / ".stored.dat.tmp";
    for (const auto& standIn : FileStandIns()) {
        for (const fs::path& place : {path, leftover}) {
            SCOPED_TRACE(standIn.name + " at " + place.filename().string());
            standIn.Replace(place);
            const auto before = EntryAt(place);
            const auto targetBefore = EntryAt(LinkTargetOf(place));
            // At the name of the temporary copy anything but a folder is cleared away first.
            const bool isFolder = before.first == fs::file_type::directory;
            const auto writing = place == path ? standIn.writing : isFolder ? isRefused : replacesIt;

            if (writing == isRefused) {
                EXPECT_THROW(File::WriteAllBytes(path, "new"), std::system_error);
                EXPECT_EQ(EntryAt(place), before);
            } else {
                File::WriteAllBytes(path, "new");
                EXPECT_EQ(File::ReadStoredFile(path, 3), "new");
                EXPECT_EQ(fs::is_symlink(path), writing == goesThroughTheLink);
            }
            if (writing == goesThroughTheLink) {
                EXPECT_EQ(BytesBehind(LinkTargetOf(path)), "new");
            } else {
                EXPECT_EQ(EntryAt(LinkTargetOf(place)), targetBefore);
            }
            ClearStandIn(path);
            ClearStandIn(leftover);
        }
    }
}

TEST_F(StoredFiles, RemovingTakesAnythingButAFolderAndOfALinkOnlyTheLink) {
    for (const auto& standIn : FileStandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(path);
        const auto target = EntryAt(LinkTargetOf(path));
        const bool isFolder = fs::is_directory(fs::symlink_status(path));
        if (isFolder) {
            EXPECT_THROW(File::Remove(path), std::system_error);
        } else {
            File::Remove(path);
        }
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), isFolder);
        EXPECT_EQ(EntryAt(LinkTargetOf(path)), target);
    }
    EXPECT_NO_THROW(File::Remove(folder.path() / "missing"));
}

TEST_F(StoredFiles, AListingOfEntriesShowsWhatIsNoFileForItsReaderToRefuse) {
    File::WriteAllBytes(path, "");
    FileStandIns().front().Replace(folder.path() / "pipe.dat");
    FileStandIns().front().Replace(folder.path() / ".pipe.dat.tmp");
    EXPECT_THAT(File::ListEntries(folder.path()), testing::ElementsAre(folder.path() / "pipe.dat", path));
    EXPECT_THAT(File::List(folder.path()), testing::ElementsAre(path));
}

} // namespace
