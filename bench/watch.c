/* Starts a program and times, from outside, how long its window with a given title takes
 * to map and to be first painted, as the X server sees it; then reads its peak memory. */
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* A run that shows nothing within this long has failed. */
enum { give_up_ms = 20000 };

/* Reads the monotonic clock, so a change to the system time cannot skew a measurement. Only
   differences between two results mean anything: 12 s and 345600000 ns give 12345.6. */
static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Waits for the server's answer. The zero argument has the server create the name if it is
   unknown, so XCB_ATOM_NONE comes back only when the request itself fails. */
static xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), NULL);
    xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return found;
}

/* Matches only if the property has the given type and exactly the title's bytes. The limit of 256
   counts four-byte units, so at most 1024 bytes are read. A window already gone gives no reply and
   counts as no match. */
static int has_title(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const char* title)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 256), NULL);
    if (!reply)
        return 0;
    const int length = xcb_get_property_value_length(reply);
    const int same = length == (int)strlen(title) && memcmp(xcb_get_property_value(reply), title, length) == 0;
    free(reply);
    return same;
}

/* Peak resident set of a live process, in kB, or -1. */
static long peak_resident_kb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (!status)
        return -1;
    long kb = -1;
    /* VmHWM is the kernel's high-water mark; if no such line is found, kb stays -1. */
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(status);
    return kb;
}

/* SIGKILL cannot be caught, so the wait that reaps the child does not depend on its cooperation. */
static void end_child(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];

    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage_extension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage_extension || !damage_extension->present) {
        fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    /* DAMAGE expects a client to announce its version before other requests; the answer itself is
       not needed. */
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    /* The server assigns extension event numbers at run time, so this one cannot be a constant. */
    const uint8_t damage_notify = damage_extension->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t net_wm_name = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8_string = atom(c, "UTF8_STRING");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    /* The server has taken the selection before the program can make a window. */
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

    /* Taken before the fork, so process creation and exec count towards both times. */
    const double started = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 1;
    }
    if (pid == 0) {
        /* On success this does not return. On failure _exit leaves without flushing stdio buffers
           copied from the parent. */
        execvp(argv[2], argv + 2);
        perror(argv[2]);
        _exit(127);
    }

    xcb_window_t shown = XCB_NONE;
    double mapped = -1, painted = -1;
    int width = 0, height = 0;
    struct pollfd x = {.fd = xcb_get_file_descriptor(c), .events = POLLIN};
    while (painted < 0) {
        /* Checked on every pass, so neither a steady stream of events nor an early exit of the
           program can keep the loop going. */
        if (now_ms() - started > give_up_ms || waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "no window titled \"%s\" was painted\n", title);
            end_child(pid);
            return 1;
        }
        /* The queue is emptied before poll() sleeps: waiting for a reply in has_title may already
           have read events off the socket, and poll() would not wake for those. */
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) {
                fprintf(stderr, "lost the X server\n");
                end_child(pid);
                return 1;
            }
            /* An event ends the sleep at once; the 50 ms only bound how late the deadline or the
               child's exit is noticed. */
            poll(&x, 1, 50);
            continue;
        }
        /* The top bit marks events sent by another client: 0x93 becomes 0x13, which is 19, a map
           event. */
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            /* Watched from birth, so no paint can come before the watch. */
            const xcb_create_notify_event_t* created = (const xcb_create_notify_event_t*)event;
            xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            /* Without the flush the request could sit in the output buffer while the window
               paints. */
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
            const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
            /* Taken before the title is fetched, so those round trips do not add to the map time. */
            const double at = now_ms();
            if (has_title(c, map->window, net_wm_name, utf8_string, title) ||
                has_title(c, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title)) {
                shown = map->window;
                mapped = at;
            }
        } else if (type == damage_notify) {
            const xcb_damage_notify_event_t* damage = (const xcb_damage_notify_event_t*)event;
            if (shown != XCB_NONE && damage->drawable == shown) {
                painted = now_ms();
                /* The event's geometry is the whole window's, not the painted area's. */
                width = damage->geometry.width;
                height = damage->geometry.height;
            }
        }
        free(event);
    }

    /* Read before the child is killed, since a dead process no longer reports its memory. */
    const long peak_kb = peak_resident_kb(pid);
    end_child(pid);
    xcb_disconnect(c);
    /* Milliseconds from exec to map and to first paint, peak resident kB, window size. */
    printf("%.2f %.2f %ld %dx%d\n", mapped - started, painted - started, peak_kb, width, height);
    return 0;
}
