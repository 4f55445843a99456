// A small X client for the command-line tests.
//
//   x_map_watch watch        reports every top-level window that any client maps, until its
//                            standard input closes: "ready" once it listens, then one line
//                            "map <window> <pid> <title>" per map, then "done".
//   x_map_watch close <id>   asks a window to close, as a window manager's close box would.
//
// The suite's X server is shared by tests running in parallel, so every map carries the pid of
// the client that owns the window (X-Resource extension); the caller keeps only its own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace
{

// A window can be gone again before we look at it; that is no reason to stop watching.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

long OwnerPid(Display* display, Window window)
{
    XResClientIdSpec spec;
    spec.client = window;
    spec.mask = XRES_CLIENT_ID_PID_MASK;
    long count = 0;
    XResClientIdValue* values = nullptr;
    long pid = 0;
    if (XResQueryClientIds(display, 1, &spec, &count, &values) == Success)
    {
        for (long i = 0; i < count; ++i)
            if (XResGetClientPid(&values[i]) > 0)
                pid = XResGetClientPid(&values[i]);
        XResClientIdsDestroy(count, values);
    }
    return pid;
}

std::string Title(Display* display, Window window)
{
    std::string title;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, AnyPropertyType, &type,
                           &format, &items, &after, &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<char*>(data), items);
    if (data)
        XFree(data);
    return title;
}

void Report(Display* display, const XEvent& event)
{
    if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display))
        return;
    const Window window = event.xmap.window;
    const long pid = OwnerPid(display, window);
    std::printf("map 0x%lx %ld %s\n", window, pid, Title(display, window).c_str());
    std::fflush(stdout);
}

void Drain(Display* display)
{
    while (XPending(display))
    {
        XEvent event;
        XNextEvent(display, &event);
        Report(display, event);
    }
}

int Watch(Display* display)
{
    int eventBase = 0, errorBase = 0;
    if (!XResQueryExtension(display, &eventBase, &errorBase))
    {
        std::fprintf(stderr, "x_map_watch: the X server has no X-Resource extension\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;)
    {
        Drain(display);
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return 2;
        if (fds[1].revents)
        {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    // The round trip makes the server hand over every map it performed before it, including
    // those of a client that has already disconnected.
    XSync(display, False);
    Drain(display);
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}

int Close(Display* display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "watch" && argc == 2) && !(mode == "close" && argc == 3))
    {
        std::fprintf(stderr, "usage: x_map_watch watch | x_map_watch close <window>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "x_map_watch: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const int result = mode == "watch"
                           ? Watch(display)
                           : Close(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    XCloseDisplay(display);
    return result;
}
