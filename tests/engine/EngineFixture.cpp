#include "EngineFixture.h"

#include "install/ElevatedRunner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so both iterators compare equal and
    // the result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> ListFolder(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // An error while opening or advancing ends the listing quietly, so a missing folder yields an
    // empty list; sorting lets tests compare it with a fixed vector.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string RunInChild(bool asNobody, const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "pipe failed";
    // Flushing first keeps stdio output still buffered in the parent from being copied into the
    // child, where anything that flushes would write it a second time.
    std::fflush(nullptr);

    const pid_t child = fork();
    if (child < 0)
        return "fork failed";
    if (child == 0)
    {
        close(channel[0]);
        std::string result;
        const uid_t nobody = 65534;
        // Groups, then gid, then uid: once setresuid has given up root, the process could no
        // longer change its groups or gid.
        if (asNobody && (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
                         setresuid(nobody, nobody, nobody) != 0))
        {
            result = "could not drop privileges (the suite runs as root)";
        }
        else
        {
            try
            {
                result = body();
            }
            catch (const std::exception& e)
            {
                result = std::string("threw ") + e.what();
            }
        }
        // A write can be partial, so the loop continues from where it stopped; an error ends it,
        // and the parent then receives a truncated text.
        for (std::size_t done = 0; done < result.size();)
        {
            const ssize_t n = write(channel[1], result.data() + done, result.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // _exit skips atexit handlers and stdio flushing, so the forked copy of the test binary
        // does not run the parent's cleanup.
        _exit(0);
    }

    // With its own write end closed, the parent's read returns 0 once the child's copy is closed
    // at exit.
    close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) != 0;)
    {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        result.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    // The child always ends with _exit(0), so any other status means it was killed or ended inside
    // body; whatever text arrived is kept after the prefix.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child died: " + result;
    return result;
}

namespace
{

std::string FindProgram(const std::string& name, const std::string& searchPath)
{
    std::istringstream dirs(searchPath);
    for (std::string dir; std::getline(dirs, dir, ':');)
    {
        // An empty PATH entry stands for the current folder, as the shell treats it; for example,
        // "::/bin" tries "./tar" before "/bin/tar".
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::string();
}

// Single quotes for the shell; the scratch paths hold none themselves.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

void WriteScript(const fs::path& path, const std::string& body)
{
    WriteFile(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

} // namespace

void EngineTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised suites carry a "/", as in "Rows/InstallFailure.TempFolderMissing", which
    // becomes "Rows_InstallFailure.TempFolderMissing" and stays one folder level deep.
    std::replace(name.begin(), name.end(), '/', '_');

    m_root = fs::path(ENGINE_TEST_SCRATCH) / name;
    m_temp = m_root / "tmp";
    m_work = m_root / "work";
    m_records = m_root / "rec";
    const fs::path bin = m_root / "bin";
    // Clears what a failed earlier run left, since TearDown keeps the tree after a failure.
    fs::remove_all(m_root);
    for (const fs::path& folder : {m_temp, m_work, m_records, bin})
        fs::create_directories(folder);
    // Batch files started by an unprivileged child record here too.
    fs::permissions(m_records, fs::perms::all);

    const char* path = std::getenv("PATH");
    m_savedPath = path ? path : "/usr/bin:/bin";
    const std::string realTar = FindProgram("tar", m_savedPath);
    ASSERT_FALSE(realTar.empty()) << "no tar on PATH";

    // Each call leaves its arguments NUL-separated in a file of its own, renamed into place
    // so that a reader never sees half a record. tar then really unpacks.
    const std::string rec = "rec=" + Quoted(m_records) + "\n";
    // $$ makes each record name unique per call; the done record, holding tar's exit status,
    // appears only after tar has finished unpacking.
    WriteScript(bin / "tar", rec +
                                 "printf '%s\\0' \"$@\" > \"$rec/.tar.$$\"\n"
                                 "mv \"$rec/.tar.$$\" \"$rec/tar.$$\"\n" +
                                 Quoted(realTar) +
                                 " \"$@\"\n"
                                 "echo $? > \"$rec/.tar-done.$$\"\n"
                                 "mv \"$rec/.tar-done.$$\" \"$rec/tar-done.$$\"\n");
    WriteScript(bin / "REG", rec + "printf '%s\\0' \"$@\" > \"$rec/.REG.$$\"\n"
                                   "mv \"$rec/.REG.$$\" \"$rec/REG.$$\"\n");

    setenv("PATH", (bin.string() + ":" + m_savedPath).c_str(), 1);
    setenv("TMPDIR", m_temp.c_str(), 1);
    // The bundle folder is a relative name here, so it lands inside m_work.
    ASSERT_EQ(chdir(m_work.c_str()), 0);

    // A fresh process starts at 0; this lets the whole binary also run as one process.
    g_batchCounter = 0;
}

void EngineTest::TearDown()
{
    // No started tar is still writing into the tree when it is removed; an unfinished one holds
    // this up for at most the default ten seconds.
    WaitForExtractions(0);
    setenv("PATH", m_savedPath.c_str(), 1);
    // Leaves m_work before the tree containing it is removed.
    if (chdir(ENGINE_TEST_SCRATCH) != 0)
        return;
    // Kept after a failure, for a look at what the engine left.
    if (!HasFailure())
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
}

void EngineTest::SetTempFolder(const fs::path& folder)
{
    setenv("TMPDIR", folder.c_str(), 1);
}

std::vector<std::vector<std::string>> EngineTest::Calls(const std::string& program) const
{
    std::vector<std::vector<std::string>> calls;
    for (const std::string& name : ListFolder(m_records))
    {
        // The prefix "tar." matches "tar.123" but neither "tar-done.123" nor the hidden ".tar.123"
        // still being written.
        if (name.rfind(program + ".", 0) != 0)
            continue;
        std::vector<std::string> args;
        std::istringstream record(ReadFile(m_records / name));
        for (std::string arg; std::getline(record, arg, '\0');)
            args.push_back(arg);
        calls.push_back(args);
    }
    return calls;
}

bool EngineTest::WaitForExtractions(std::size_t started) const
{
    return WaitFor(
        [this, started]
        {
            std::size_t count = 0;
            for (const std::string& name : ListFolder(m_records))
            {
                if (name.rfind("tar.", 0) != 0)
                    continue;
                // For "tar.123" this waits for "tar-done.123"; one unfinished extraction makes the
                // whole check false.
                if (!HasRecord("tar-done." + name.substr(4)))
                    return false;
                ++count;
            }
            return count >= started;
        });
}

std::vector<std::string> EngineTest::ExtractionResults() const
{
    std::vector<std::string> results;
    for (const std::string& name : ListFolder(m_records))
        if (name.rfind("tar-done.", 0) == 0)
            results.push_back(ReadFile(m_records / name));
    return results;
}

bool EngineTest::RunLaterBatchAndSettle()
{
    const fs::path later = m_root / "later";
    fs::create_directories(later);
    // A separate folder keeps the later batch file from colliding with files of the same name in
    // m_temp; the 300 ms pause gives starts still in flight time to leave their records.
    SetTempFolder(later);
    RunElevated(TouchCommand("later-batch-ran").c_str());
    const bool ran = WaitFor([this] { return HasRecord("later-batch-ran"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ran;
}

std::string EngineTest::TouchCommand(const std::string& name) const
{
    return "touch " + Quoted(m_records / name);
}

bool EngineTest::HasRecord(const std::string& name) const
{
    return fs::exists(m_records / name);
}

void EngineTest::OpenWorkFolderToAll()
{
    fs::permissions(m_work, fs::perms::all);
}
