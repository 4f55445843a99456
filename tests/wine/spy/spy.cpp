// Reads another program's windows the way Windows itself knows them, for the Wine tests of
// setup.exe, and presses its buttons. Sturdier than pixels: texts, identifiers, positions and
// sizes come straight from the window manager of Windows (or Wine).
//
//   spy list EXE         every top-level window of the processes whose executable is named
//                        EXE (* for all), with all their child windows, as one JSON
//                        document (UTF-8)
//   spy click HWND       posts a button click (BM_CLICK) to the window, as a mouse click
//                        would, without moving the pointer
//   spy close HWND       the close box: posts the system command SC_CLOSE
//   spy redraw HWND      has the window and all its children painted anew, now
//
// HWND is the decimal handle that `list` prints. Posting rather than sending keeps the spy
// from waiting on whatever the click opens (a message box, say).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace
{

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty())
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

std::string Json(const std::wstring& wide)
{
    std::string out = "\"";
    for (const char c : Utf8(wide))
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
                out += escaped;
            }
            else
            {
                out += c;
            }
        }
    }
    return out + "\"";
}

// A window whose thread is busy (or gone) must not hold the spy up: it answers within half a
// second or counts as answering 0.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 500, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

std::wstring WindowText(HWND window)
{
    // WM_GETTEXT rather than GetWindowText: the latter does not read other processes' controls.
    const LRESULT length = Ask(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = Ask(window, WM_GETTEXT, text.size(), (LPARAM)text.data());
    text.resize(std::min(static_cast<std::size_t>(copied), static_cast<std::size_t>(length)));
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring ExecutableName(DWORD pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return std::wstring();
    wchar_t path[MAX_PATH * 4] = {};
    DWORD size = MAX_PATH * 4;
    const BOOL ok = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    if (!ok)
        return std::wstring();
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    return slash ? slash + 1 : path;
}

std::string Rect(const RECT& rect)
{
    char text[96];
    std::snprintf(text, sizeof(text), "[%ld, %ld, %ld, %ld]", rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top);
    return text;
}

// A child's rectangle in its parent's client coordinates, where the program placed it.
RECT RectInParent(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Describe(HWND window, bool child)
{
    RECT rect;
    if (child)
    {
        rect = RectInParent(window);
    }
    else
    {
        GetWindowRect(window, &rect);
    }
    RECT screen;
    GetWindowRect(window, &screen);

    std::string out = "{\"hwnd\": " + std::to_string(reinterpret_cast<std::uintptr_t>(window));
    out += ", \"parent\": " + std::to_string(reinterpret_cast<std::uintptr_t>(GetParent(window)));
    out += ", \"class\": " + Json(ClassName(window));
    out += ", \"text\": " + Json(WindowText(window));
    out += ", \"id\": " + std::to_string(static_cast<int>(GetDlgCtrlID(window)));
    out += ", \"style\": " + std::to_string(GetWindowLongW(window, GWL_STYLE));
    out += ", \"visible\": " + std::string(IsWindowVisible(window) ? "true" : "false");
    out += ", \"enabled\": " + std::string(IsWindowEnabled(window) ? "true" : "false");
    if (ClassName(window) == L"Button")
        out += ", \"checked\": " +
               std::string(Ask(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "true" : "false");
    out += ", \"rect\": " + Rect(rect);
    out += ", \"screen\": " + Rect(screen);
    if (!child)
    {
        RECT client;
        GetClientRect(window, &client);
        MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
        out += ", \"client\": " + Rect(client);
    }
    return out;
}

struct Search
{
    std::wstring exe;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param)
{
    Search& search = *reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (search.exe == L"*" || _wcsicmp(ExecutableName(pid).c_str(), search.exe.c_str()) == 0)
        search.windows.push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

int List(const std::wstring& exe)
{
    Search search{exe, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));

    std::string out = "[";
    for (std::size_t i = 0; i < search.windows.size(); ++i)
    {
        const HWND window = search.windows[i];
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        out += i ? ",\n " : "";
        out += Describe(window, false);
        out += ", \"pid\": " + std::to_string(pid);
        out += ", \"exe\": " + Json(ExecutableName(pid)) + ", \"children\": [";
        std::vector<HWND> children;
        EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
        for (std::size_t j = 0; j < children.size(); ++j)
            out += (j ? ",\n   " : "\n   ") + Describe(children[j], true) + "}";
        out += "]}";
    }
    out += "]\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

HWND Handle(const char* text)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoull(text, nullptr, 10)));
}

int Usage()
{
    std::fputs("usage: spy list EXE | click HWND | close HWND | redraw HWND\n", stderr);
    return 2;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return Usage();
    const std::wstring command = argv[1];
    if (command == L"list")
        return List(argv[2]);

    const HWND window = Handle(Utf8(argv[2]).c_str());
    if (!IsWindow(window))
    {
        std::fputs("spy: no such window\n", stderr);
        return 1;
    }
    if (command == L"click")
        return PostMessageW(window, BM_CLICK, 0, 0) ? 0 : 1;
    if (command == L"close")
        return PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    if (command == L"redraw")
        return RedrawWindow(window, nullptr, nullptr,
                            RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                                RDW_UPDATENOW)
                   ? 0
                   : 1;
    return Usage();
}
