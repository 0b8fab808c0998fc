/*
 * Checks how the desktop build keeps its device id, keys and crash reports in a data folder,
 * including when the files there are damaged, replaced or linked elsewhere. Each test gets a
 * temporary folder and a Vault, an in-memory keyring that can be told not to answer, which sends
 * keys to a file instead. A DataFolder holds its folder for as long as it lives, so tests must let
 * one go before opening the same path again. Captured standard error shows what the user would be
 * told.
 */
#include "Platform/Core/File.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/CrashReportFile.h"
#include "Platform/Services/DataFolder.h"
#include "Platform/Services/KeyStorage.h"
#include "Platform/Services/Links.h"
#include "Platform/Services/NetworkInterfaces.h"
#include "Support/Engine/FileDamage.h"
#include "Support/Engine/FileStandIns.h"
#include "Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <thread>

using namespace Platform;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

namespace {

// The keyring's contents live here, outside VaultKeyring, because KeyIn makes a new keyring for
// each call and a key must outlast it. With answers false, finding gives nothing and storing
// fails, as if the machine had no keyring.
struct Vault {
    bool answers = true;
    std::map<std::string, std::string> entries;
};

class VaultKeyring final : public IKeyring {
public:
    explicit VaultKeyring(Vault& vault) : vault_(vault) {}

    std::optional<std::string> Find(const std::string& entry) override {
        // Looks before it indexes: operator[] would add an empty entry for a missing name, and a
        // test that expects an untouched vault would fail.
        return vault_.answers && vault_.entries.contains(entry) ? std::optional(vault_.entries[entry]) : std::nullopt;
    }

    bool Store(const std::string& entry, const std::string& secret) override {
        if (vault_.answers) {
            vault_.entries[entry] = secret;
        }
        return vault_.answers;
    }

private:
    Vault& vault_;
};

class DesktopServices : public testing::Test {
protected:
    // Goes through a new KeyStorage each time, as a new start of the app would. An equal key from
    // two calls therefore shows that it was kept in the vault or in the folder.
    auto KeyIn(const fs::path& dataFolder) {
        return KeyStorage(dataFolder, std::make_unique<VaultKeyring>(vault)).LoadOrCreateKey("token", 32);
    }

    std::string Reports() const { return File::ReadAllBytes(folder / CrashReportFile::fileName); }

    static bool IsOwnersAlone(const fs::path& path) {
        // Masks out the owner's bits and requires that nothing is left, so a single right for the
        // group or for others makes this false, and so does a sticky bit.
        return (fs::status(path).permissions() & ~fs::perms::owner_all) == fs::perms::none;
    }

    /// What opening for writing in place finds a regular file. Nothing is made where a link to nothing points.
    static bool OpensAsAFileForWriting(const FileStandIn& standIn) {
        return standIn.error == std::errc::file_too_large;
    }

    // Must be declared before folder, which is initialised from its path.
    TemporaryFolder temporary;
    fs::path folder = temporary.path();
    Vault vault;
};

} // namespace

TEST_F(DesktopServices, ADataFolderIsPrivateServesOneAppAtATimeAndKeepsItsDeviceId) {
    const fs::path path = folder / "new/player";
    // Held in an optional so that the test can choose when to let the folder go. The path's parent
    // does not exist yet either.
    std::optional<DataFolder> first(path);
    const std::string deviceId = first->deviceId();
    EXPECT_TRUE(IsOwnersAlone(path));
    EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another window")));
    EXPECT_NE(DataFolder(folder / "other").deviceId(), deviceId);

    // Without this the folder would still be taken, and the next line would throw instead of
    // reading the stored id.
    first.reset();
    EXPECT_EQ(DataFolder(path).deviceId(), deviceId);

    File::WriteAllBytes(path / "device-id", "");
    // The emptied file gives no id back, so the test asks for one of the usual length and not for
    // the old value.
    EXPECT_EQ(DataFolder(path).deviceId().size(), deviceId.size());
}

TEST_F(DesktopServices, TheDevicesOwnFilesCutShortOrChangedNeverStopTheStart) {
    // Makes KeyIn write token.key; with an answering keyring there would be no such file to
    // damage.
    vault.answers = false;
    {
        // Writes all three files once in sound condition. The block then ends, which frees the
        // folder for the loop below.
        const DataFolder data(folder);
        KeyIn(folder);
        CrashReportFile(folder).Log("an earlier day");
    }
    for (const char* name : {"device-id", "token.key", CrashReportFile::fileName.data()}) {
        const std::string stored = File::ReadAllBytes(folder / name);
        for (const auto& [damage, apply] : FileDamages()) {
            SCOPED_TRACE(std::string(name) + ", " + damage);
            // Damages a copy, so each kind of damage starts from the sound bytes. The file is
            // restored at the end of the round, which keeps the damage to one file at a time.
            std::string damaged = stored;
            apply(damaged);
            File::WriteAllBytes(folder / name, damaged);

            // Declared inside the loop so that it goes at the end of the round and frees the
            // folder for the next one.
            std::optional<DataFolder> data;
            ASSERT_NO_THROW(data.emplace(folder));
            EXPECT_EQ(data->deviceId().size(), 40U);
            EXPECT_TRUE(KeyIn(folder));
            EXPECT_NO_THROW(CrashReportFile(folder).Log("today"));
            File::WriteAllBytes(folder / name, stored);
        }
    }
}

TEST_F(DesktopServices, WhatStandsInPlaceOfTheDevicesOwnFilesIsLeftAsItIsAndNeverStopsTheStart) {
    vault.answers = false;
    const std::string crashReports(CrashReportFile::fileName);
    for (const std::string name : {"device-id", "token.key", crashReports.c_str()}) {
        for (const auto& standIn : FileStandIns()) {
            SCOPED_TRACE(name + " as " + standIn.name);
            const fs::path path = folder / name;
            standIn.Replace(path);
            // Records both the entry itself and whatever it may link to, since a write through a
            // link would change the target and leave the link as it was.
            const auto before = EntryAt(path);
            const auto targetBefore = EntryAt(LinkTargetOf(path));

            testing::internal::CaptureStderr();
            std::optional<DataFolder> data;
            ASSERT_NO_THROW(data.emplace(folder));
            EXPECT_EQ(data->deviceId().size(), 40U);
            const auto key = KeyIn(folder);
            // Stays false unless the report file answers that it is available, so a missing answer
            // counts as not kept.
            bool areReportsKept = false;
            {
                CrashReportFile reports(folder);
                reports.Log("today");
                reports.CheckDependencies([&](const auto& answer) { areReportsKept = answer.isAvailable; });
            }
            const std::string said = testing::internal::GetCapturedStderr();

            if (name == crashReports) {
                // Only a regular file is written to, and one far too large is cut to the limit.
                EXPECT_EQ(areReportsKept, OpensAsAFileForWriting(standIn));
                if (areReportsKept) {
                    // The limit is 1,048,576 bytes. It is checked after the report file has been
                    // closed.
                    EXPECT_LE(fs::file_size(path), std::uintmax_t{1} << 20);
                } else {
                    EXPECT_EQ(EntryAt(path), before);
                    EXPECT_EQ(EntryAt(LinkTargetOf(path)), targetBefore);
                    EXPECT_THAT(said, HasSubstr("Cannot write " + path.string()));
                }
            } else {
                // A secret that exists but cannot be read may be readable again: one serves this run instead.
                EXPECT_EQ(EntryAt(path), before);
                EXPECT_EQ(EntryAt(LinkTargetOf(path)), targetBefore);
                // A device id can be replaced for one run, but an unreadable token.key gives no
                // key at all. When device-id is the broken file, token.key is sound and the key is
                // there.
                EXPECT_EQ(key.has_value(), name != "token.key");
                EXPECT_THAT(said, testing::ContainsRegex("Cannot read " + path.string() + ".*this run only\n"));
            }
            data.reset();
            ClearStandIn(path);
        }
    }
}

TEST_F(DesktopServices, TheDevicesOwnFilesAreReadAndWrittenThroughLinksThatStay) {
    vault.answers = false;
    // The temporary DataFolder ends with this statement, so the calls that follow can open the
    // folder again.
    const std::string deviceId = DataFolder(folder).deviceId();
    const auto key = KeyIn(folder);
    const std::string crashReports(CrashReportFile::fileName);
    CrashReportFile(folder).Log("an earlier day");
    for (const std::string name : {"device-id", "token.key", crashReports.c_str()}) {
        const fs::path path = folder / name;
        const std::string stored = File::ReadAllBytes(path);
        for (const auto& link : FileLinkStandIns()) {
            SCOPED_TRACE(name + " as " + link.name);
            // Puts the sound bytes behind the link, so the id and the key must come out unchanged
            // when read through it.
            link.Replace(path, stored);
            EXPECT_EQ(DataFolder(folder).deviceId(), deviceId);
            EXPECT_EQ(KeyIn(folder), key);
            CrashReportFile(folder).Log("today");
            EXPECT_TRUE(fs::is_symlink(path));
            if (name == crashReports) {
                EXPECT_THAT(BytesBehind(path), AllOf(HasSubstr("an earlier day"), EndsWith("today\n")));
                // The report file holds plain lines and no secret, so the checks below, which
                // spoil and renew a secret, don't apply to it.
                continue;
            }
            EXPECT_EQ(BytesBehind(path), stored);

            // What does not decode is made anew, as without a link, and in the same place.
            File::WriteAllBytes(path, "not a secret");
            testing::internal::CaptureStderr();
            const std::string newId = DataFolder(folder).deviceId();
            const auto newKey = KeyIn(folder);
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                        HasSubstr(path.string() + " held no secret that could be read; it is made anew\n"));
            EXPECT_TRUE(fs::is_symlink(path));
            // Compares only the secret that was spoilt in this round. Reading it a second time
            // shows that the new value was stored and not just handed out once.
            EXPECT_EQ(name == "device-id" ? DataFolder(folder).deviceId() == newId : KeyIn(folder) == newKey, true);
            EXPECT_NE(BytesBehind(path), "not a secret");
            // Writes through the link once more, so that the next kind of link starts from sound
            // bytes; after the last one, a regular file takes its place for the next name.
            File::WriteAllBytes(path, stored);
        }
        ClearStandIn(path);
        File::WriteAllBytes(path, stored);
    }
}

TEST_F(DesktopServices, WhateverStandsAtTheLockOneAppAtATimeHasTheFolderAndItIsSaidOnce) {
    const fs::path lock = folder / ".lock";
    std::vector<FileStandIn> standIns = FileStandIns();
    // A device can be opened for writing without being a regular file, so opening alone must not
    // be enough to accept a lock.
    standIns.push_back({"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }});
    for (const auto& standIn : standIns) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(lock);
        const auto before = EntryAt(lock);
        const auto targetBefore = EntryAt(LinkTargetOf(lock));
        testing::internal::CaptureStderr();
        std::optional<DataFolder> first(folder);
        const std::string said = testing::internal::GetCapturedStderr();
        // The first folder is still held here: whatever stood at the lock before, a second start
        // must be turned away.
        EXPECT_THAT([&] { DataFolder{folder}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another window")));

        if (OpensAsAFileForWriting(standIn)) {
            // An oversized regular file can be locked as it stands, so nothing is moved and
            // nothing is said.
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, testing::MatchesRegex(
                                  ".*: Cannot lock " + lock.string() +
                                  "[,:][^\n]*; it is set aside beside it, and a new one is made in its place\n"));
            // The entry found beside the lock equals the one recorded before, so it was moved
            // whole and not copied through or emptied.
            EXPECT_EQ(EntryAt(lock.string() + ".set-aside"), before);
            // Uses symlink_status, which does not follow links; with status, a link to a regular
            // file would pass as the new lock.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        }
        // Nothing was made where a link led.
        EXPECT_EQ(EntryAt(LinkTargetOf(lock)), targetBefore);

        first.reset();
        // The first start has already put a usable lock in place, so the second has nothing to
        // report.
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(DataFolder{folder});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ClearStandIn(lock);
        fs::remove_all(lock.string() + ".set-aside");
    }
}

TEST_F(DesktopServices, OfCopiesStartedAtOnceOnAFolderWithABrokenLockExactlyOneRuns) {
    for (const auto& standIn : FileStandIns()) {
        SCOPED_TRACE(standIn.name);
        standIn.Replace(folder / ".lock");
        constexpr int copies = 6;
        std::atomic<int> running = 0;
        std::atomic<int> tried = 0;
        // Declared after the two counters, so that the threads are joined before the counters go
        // if an exception leaves the loop early.
        std::vector<std::jthread> starts;
        testing::internal::CaptureStderr();
        for (int copy = 0; copy < copies; ++copy) {
            starts.emplace_back([&] {
                // Outside the try block, so that the copy which got the folder keeps it while it
                // waits below. Inside, it would be let go at once, and a later copy could get the
                // folder too and raise the count to 2.
                std::optional<DataFolder> data;
                try {
                    data.emplace(folder);
                    ++running;
                } catch (const std::runtime_error&) {
                }
                // Each keeps what it has until every copy has tried.
                ++tried;
                while (tried < copies) {
                    std::this_thread::yield();
                }
            });
        }
        // Destroying the threads joins them, so both counters are final and nothing more is
        // written to standard error when the capture ends.
        starts.clear();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(running, 1);
        ClearStandIn(folder / ".lock");
        fs::remove_all(folder.string() + "/.lock.set-aside");
    }
}

TEST_F(DesktopServices, AFileOrASharedFolderIsNoDataFolder) {
    File::WriteAllBytes(folder / "file", "");
    EXPECT_THAT([&] { DataFolder{folder / "file"}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use")));

    // Open to everyone with the sticky bit set, like a system's folder for temporary files. The
    // last check shows that the refused folder's rights were not tightened.
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    EXPECT_THROW(DataFolder{folder}, std::runtime_error);
    EXPECT_FALSE(IsOwnersAlone(folder));
}

TEST_F(DesktopServices, TheDefaultDataFolderFollowsXdg) {
    // Runs in the child process of EXPECT_EXIT, so the changed environment does not reach other
    // tests. The path goes to standard error because that is the stream the macro matches, and
    // _Exit ends the child without running destructors.
    const auto printDefault = [](const char* dataHome) {
        setenv("HOME", "/home/ann", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::cerr << DataFolder::DefaultPath().string();
        std::_Exit(0);
    };
    EXPECT_EXIT(printDefault("/data"), testing::ExitedWithCode(0), "^/data/varnel$");
    // A relative XDG_DATA_HOME is ignored in favour of .local/share under the home folder.
    EXPECT_EXIT(printDefault("relative"), testing::ExitedWithCode(0), "^/home/ann/.local/share/varnel$");
}

TEST_F(DesktopServices, AKeyStaysInTheKeyringWhenOneAnswers) {
    const auto key = KeyIn(folder);
    EXPECT_EQ(key.value().size(), 32u);
    EXPECT_EQ(KeyIn(folder), key);
    // The keyring is shared by both folders, so the entry's name must depend on the folder as well
    // as on "token".
    EXPECT_NE(KeyIn(folder / "other"), key);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(DesktopServices, WithNoKeyringAKeyGoesIntoAPrivateFileForGood) {
    vault.answers = false;
    const auto key = KeyIn(folder);
    ASSERT_TRUE(key);
    EXPECT_TRUE(IsOwnersAlone(folder / "token.key"));
    // Neither place can keep a key here: the keyring is silent and the folder does not exist. The
    // caller gets no key instead of one that would be lost.
    EXPECT_EQ(KeyIn(folder / "missing"), std::nullopt);

    vault.answers = true;
    // The key in the file wins even though the keyring answers again, and it is not copied there.
    // A fresh key from the keyring would no longer match what the old one was used for.
    EXPECT_EQ(KeyIn(folder), key);
    EXPECT_TRUE(vault.entries.empty());
}

TEST_F(DesktopServices, CrashReportsKeepTheNewestLinesWithinTheirLimit) {
    constexpr std::size_t limit = 2000;
    for (int run = 0; run < 3; ++run) {
        CrashReportFile reports(folder, limit);
        // Logs an entry of 4000 bytes, twice the limit, while the main thread logs its own lines.
        // It is declared after reports, so it is joined before the report file is closed, at the
        // end of each run.
        const std::jthread other([&] { reports.Log(std::string(2 * limit, 'x')); });
        for (int line = 0; line < 50; ++line) {
            reports.Log("line " + std::to_string(line));
            // Measured after each line and not just at the end, because the limit must hold while
            // the file is growing. Later runs start with a file that earlier ones have already
            // filled.
            ASSERT_LE(fs::file_size(folder / CrashReportFile::fileName), limit);
        }
    }
    CrashReportFile(folder, limit).Record("GameLost", "no such game");

    EXPECT_THAT(Reports(), AllOf(HasSubstr("line 49\n"), EndsWith("GameLost: no such game\n")));
    EXPECT_TRUE(IsOwnersAlone(folder / CrashReportFile::fileName));
}

TEST_F(DesktopServices, ACrashReportEntryIsOneLineWhateverItQuotes) {
    {
        CrashReportFile reports(folder);
        reports.Log("Received requestId in response: a\n2030-01-01 00:00:00 [FATAL] forged\x1b[2J\r");
        reports.Record("UnexpectedResponseMessageOrder", "b\u202e\nc");
    }
    const std::string stored = Reports();
    // Two entries must give exactly two line ends. A line break taken over from quoted text would
    // make it look as if there were a third entry.
    EXPECT_EQ(std::ranges::count(stored, '\n'), 2);
    // Line breaks and carriage returns turn into spaces, while the escape character and the mark
    // U+202E, which reverses the direction of text, are written out as visible codes.
    EXPECT_THAT(stored, AllOf(HasSubstr("response: a 2030-01-01 00:00:00 [FATAL] forged\\x1b[2J \n"),
                              HasSubstr("b\\u202e c\n")));
}

TEST_F(DesktopServices, CrashReportsSayWhetherTheyCanBeKept) {
    std::vector<bool> answers;
    for (const fs::path& place : {folder, folder / "missing"}) {
        CrashReportFile reports(place);
        reports.CheckDependencies([&](const auto& answer) { answers.push_back(answer.isAvailable); });
        reports.Log("either way, this does not throw");
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(DesktopServices, AnUncaughtExceptionIsRecordedAsFatal) {
    const auto crash = [this] {
        CrashReportFile reports(folder);
        reports.ReportUncaughtExceptionsAsFatal();
        // An exception that leaves a thread's function calls std::terminate, so the join does not
        // return and the process dies there.
        std::thread([] { throw std::logic_error("out of paint"); }).join();
    };
    EXPECT_DEATH(crash(), "");
    // The child process wrote to the same folder on disk, so the parent can read the report after
    // the child's death.
    EXPECT_THAT(Reports(), AllOf(HasSubstr("[FATAL]"), HasSubstr("out of paint")));
}

TEST_F(DesktopServices, AnUnsetLinkOnlyWarns) {
    std::vector<LogKind> logged;
    // Declared after the list that the listener writes to, so the subscription ends before the
    // list is destroyed.
    DisposeBag listening;
    ListenToLog(listening, [&](const LogMessage& message) { logged.push_back(message.kind); });
    OpenLink("");
    EXPECT_THAT(logged, testing::ElementsAre(LogKind::Warning));
}

TEST_F(DesktopServices, LoopbackMakesTheNetworkReachable) {
    EXPECT_TRUE(IsNetworkReachable());
}
