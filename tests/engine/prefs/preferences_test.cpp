/*
 * Checks that preferences survive restarts, damaged files, full or read-only disks, a second
 * running copy and sudden kills. The static calls of Preferences act on whichever store is open,
 * Commit stands for the end of a frame, and a restart is a store closed and opened again on the
 * same folder. Failures are provoked through file size limits, through replaced system calls of
 * SQLite, and by killing forked children; the notices logged on the way show what the player would
 * be told.
 */
#include "engine/prefs/preferences.h"

#include "engine/base/log.h"
#include "engine/platform/platform_error.h"
#include "engine/prefs/save_file.h"
#include "support/temporary_folder.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <numeric>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test, public Tracked {
protected:
    PreferencesTest()
    {
        Log::EventWritten().Add(this, [this](const LogEntry& entry) {
            if (entry.severity == Severity::Notice) {
                notices.push_back(entry.text);
            }
        });
    }

    void Restart()
    {
        // The old store must let go of the save before the new one opens it, since a save has one
        // owner at a time.
        store.reset();
        store.emplace(folder.Path() / "data");
    }

    void RunFrames()
    {
        // Enough commits for a write that failed to be tried again.
        for (int frame = 0; frame < 200; ++frame) {
            store->Commit();
        }
    }

    // Destroyed last, after the store has closed its files in it; the notices too outlive the
    // store, whose closing may still log.
    TemporaryFolder folder;
    std::vector<std::string> notices;
    std::optional<Preferences> store;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart)
{
    // Holds a zero byte, quotes and a byte that is not valid UTF-8. The length is given because
    // the zero would end the text early: 6 single bytes and two characters of 3 bytes make 12.
    const std::string odd("a\0'\"\xff 提现", 12);
    Restart();
    Preferences::SetInt("int", -2147483647);
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetText("digits", "12");
    Preferences::SetText("empty", "");
    Preferences::SetText(odd, odd);
    Preferences::SetInt("gone", 1);
    // Puts "gone" into the file first, so that the deletion has to reach the file as well and not
    // just the memory.
    store->Commit();
    Preferences::Delete("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetText("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetText(odd), odd);
    EXPECT_FALSE(Preferences::Has("gone"));
    // A value is read only as the type it was stored with: neither the float 3 nor the text "12"
    // passes for an int, so the fallback comes back.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetText("int", "absent"), "absent");

    Preferences::DeleteAll();
    // Set after DeleteAll without a commit in between, so the order of the two must be kept when
    // they are saved.
    Preferences::SetInt("int", 1);
    Restart();
    EXPECT_EQ(Preferences::All(), (PreferenceMap{{"int", 1}}));
    EXPECT_THAT(notices, ElementsAre());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideUntouched)
{
    Restart();
    // Enough keys for the save to reach past byte 8192, where one of the damages is placed;
    // replace throws if the text is shorter.
    for (int key = 0; key < 2000; ++key) {
        Preferences::SetInt(std::to_string(key), key);
    }
    store.reset();
    const std::string sound = folder.Read("data/save.db");
    // A file that is no database at all, one cut short, and one whose start is sound but which has
    // 600 bad bytes further in, so a look at the header alone would not notice.
    const std::vector<std::string> damages{std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(8192, 600, 600, '\xff')};

    for (const std::string& damage : damages) {
        // Closed before the damage is written, or closing could write over it.
        store.reset();
        folder.Write("data/save.db", damage);
        Restart();
        EXPECT_TRUE(Preferences::All().empty());
        Preferences::SetInt("coins", 5);
        // The second restart finds a sound file, so it must add no notice; the count below relies
        // on that.
        Restart();
        EXPECT_EQ(Preferences::GetInt("coins"), 5);
    }
    ASSERT_EQ(notices.size(), damages.size());
    for (std::size_t index = 0; index < damages.size(); ++index) {
        const std::string name = fmt::format("data/save.db.damaged-{}", index + 1);
        EXPECT_THAT(notices[index], HasSubstr(name));
        // Earlier files set aside stay, so the numbers go up: damaged-1, damaged-2, damaged-3.
        // EXPECT_TRUE keeps their raw bytes out of the failure message.
        EXPECT_TRUE(folder.Read(name) == damages[index]) << name;
    }
}

TEST_F(PreferencesTest, AFullDiskIsToldOnceAndCaughtUpWith)
{
    Restart();
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit becomes 0; the hard one stays, or the process could not raise the limit
    // again.
    const rlimit full{0, usual.rlim_max};
    // Writing past the limit raises this signal, which would end the process; ignored, the write
    // just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("coins", 5);
    RunFrames();
    // Lifted before anything is checked, because the limit holds for every file this process
    // writes to, including its own output.
    setrlimit(RLIMIT_FSIZE, &usual);
    // One notice for 200 failed commits.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Preferences::GetInt("coins"), 5);

    RunFrames();
    // Copies the folder while the store is open, so what is found there was saved without the help
    // of a clean close. The copy is read because the open store holds the original.
    std::filesystem::copy(folder.Path() / "data", folder.Path() / "as if killed");
    EXPECT_EQ(SaveFile(folder.Path() / "as if killed/save.db").ReadAll(), (PreferenceMap{{"coins", 5}}));
}

/// The system's answer to every call of one kind that the database makes, while it lasts.
class RefusedCalls {
public:
    RefusedCalls(std::string_view refused, int error) : calls(refused)
    {
        // Static, because SQLite takes plain function pointers that cannot carry an object; two of
        // these objects at once would share one error.
        failure = error;
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        if (refused == "open") {
            files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&RefuseWritableOpen));
        } else {
            // Which of these SQLite calls depends on how it was built, so all three are replaced.
            for (const char* name : {"write", "pwrite", "pwrite64"}) {
                files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(&RefuseWrite));
            }
        }
    }

    ~RefusedCalls()
    {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        for (const char* name : {"open", "write", "pwrite", "pwrite64"}) {
            // A null pointer puts the system's own call back, also for names that were never
            // replaced.
            files->xSetSystemCall(files, name, nullptr);
        }
    }

    // A copy's destructor would lift the refusal while the original still lasts.
    RefusedCalls(const RefusedCalls&) = delete;
    RefusedCalls& operator=(const RefusedCalls&) = delete;

private:
    static int RefuseWritableOpen(const char* path, int flags, mode_t mode)
    {
        // Reading stays possible, as on a read-only mount. The mask is needed because O_RDONLY is
        // 0 and cannot be tested as a single bit.
        if ((flags & O_ACCMODE) != O_RDONLY) {
            errno = failure;
            return -1;
        }
        return open(path, flags, mode);
    }

    static ssize_t RefuseWrite(int, const void*, size_t, off_t = 0)
    {
        errno = failure;
        return -1;
    }

    static inline int failure = 0;
    std::string_view calls;
};

// A disk that is full, or mounted read-only, as the system reports it to the database.
TEST_F(PreferencesTest, ADiskThatRefusesIsToldOnceAndNothingSavedIsLost)
{
    const struct {
        const char* disk;
        const char* calls;
        int error;
        bool refusesFromTheStart;
    } cases[] = {
        {"full", "write", ENOSPC, false},
        {"full from the start", "write", ENOSPC, true},
        {"read-only", "open", EROFS, true},
    };
    for (const auto& disk : cases) {
        SCOPED_TRACE(disk.disk);
        // A folder for each case, so that no case starts from the coins of the one before.
        TemporaryFolder own;
        const auto restart = [&] {
            store.reset();
            store.emplace(own.Path() / "data");
        };
        notices.clear();
        restart();
        Preferences::SetInt("coins", 40);
        Preferences::SetText("owned", "Sabre");
        RunFrames();

        std::optional<RefusedCalls> refused;
        if (disk.refusesFromTheStart) {
            // The first session is closed while the disk still takes writes, so 40 coins are
            // stored; only then does the next one open against the refusal.
            store.reset();
            refused.emplace(disk.calls, disk.error);
            store.emplace(own.Path() / "data");
        } else {
            refused.emplace(disk.calls, disk.error);
        }
        // What was saved earlier must stay readable although nothing can be written.
        EXPECT_EQ(Preferences::GetInt("coins"), 40);
        Preferences::SetInt("coins", 10);
        Preferences::SetText("owned", "Sabre,Bow");
        RunFrames();
        EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved")));
        // Refused changes live on in memory and are served from there.
        EXPECT_EQ(Preferences::GetInt("coins"), 10);

        // Once the disk takes writes again, the frames that it refused are caught up with.
        refused.reset();
        RunFrames();
        restart();
        EXPECT_EQ(Preferences::GetInt("coins"), 10);
        EXPECT_EQ(Preferences::GetText("owned"), "Sabre,Bow");
        EXPECT_EQ(notices.size(), 1);
    }
}

TEST_F(PreferencesTest, AFolderThatAppearsLateIsUsedUnlessItHoldsUnseenProgress)
{
    const std::filesystem::path data = folder.Path() / "data";
    // A plain file of that name keeps the folder from being created.
    folder.Write("data", "a file is in the way");
    Restart();
    Preferences::SetInt("coins", 5000);
    RunFrames();
    std::filesystem::remove(data);
    // With the file gone, the store can make its folder and save the 5000 coins.
    RunFrames();
    store.reset();

    std::filesystem::rename(data, folder.Path() / "unplugged");
    folder.Write("data", "a file is in the way");
    Restart();
    // This session started without seeing the 5000 coins, so its 0 must not replace them when the
    // real folder comes back.
    Preferences::SetInt("coins", 0);
    std::filesystem::remove(data);
    std::filesystem::rename(folder.Path() / "unplugged", data);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 5000);
    // One from each of the two sessions that started without their folder.
    EXPECT_EQ(notices.size(), 2);
}

TEST_F(PreferencesTest, ASecondCopyRefusesToShareTheSave)
{
    // The first turn creates the save and the second finds it there; the guard must hold in both.
    // firstCopy lets go at the end of each turn, so the Restart after the loop succeeds.
    for (const char* state : {"new", "existing"}) {
        const SaveFile firstCopy(folder.Path() / "data/save.db");
        EXPECT_THROW(Restart(), PlatformError) << state;
    }
    Restart();
    EXPECT_THAT(notices, ElementsAre());
}

// With receipts of some 300 characters, a frame changes about 12 KB.
constexpr int kRelatedKeys = 40;

/// Big enough that one frame's changes span many pages of the file.
std::string Receipt(int frame)
{
    return std::to_string(frame) + std::string(300, '.');
}

/// How many frames the save holds, as the next start reads it, or -1 when one of them is torn.
int FramesStored(const std::filesystem::path& data)
{
    // Not used by name, but it is the store that the static calls below read from.
    const Preferences store(data);
    const int frames = Preferences::GetInt("frame");
    for (int key = 0; key < kRelatedKeys; ++key) {
        // The fallback makes an empty save count as 0 whole frames: with no key stored, both sides
        // are Receipt(0). Once frames is above 0, a missing or older key differs and gives -1.
        if (Preferences::GetText(std::to_string(key), Receipt(0)) != Receipt(frames)) {
            return -1;
        }
    }
    return frames;
}

/// Plays frames that each change all the related keys, until it is killed. Closes `signalPipe` once the first frame
/// is stored, or at once when `signalEarly`.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& data, int signalPipe, bool signalEarly)
{
    // Closed before the store opens, so that the kill can fall while the save is being opened or
    // created.
    if (signalEarly) {
        close(signalPipe);
    }
    Preferences store(data);
    for (bool signalled = signalEarly;; signalled = true) {
        // Goes on from the stored frame, so progress adds up over the children.
        const int frame = Preferences::GetInt("frame") + 1;
        Preferences::SetInt("frame", frame);
        for (int key = 0; key < kRelatedKeys; ++key) {
            Preferences::SetText(std::to_string(key), Receipt(frame));
        }
        // The counter and its 40 receipts go into a single commit, which is what has to be stored
        // whole or not at all.
        store.Commit();
        if (!signalled) {
            close(signalPipe);
        }
    }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesWholeFrames)
{
    // A fixed seed gives the same delays in each run, though the exact moment of a kill still
    // depends on the system.
    std::mt19937 random(1);
    int framesBefore = 0;
    for (int round = 0; round < 60; ++round) {
        const bool whileOpening = round % 3 == 0;
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        // The parent has no store open here: an SQLite connection must not be carried across a
        // fork. FramesStored closes its own before the next round.
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            PlayUntilKilled(folder.Path() / "data", ends[1], whileOpening);
        }
        // As long as the parent kept this end open, the read below would never see the pipe's end.
        close(ends[1]);
        char nothing = 0;
        // Nothing is ever sent. The read returns 0 once the child closes its end, which is the
        // signal, or when the child dies.
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (whileOpening ? 2'000 : 20'000)));
        kill(player, SIGKILL);
        // Makes sure that the child is gone, and its file locks with it, before the save is opened
        // here.
        waitpid(player, nullptr, 0);

        const int frames = FramesStored(folder.Path() / "data");
        // A child that signalled late had already stored a frame, so at least one must have been
        // added; one killed while opening may have added none.
        ASSERT_GE(frames, framesBefore + (whileOpening ? 0 : 1)) << "round " << round << "; a torn frame reads as -1";
        framesBefore = frames;
    }
    EXPECT_THAT(notices, ElementsAre());
}

int writesUntilKill = 0;

/// Stands in for the database's writes to its files, and kills the program just before the one that is due.
template <auto Write, class... Arguments>
ssize_t WriteUnlessDue(Arguments... arguments)
{
    // With a count of 1 the very first write is never made. Counts that start at 0 or below never
    // hit 0 again, so they kill nothing.
    if (--writesUntilKill == 0) {
        kill(getpid(), SIGKILL);
    }
    // The real call is a template argument, which gives each system call a function of its own
    // with a matching signature.
    return Write(arguments...);
}

[[noreturn]] void PlayUntilKilledBeforeWrite(const std::filesystem::path& data, int number)
{
    constexpr unsigned kSecondsToReachIt = 20;  // a child that never gets there fails the round, not the whole run
    // Ends the child with SIGALRM, which the parent tells apart from the expected SIGKILL.
    alarm(kSecondsToReachIt);
    writesUntilKill = number;
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    const std::array<std::pair<const char*, sqlite3_syscall_ptr>, 3> writes{{
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&WriteUnlessDue<&write, int, const void*, size_t>)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&WriteUnlessDue<&pwrite, int, const void*, size_t, off_t>)},
        {"pwrite64",
         reinterpret_cast<sqlite3_syscall_ptr>(&WriteUnlessDue<&pwrite64, int, const void*, size_t, off64_t>)},
    }};
    for (const auto& [name, call] : writes) {
        // Done in the child after the fork, so the parent reads the save with the ordinary calls.
        files->xSetSystemCall(files, name, call);
    }
    // There is no pipe here: closing -1 merely fails.
    PlayUntilKilled(data, -1, true);
}

TEST_F(PreferencesTest, AKillBeforeAnyWriteToTheFilesLeavesWholeFrames)
{
    // Each write that creates the save and stores its first nine frames, then every 97th until the journal has been
    // folded into the file once.
    constexpr int kEveryWriteUpTo = 80;
    constexpr int kLastWrite = 3000;
    constexpr int kStride = 97;
    std::vector<int> writes(kEveryWriteUpTo);
    std::iota(writes.begin(), writes.end(), 1);
    // Goes on with 177, 274 and so on up to 2990.
    for (int number = kEveryWriteUpTo + kStride; number <= kLastWrite; number += kStride) {
        writes.push_back(number);
    }
    int framesBefore = 0;
    for (const int number : writes) {
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            PlayUntilKilledBeforeWrite(folder.Path() / "data", number);
        }
        int status = 0;
        waitpid(player, &status, 0);
        // A child that ended in another way never reached its write, and the round would have
        // tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "before write " << number;

        const int frames = FramesStored(folder.Path() / "data");
        // A kill may come before the child's first frame is stored, so the count may stand still
        // but never fall.
        ASSERT_GE(frames, framesBefore) << "before write " << number << "; a torn frame reads as -1";
        framesBefore = frames;
    }
    EXPECT_GT(framesBefore, 0);
    EXPECT_THAT(notices, ElementsAre());
}

}  // namespace
}  // namespace nightjar
