// Asks a window's program, again and again, whether it is still there (the window manager's
// _NET_WM_PING) and prints how long each answer took, in milliseconds, one per line. A program
// answers from its event loop, so the times say how long the loop was kept from its events.
//
//   marblix-x-ping WINDOW-ID COUNT INTERVAL-MS
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WINDOW-ID COUNT INTERVAL-MS\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const int count = std::atoi(argv[2]);
    const int interval = std::atoi(argv[3]);
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");
    // The answer goes to the root window, to whoever listens to its changes or its children's.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    for (int i = 0; i < count; ++i) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = window;
        ev.type = protocols;
        ev.data.data32[0] = ping;
        ev.data.data32[1] = static_cast<uint32_t>(i + 1); // the "time stamp" names the ping
        ev.data.data32[2] = window;
        const auto sent = std::chrono::steady_clock::now();
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(c);
        bool answered = false;
        while (!answered) {
            xcb_generic_event_t* e = xcb_wait_for_event(c);
            if (!e) return 1;
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                answered =
                    m->data.data32[0] == ping && m->data.data32[1] == static_cast<uint32_t>(i + 1);
            }
            std::free(e);
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - sent;
        std::printf("%.2f\n", took.count());
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(interval));
    }
    xcb_disconnect(c);
    return 0;
}
