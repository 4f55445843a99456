// How long the installation routine keeps its caller waiting, beside the plain cost of
// copying the same archive with cp, and how much memory it takes: the archive goes out of the
// program's own data in one write, so peak memory should grow by about one archive, not two.
//
// bench_install [scratch folder] [runs]
#include "install/Installer.h"
#include "install/Payload.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{

long PeakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(const char* what, const std::vector<double>& ms)
{
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size();
    const double min = *std::min_element(ms.begin(), ms.end());
    std::printf("%-34s mean %8.2f ms   min %8.2f ms   (%zu runs)\n", what, mean, min, ms.size());
}

// Runs the command and waits for it, as a shell would.
void RunAndWait(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

// The batch files still start tar and REG; stand-ins that do nothing keep a late extraction
// from racing the next run's removal of the bundle folder, and keep their work out of the
// figures, which are the routine's own.
void WriteNoOp(const fs::path& path)
{
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path scratch = fs::absolute(argc > 1 ? argv[1] : "bench-install-scratch");
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 20);

    fs::remove_all(scratch);
    for (const char* folder : {"tmp", "work", "bin", "copies"})
        fs::create_directories(scratch / folder);
    WriteNoOp(scratch / "bin" / "tar");
    WriteNoOp(scratch / "bin" / "REG");
    const char* path = std::getenv("PATH");
    setenv("PATH", ((scratch / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    fs::current_path(scratch / "work");

    const long rssBefore = PeakRssKiB();
    std::vector<double> install;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = Clock::now();
        InstallProduct();
        install.push_back(Milliseconds(Clock::now() - start));
    }
    const long rssAfter = PeakRssKiB();

    const std::string archive =
        (scratch / "tmp" / "temp_reedforge_Velvetorrent_2_DEMO.tar").string();
    const std::string copy = (scratch / "copies" / "archive.tar").string();
    std::vector<double> cp;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = Clock::now();
        RunAndWait({"cp", archive, copy});
        cp.push_back(Milliseconds(Clock::now() - start));
    }

    const long archiveKiB = g_payloadSize / 1024;
    const auto exeKiB = static_cast<long>(fs::file_size("/proc/self/exe") / 1024);
    std::printf("archive %d bytes (%ld KiB), executable %ld KiB\n", g_payloadSize, archiveKiB,
                exeKiB);
    Report("installation routine", install);
    Report("cp of the archive file", cp);
    std::printf("peak RSS: %ld KiB before the first run, %ld KiB after %d runs\n", rssBefore,
                rssAfter, runs);
    std::printf("peak RSS growth: %ld KiB = %.2f archives (a copy in memory would make it ~2)\n",
                rssAfter - rssBefore, static_cast<double>(rssAfter - rssBefore) / archiveKiB);

    // Let the last batch files finish before their folders go.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    fs::current_path(scratch.parent_path());
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return 0;
}
