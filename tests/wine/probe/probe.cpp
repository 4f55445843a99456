// A console driver for the Windows build of the installation engine, so the Wine tests can
// exercise the real Win32 calls without the wizard:
//   probe elevated   prints "yes" or "no"
//   probe temp       prints the temporary folder as the engine sees it (UTF-8)
//   probe install    runs the whole installation
//   probe restart    asks for this executable to be started again elevated, without arguments
//   probe            (what the restart starts) leaves the marker file in the temporary folder
#include "install/Installer.h"
#include "platform/Platform.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace
{

const char kMarkerName[] = "probe_restarted.txt";

std::string OwnPath()
{
    std::wstring wide(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length =
            GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
        if (length < wide.size())
        {
            wide.resize(length);
            break;
        }
        wide.resize(wide.size() * 2);
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

// The restarted copy proves it ran, and from which file, through the same UTF-8 file
// opening that the engine uses.
int LeaveMarker()
{
    const std::string text = OwnPath() + "\n";
    std::FILE* file =
        platform::OpenForWriting((platform::TempFolder() + "/" + kMarkerName).c_str());
    if (!file)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}

int Usage()
{
    std::fputs("usage: probe [elevated | temp | install | restart]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc == 1)
            return LeaveMarker();
        if (argc != 2)
            return Usage();

        const char* command = argv[1];
        if (std::strcmp(command, "elevated") == 0)
            std::puts(platform::IsElevated() ? "yes" : "no");
        else if (std::strcmp(command, "temp") == 0)
            std::puts(platform::TempFolder().c_str());
        else if (std::strcmp(command, "install") == 0)
            InstallProduct();
        else if (std::strcmp(command, "restart") == 0)
            platform::StartProgramElevatedShown(OwnPath());
        else
            return Usage();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "probe: %s\n", error.what());
        return 1;
    }
}
