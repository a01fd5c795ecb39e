// close-window TITLE: asks the window of that title to close, as the close button of a window manager does.

#include <cstdio>
#include <cstring>

#include <X11/Xlib.h>

namespace {

// Searches depth-first and gives the first match: a child's own name is compared before the search
// goes into its children. The recursion is needed because a window manager may wrap a client's
// window in a frame of its own, so the titled window need not be a direct child of the root. Gives
// 0 when nothing matches.
Window FindWindow(Display* display, Window parent, const char* title) {
    Window root = 0;
    Window ignored = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, parent, &root, &ignored, &children, &count) == 0) {
        return 0;
    }
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            found = std::strcmp(name, title) == 0 ? children[i] : 0;
            XFree(name);
        }
        if (found == 0) {
            found = FindWindow(display, children[i], title);
        }
    }
    XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: close-window TITLE\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("close-window: no display\n", stderr);
        return 1;
    }
    const Window window = FindWindow(display, DefaultRootWindow(display), argv[1]);
    if (window == 0) {
        std::fprintf(stderr, "close-window: no window is called %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client has selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing also flushes Xlib's output buffer, where the event may still be waiting.
    XCloseDisplay(display);
}
