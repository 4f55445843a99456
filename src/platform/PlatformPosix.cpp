// POSIX stand-ins for the Windows shell and token calls. "Elevated" means running as root;
// a batch file is handed to /bin/sh, and the elevated restart goes through pkexec.
#include "Platform.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform
{
namespace
{

// Starts argv[0] in a session of its own with its standard streams on /dev/null, and returns
// without waiting for it. The intermediate child exits at once and is reaped here, so the
// started program is re-parented to init and never lingers as our zombie. Only
// async-signal-safe calls happen between fork and exec: the process may have threads.
void SpawnDetached(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        return;
    if (child == 0)
    {
        if (fork() == 0)
        {
            setsid();
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0)
            {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            close_range(3, ~0U, 0);
            execv(argv[0], argv.data());
        }
        _exit(0);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
    {
    }
}

// The first executable file of that name on PATH, or an empty string.
std::string FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::string::size_type start = 0;
    while (start <= dirs.size())
    {
        std::string::size_type end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string candidate = dirs.substr(start, end - start);
        candidate = (candidate.empty() ? std::string(".") : candidate) + "/" + name;
        struct stat info;
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::string();
}

} // namespace

bool IsElevated()
{
    return geteuid() == 0;
}

void StartBatchElevatedHidden(const std::string& utf8Path)
{
    SpawnDetached({"/bin/sh", utf8Path});
}

void StartProgramElevatedShown(const std::string& utf8Path)
{
    const std::string pkexec = FindOnPath("pkexec");
    if (pkexec.empty())
        return;

    // pkexec starts its program with a clean environment; a graphical program needs to be
    // told again which display to open.
    std::vector<std::string> args{pkexec};
    const char* display = std::getenv("DISPLAY");
    const char* xauthority = std::getenv("XAUTHORITY");
    if (display || xauthority)
    {
        args.push_back("/usr/bin/env");
        if (display)
            args.push_back(std::string("DISPLAY=") + display);
        if (xauthority)
            args.push_back(std::string("XAUTHORITY=") + xauthority);
        // env takes every argument that holds a "=" for an assignment, up to the first that
        // does not, and "--" ends only its options: run from /opt/a=b/, the program would be
        // taken for one and never started. A shell handed the path as its $0 runs it as it is.
        args.push_back("/bin/sh");
        args.push_back("-c");
        args.push_back("exec \"$0\"");
    }
    args.push_back(utf8Path);
    SpawnDetached(args);
}

std::FILE* OpenForWriting(const char* utf8Path)
{
    return std::fopen(utf8Path, "wb");
}

std::string ToBatchEncoding(const std::string& utf8Text)
{
    return utf8Text;
}

} // namespace platform
