// Start-up time as the X server sees it: starts a command and reports how long
// it takes until a top-level window of the given size is mapped. Used for the
// program and for the bare Qt window it is compared with, so both are measured
// the same way. The command is ended (SIGTERM) once its window has appeared.
//
//   bench_mapwatch WIDTH HEIGHT TIMEOUT_S -- command [args...]
//
// Prints the milliseconds from fork to the MapNotify, or "timeout".
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

static double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int main(int argc, char **argv) {
    if (argc < 6 || std::strcmp(argv[4], "--") != 0) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT TIMEOUT_S -- command [args...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const double timeoutMs = std::atof(argv[3]) * 1e3;

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "bench_mapwatch: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[5], argv + 5);
        _exit(127);
    }

    double mapped = -1;
    const int fd = ConnectionNumber(dpy);
    while (mapped < 0 && nowMs() - start < timeoutMs) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify)
                continue;
            const double at = nowMs();
            Window r;
            int x, y;
            unsigned w, h, border, depth;
            if (XGetGeometry(dpy, ev.xmap.window, &r, &x, &y, &w, &h, &border, &depth) &&
                int(w) == width && int(h) == height) {
                mapped = at - start;
                break;
            }
        }
        if (mapped >= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
    }

    kill(child, SIGTERM);
    for (int i = 0; i < 50 && waitpid(child, nullptr, WNOHANG) == 0; ++i)
        usleep(100000);
    if (waitpid(child, nullptr, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(dpy);
    if (mapped < 0) {
        std::printf("timeout\n");
        return 1;
    }
    std::printf("%.1f\n", mapped);
    return 0;
}
