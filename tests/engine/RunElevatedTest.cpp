// The batch-file runner: naming, exact content, starting without waiting, and never starting
// a file that this call did not write.
#include "EngineFixture.h"

#include "install/ElevatedRunner.h"
#include "platform/Platform.h"

#include <cerrno>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The engine only ever opens a batch file for writing; a later open for reading is /bin/sh
// running it. That makes even an empty batch file observably started.
class ReadWatch
{
public:
    // The descriptor is non-blocking, so Drain can read until nothing is queued. IN_CLOSE_NOWRITE
    // reports a close of a file that was opened without write access.
    explicit ReadWatch(const fs::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_NOWRITE);
    }
    ~ReadWatch() { close(m_fd); }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // Names already seen stay in m_read, so a read noticed while waiting for an earlier file still
    // counts here.
    bool WaitForRead(const std::string& name)
    {
        return WaitFor(
            [&]
            {
                Drain();
                return m_read.count(name) != 0;
            });
    }

private:
    void Drain()
    {
        alignas(inotify_event) char buffer[4096];
        // Reading stops once read returns 0 or -1; with IN_NONBLOCK an empty queue gives -1 rather
        // than blocking.
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;)
        {
            for (char* p = buffer; p < buffer + n;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // Only events for entries inside the watched folder carry a name; events on the
                // folder itself have len 0 and are skipped.
                if (event->len > 0)
                    m_read.insert(event->name);
                // Events vary in length: the fixed header plus len bytes of padded name. Stepping
                // by both reaches the next event in the buffer.
                p += sizeof(inotify_event) + event->len;
            }
        }
    }

    int m_fd;
    std::set<std::string> m_read;
};

// Builds the name the runner gives its batch files, for example 2 gives "temp_reedforge_2.bat".
std::string BatchName(int number)
{
    return "temp_reedforge_" + std::to_string(number) + ".bat";
}

} // namespace

using RunElevatedTest = EngineTest;

TEST_F(RunElevatedTest, NumbersBatchFilesFromZeroAndWritesTheCommandBytesUnchanged)
{
    struct Row
    {
        const char* what;
        std::string command;
        std::vector<std::string> markers;
    };
    const Row rows[] = {
        // The shell's $0 is the path it was handed.
        {"one command", "printf %s \"$0\" > '" + (m_records / "path").string() + "'", {"path"}},
        {"line feed inside",
         TouchCommand("line1") + "\n" + TouchCommand("line2"),
         {"line1", "line2"}},
        {"empty", "", {}},
    };

    ReadWatch watch(m_temp);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
    {
        RunElevated(rows[i].command.c_str());
        // The counter rises by one with every call, so after row i it is i + 1, and the three
        // files are numbered 0, 1 and 2.
        EXPECT_EQ(g_batchCounter, i + 1) << rows[i].what;
    }

    EXPECT_EQ(ListFolder(m_temp),
              (std::vector<std::string>{BatchName(0), BatchName(1), BatchName(2)}));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
    {
        SCOPED_TRACE(rows[i].what);
        // The empty row has no marker to wait for. Only this read by the shell shows that its file
        // was started.
        EXPECT_TRUE(watch.WaitForRead(BatchName(i))) << "never started";
        EXPECT_EQ(ReadFile(m_temp / BatchName(i)), rows[i].command);
        for (const std::string& marker : rows[i].markers)
            EXPECT_TRUE(WaitFor([&] { return HasRecord(marker); })) << marker;
    }
    // This is the path the first row's shell received as $0: the folder, one slash, and the batch
    // name.
    const std::string path = m_temp.string() + "/temp_reedforge_0.bat";
    EXPECT_TRUE(WaitFor([&] { return ReadFile(m_records / "path") == path; }))
        << ReadFile(m_records / "path");
}

// The engine writes "/" and a name after the folder, so the folder comes without one closing
// separator; a root is a folder's name only with its separator, and keeps it.
TEST_F(RunElevatedTest, TemporaryFolderLosesOneClosingSeparatorButARootKeepsIt)
{
    const std::string folder = m_temp.string();
    const std::pair<std::string, std::string> rows[] = {
        {folder, folder},
        {folder + "/", folder},
        {folder + "//", folder + "/"},
        {"/", "/"},
    };
    for (const auto& [tmpdir, expected] : rows)
    {
        SetTempFolder(tmpdir);
        // Only one closing slash is dropped: "dir//" becomes "dir/", and "/" stays "/".
        EXPECT_EQ(platform::TempFolder(), expected) << "TMPDIR=" << tmpdir;
    }
}

TEST_F(RunElevatedTest, HandsTheShellThePathWithOneSlashAfterAFolderGivenWithItsOwn)
{
    SetTempFolder(m_temp.string() + "/");
    RunElevated(("printf %s \"$0\" > '" + (m_records / "path").string() + "'").c_str());

    const std::string path = m_temp.string() + "/temp_reedforge_0.bat";
    EXPECT_TRUE(WaitFor([&] { return ReadFile(m_records / "path") == path; }))
        << ReadFile(m_records / "path");
}

TEST_F(RunElevatedTest, RewritesAStaleBatchFileOfTheSameName)
{
    // The stale file is longer than the new command. The byte comparison below would catch any
    // leftover tail, and the "stale-ran" line would run if the old first line survived.
    WriteFile(m_temp / BatchName(0),
              TouchCommand("stale-ran") + "\n" + std::string(4000, '#') + "\n");

    RunElevated(TouchCommand("fresh-ran").c_str());

    EXPECT_EQ(ReadFile(m_temp / BatchName(0)), TouchCommand("fresh-ran"));
    EXPECT_TRUE(WaitFor([&] { return HasRecord("fresh-ran"); }));
    EXPECT_FALSE(HasRecord("stale-ran"));
}

TEST_F(RunElevatedTest, ReturnsWhileTheBatchStillRunsAndLeavesNoChildBehind)
{
    // The sleep makes sure the record cannot exist yet when the call returns, unless the call
    // waited.
    RunElevated(("sleep 1; " + TouchCommand("slept")).c_str());

    EXPECT_FALSE(HasRecord("slept")) << "the call waited for the batch file";
    // Neither the batch process nor an intermediate one is ours to reap.
    errno = 0;
    // With WNOHANG, -1 and ECHILD mean this process has no children at all, running or finished.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_TRUE(WaitFor([&] { return HasRecord("slept"); }));
}

TEST_F(RunElevatedTest, BatchRunsInASessionOfItsOwnWithoutOurStreams)
{
    const std::string rec = "'" + m_records.string() + "'";
    // Field 6 of /proc/<pid>/stat is the session id. The line is written under a dot name and then
    // renamed, so HasRecord("detached") only sees a complete file.
    RunElevated(("s=$(cut -d' ' -f6 /proc/$$/stat); i=$(readlink /proc/$$/fd/0);"
                 " o=$(readlink /proc/$$/fd/1); e=$(readlink /proc/$$/fd/2);"
                 " echo $$ $PPID $s $i $o $e > " +
                 rec + "/.detached; mv " + rec + "/.detached " + rec + "/detached")
                    .c_str());
    ASSERT_TRUE(WaitFor([&] { return HasRecord("detached"); }));

    std::istringstream fields(ReadFile(m_records / "detached"));
    long shell = 0, parent = 0, session = 0;
    std::string in, out, err;
    fields >> shell >> parent >> session >> in >> out >> err;
    EXPECT_EQ(session, shell) << "the batch shell does not lead its own session";
    // A different parent shows that the batch shell is not a direct child of the test process.
    EXPECT_NE(parent, static_cast<long>(getpid()));
    EXPECT_EQ(in, "/dev/null");
    EXPECT_EQ(out, "/dev/null");
    EXPECT_EQ(err, "/dev/null");
}

// An unprivileged caller cannot rewrite a root-owned batch file of the next number. Running
// that old file instead would hand whatever it says administrator rights.
TEST_F(RunElevatedTest, BatchFileItCouldNotRewriteIsNotStarted)
{
    const std::string planted = TouchCommand("planted-ran");
    WriteFile(m_temp / BatchName(0), planted);

    // The child reports the counter after the call: the number was used up even though the file
    // could not be rewritten.
    const std::string outcome = RunInChild(true,
                                           [&]
                                           {
                                               RunElevated(TouchCommand("new-ran").c_str());
                                               return "counter " + std::to_string(g_batchCounter);
                                           });

    EXPECT_EQ(outcome, "counter 1");
    EXPECT_EQ(ReadFile(m_temp / BatchName(0)), planted);
    // Once later batches have run and settled, neither the planted command nor the new one has
    // left a record.
    ASSERT_TRUE(RunLaterBatchAndSettle());
    EXPECT_FALSE(HasRecord("planted-ran"));
    EXPECT_FALSE(HasRecord("new-ran"));
}

// Without a temporary folder nothing may happen at all, and the number is not used up.
class RunElevatedWithoutTemp : public EngineTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RunElevatedWithoutTemp, ThrowsBeforeWritingOrStartingAndKeepsTheNumber)
{
    const fs::path broken = m_root / "not-a-folder";
    // "Missing" leaves the path absent; "RegularFile" makes it exist as a file rather than a
    // folder.
    if (std::string(GetParam()) == "RegularFile")
        WriteFile(broken, "");
    SetTempFolder(broken);

    // The call must fail before touching anything: the counter stays 0 and neither folder gains an
    // entry.
    EXPECT_THROW(RunElevated(TouchCommand("never-ran").c_str()), fs::filesystem_error);
    EXPECT_EQ(g_batchCounter, 0);
    EXPECT_EQ(ListFolder(m_work), std::vector<std::string>{});
    EXPECT_EQ(ListFolder(m_temp), std::vector<std::string>{});

    SetTempFolder(m_temp);
    RunElevated(TouchCommand("next-ran").c_str());
    // The next call after the folder is restored still gets number 0, so the failed call used up
    // nothing.
    EXPECT_EQ(ListFolder(m_temp), std::vector<std::string>{BatchName(0)});
    EXPECT_TRUE(WaitFor([&] { return HasRecord("next-ran"); }));
    EXPECT_FALSE(HasRecord("never-ran"));
}

// The parameter string becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Folder, RunElevatedWithoutTemp,
                         ::testing::Values("Missing", "RegularFile"),
                         [](const auto& info) { return std::string(info.param); });
