// The Windows side: token elevation and ShellExecute "runas". Paths reach the system through
// the wide API, converted from the UTF-8 strings the rest of the program uses, so a folder
// or executable name outside the ANSI code page still works.
#include "Platform.h"

#include <windows.h>

#include <shellapi.h>

namespace platform
{
namespace
{

std::wstring Widen(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

bool IsAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

bool IsElevated()
{
    bool elevated = false;
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    {
        TOKEN_ELEVATION elevation;
        DWORD returned = sizeof(elevation);
        if (GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &returned))
            elevated = elevation.TokenIsElevated != 0;
    }
    if (token)
        CloseHandle(token);
    return elevated;
}

void StartBatchElevatedHidden(const std::string& utf8Path)
{
    ShellExecuteW(nullptr, L"runas", Widen(utf8Path).c_str(), nullptr, nullptr, SW_HIDE);
}

void StartProgramElevatedShown(const std::string& utf8Path)
{
    ShellExecuteW(nullptr, L"runas", Widen(utf8Path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::FILE* OpenForWriting(const char* utf8Path)
{
    return _wfopen(Widen(utf8Path).c_str(), L"wb");
}

// cmd reads a batch file in its console's input code page, not in UTF-8. The batch file gets a
// new console (the wizard has none, and an elevation prompt never hands one over), and a new
// console starts in the OEM code page. Wine's cmd reads it the same way: 437 under en-US,
// where the ANSI code page is 1252. Characters the OEM code page lacks become "?" rather than a
// best-fit look-alike: "?" cannot be part of a file name, so the elevated command fails
// instead of reaching another path (a folder "Łódź" must not be read as "Lódz").
std::string ToBatchEncoding(const std::string& utf8Text)
{
    if (IsAscii(utf8Text))
        return utf8Text;
    const std::wstring wide = Widen(utf8Text);
    const UINT codePage = GetOEMCP();
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length = WideCharToMultiByte(
        codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), text.data(),
                        length, nullptr, nullptr);
    return text;
}

} // namespace platform
