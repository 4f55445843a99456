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
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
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

// cmd reads a batch file in the console's code page, not in UTF-8.
std::string ToBatchEncoding(const std::string& utf8Text)
{
    if (IsAscii(utf8Text))
        return utf8Text;
    const std::wstring wide = Widen(utf8Text);
    const UINT codePage = GetOEMCP();
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                        length, nullptr, nullptr);
    return text;
}

} // namespace platform
