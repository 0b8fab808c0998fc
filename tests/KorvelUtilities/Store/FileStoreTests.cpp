/*
 * Saves and loads small stores in a data folder and checks when their file is created, replaced,
 * deleted or left alone, and what is said about it on stderr. SaveToken and LoadToken each build a
 * new ServerStore, so a token passes from one to the other through the file and the key storage,
 * not through memory. Two kinds of failure are kept apart: a file that cannot be read now stays as
 * it is, while one whose content makes no sense is given up.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/Engine/DiskLimits.h"
#include "Support/Engine/FileStandIns.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace KorvelUtilities::Store {
namespace {

namespace File = Base::File;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Keeps a list of names, and has nothing to start with.
class NameStore : public FileStore<std::vector<std::string>> {
public:
    explicit NameStore(std::filesystem::path path)
        : FileStore(std::move(path), /*maxSize=*/1 << 10, std::make_shared<Serializer>("Names")) {}

private:
    // With no fresh data to write, loading a missing file creates nothing.
    std::optional<std::vector<std::string>> InitializeData() const override { return std::nullopt; }
    void HandleDataDeserializationFailedDuringLoad() override { Delete(); }
};

struct Stores : testing::Test {
    // The engine is a member and so is constructed before this body runs, even though it is
    // declared further down.
    Stores() { Logging::CrashReportingLogger::Initialize(); }

    void SaveToken(const std::string& token) {
        Server::ServerStore store(path, test.keyStorage);
        // Loading comes first, so a file that cannot be read now is met before Save could
        // overwrite it.
        store.Load();
        store.SetLoginToken(token);
        store.Save();
    }

    std::optional<std::string> LoadToken() {
        Server::ServerStore store(path, test.keyStorage);
        store.Load();
        return store.loginToken();
    }

    TestEngine test;
    // Must stay below the engine, whose data folder its initialiser uses.
    std::filesystem::path path = test.dataFolder() / "store.dat";
};

TEST_F(Stores, AMissingFileIsCreatedUnlessFreshDataIsNothing) {
    NameStore(path).Load();
    EXPECT_FALSE(exists(path));
    // Unlike the NameStore, a ServerStore has fresh data even with nobody signed in, so this load
    // writes the file.
    EXPECT_EQ(LoadToken(), std::nullopt);
    EXPECT_TRUE(exists(path));
}

TEST_F(Stores, AFullDiskOrAKillLeavesTheOldFileWhole) {
    SaveToken("old");
    const auto saveWithoutRoom = [&](sighandler_t onOverflow) {
        const FileSizeLimit limit(onOverflow);
        SaveToken("new");
    };

    // With the signal ignored, the write beyond the limit fails and the error reaches the caller
    // as an exception.
    EXPECT_THROW(saveWithoutRoom(SIG_IGN), std::system_error);
    EXPECT_EQ(LoadToken(), "old");

    // EXPECT_EXIT runs the save in a child process, so the kill spares the test itself. SIGKILL
    // cannot be caught, which leaves the child no chance to tidy up in the middle of its write.
    EXPECT_EXIT(saveWithoutRoom([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(LoadToken(), "old");
    // No partly written file may remain beside the store's own.
    EXPECT_THAT(File::List(test.dataFolder()), ElementsAre(path));
}

TEST_F(Stores, AFileThatTheSystemCannotReadIsLoggedAndLeftInPlace) {
    // A directory in the file's place makes reading fail without any damaged content being
    // involved.
    create_directory(path);
    test.ExpectError("store.dat");
    EXPECT_EQ(LoadToken(), std::nullopt);
    EXPECT_TRUE(is_directory(path));
}

TEST_F(Stores, NothingTakesThePlaceOfAFileThatCannotBeReadNowAndItIsSaidAtOnce) {
    test.AllowError("store.dat");
    for (const auto& standIn : FileStandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(path);
        const auto before = EntryAt(path);
        // The target of a link is compared as well, since a write through the link would change
        // the target and leave the link looking the same.
        const auto targetBefore = EntryAt(LinkTargetOf(path));
        testing::internal::CaptureStderr();
        NameStore store(path);
        store.Load();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::ContainsRegex("Cannot read " + path.string() + ".*; it is left as it is\n$"));

        // The store now holds data worth saving, so it is the failed load that has to stop all
        // three calls below from touching the path.
        store.data() = {"Ada"};
        store.Save();
        store.SaveAsync();
        store.Delete();
        EXPECT_EQ(EntryAt(path), before);
        EXPECT_EQ(EntryAt(LinkTargetOf(path)), targetBefore);
        ClearStandIn(path);
    }
}

TEST_F(Stores, ALinkedFileIsReadAndWrittenThroughItsLink) {
    SaveToken("secret");
    const std::string sealed = File::ReadAllBytes(path);
    for (const auto& link : FileLinkStandIns()) {
        SCOPED_TRACE(link.name);
        // Each kind of link starts out with the same sealed bytes behind it.
        link.Replace(path, sealed);
        EXPECT_EQ(LoadToken(), "secret");
        SaveToken("renewed");
        // A save that put a new file in place of the path would turn the link into a plain file.
        EXPECT_TRUE(is_symlink(path));
        EXPECT_EQ(LoadToken(), "renewed");
        SaveToken("secret");
    }
}

TEST_F(Stores, SavingOnAWorkerWritesTheDataAsItWasAndReportsOnTheMainThread) {
    NameStore store(path);
    store.data() = {"Ada"};
    std::optional<std::thread::id> completedOn;
    store.SaveAsync([&] { completedOn = std::this_thread::get_id(); });
    // Changed after the call, so finding "Ada" below shows that SaveAsync took the data as it was
    // when called.
    store.data() = {"Bob"};

    store.Load();
    EXPECT_THAT(store.data().value(), ElementsAre("Ada"));
    // The file is already written, yet the callback waits for the main thread to run a frame.
    EXPECT_FALSE(completedOn);
    test.RunFrame();
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

TEST_F(Stores, APlainTokenFileIsReadAndThenSavedProtected) {
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is loaded.
    std::ofstream(path) << R"({"version":0,"data":{"loginToken":"secret"}})";
    EXPECT_EQ(LoadToken(), "secret");
    SaveToken("secret");
    EXPECT_THAT(File::ReadAllBytes(path), Not(HasSubstr("secret")));
    EXPECT_EQ(LoadToken(), "secret");
}

TEST_F(Stores, AnUnreadableTokenFileIsDeletedAndSignsTheUserOut) {
    SaveToken("secret");
    const auto sealed = File::ReadAllBytes(path);
    auto tampered = sealed;
    // One flipped bit keeps the length intact, so the content itself has to be found wrong.
    tampered.back() ^= 1;

    // After the flipped bit come a cut-off file, an empty one, text that is not JSON, and JSON
    // whose data is absent or null.
    for (const auto& bytes : std::vector<std::string>{tampered, sealed.substr(0, 10), "", "not JSON",
                                                      R"({"version":0})", R"({"version":0,"data":null})"}) {
        // The round before has deleted the file, so it is written anew.
        File::WriteAllBytes(path, bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadToken(), std::nullopt) << bytes;
        // Nothing of what the file held, which may be the token itself.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(".*: Cannot understand " + path.string() + "; what it held is lost\n"));
        EXPECT_FALSE(exists(path)) << bytes;
    }
}

TEST_F(Stores, AnUnreadableTokenFileReachedThroughALinkKeepsItAndTheNextSignInIsSavedThroughIt) {
    SaveToken("secret");
    const std::string damaged = File::ReadAllBytes(path).substr(0, 10);
    for (const auto& link : FileLinkStandIns()) {
        SCOPED_TRACE(link.name);
        link.Replace(path, damaged);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadToken(), std::nullopt);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("what it held is lost"));
        EXPECT_TRUE(is_symlink(path));

        // What it names reads as nobody signed in, with nothing more to say.
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadToken(), std::nullopt);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        SaveToken("renewed");
        EXPECT_TRUE(is_symlink(path));
        // Saving through the link leaves nothing else in the data folder.
        EXPECT_THAT(File::List(test.dataFolder()), ElementsAre(path));
        EXPECT_EQ(LoadToken(), "renewed");
    }
}

TEST_F(Stores, WithoutKeyStorageTheTokenIsLostRatherThanExposed) {
    test.keyStorage.isAvailable = false;
    SaveToken("secret");
    // No file at all is written, rather than one holding the token in plain text.
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(LoadToken(), std::nullopt);
}

TEST_F(Stores, WithoutItsKeyATokenFileIsLeftForTheRunThatHasItsKeyAgain) {
    SaveToken("secret");
    const std::string sealed = File::ReadAllBytes(path);
    test.keyStorage.isAvailable = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadToken(), std::nullopt);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("Cannot read " + path.string() + " without its key; it is left as it is\n"));
    // Signing in again lasts for this run.
    SaveToken("other");
    // The bytes are unchanged although "other" was just saved, so the first token is still there
    // once the key is back.
    EXPECT_EQ(File::ReadAllBytes(path), sealed);

    test.keyStorage.isAvailable = true;
    EXPECT_EQ(LoadToken(), "secret");
}

} // namespace
} // namespace KorvelUtilities::Store
