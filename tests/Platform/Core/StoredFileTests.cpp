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
    }
}

TEST_F(StoredFiles, WritingReplacesWhatStandsThereAndWritesIntoNothing) {
    const fs::path leftover = folder.path() / ".stored.dat.tmp";
    for (const auto& standIn : FileStandIns()) {
        for (const fs::path& place : {path, leftover}) {
            SCOPED_TRACE(standIn.name + " at " + place.filename().string());
            standIn.Replace(place);
            const fs::path target = place.string() + std::string(linkTargetSuffix);

            if (standIn.error == std::errc::is_a_directory) {
                EXPECT_THROW(File::WriteAllBytes(path, "new"), std::system_error);
                EXPECT_TRUE(fs::is_directory(place));
            } else {
                File::WriteAllBytes(path, "new");
                EXPECT_EQ(File::ReadStoredFile(path, 3), "new");
            }
            if (fs::exists(target)) {
                EXPECT_EQ(File::ReadStoredFile(target, 100), "somebody else's");
            }
            fs::remove_all(path);
            fs::remove_all(leftover);
            fs::remove_all(target);
        }
    }
}

TEST_F(StoredFiles, RemovingTakesAnythingButAFolder) {
    for (const auto& standIn : FileStandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(path);
        const bool isFolder = standIn.error == std::errc::is_a_directory;
        if (isFolder) {
            EXPECT_THROW(File::Remove(path), std::system_error);
        } else {
            File::Remove(path);
        }
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), isFolder);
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
