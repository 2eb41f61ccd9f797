// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended window manager hints' frame-extents request: a client message to the root window, answered by the
// window manager setting _NET_FRAME_EXTENTS on our still unmapped window.
#include "platform/X11FrameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace pictavo {

namespace {

// Window managers answer within a few milliseconds; the window is not shown before this has passed.
constexpr int AnswerTimeoutMs = 250;
// The pause between two reads of the property; at most about 125 reads fit into the 250 ms.
constexpr int PollIntervalMs = 2;

// xcb hands out replies allocated with malloc(), which the caller must release with free(), not
// delete.
struct FreeDeleter
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeDeleter>;

// The 0 asks the server to create a name it does not know yet, so XCB_ATOM_NONE comes back only
// when the request itself failed. Each call waits for the server's reply.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads up to `longs` 32-bit units from the start of the property and leaves it in place. A
// property that is not set still gives a reply, with a value of length 0, so callers check the
// length as well as the pointer.
ReplyPointer<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                                                xcb_atom_t type, std::uint32_t longs)
{
    return ReplyPointer<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, longs), nullptr));
}

bool windowManagerRuns(xcb_connection_t *connection, xcb_window_t root)
{
    const auto check = property(connection, root, internAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                XCB_ATOM_WINDOW, 1);
    return check && xcb_get_property_value_length(check.get()) == 4;
}

bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t hint)
{
    const auto supported = property(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    // The length is in bytes: 40 bytes are 10 atoms. An unset property gives 0 atoms, and the
    // search below then finds nothing.
    const int count = xcb_get_property_value_length(supported.get()) / static_cast<int>(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, hint) != atoms + count;
}

std::optional<std::array<std::uint32_t, 4>> frameExtents(xcb_connection_t *connection, xcb_window_t window,
                                                         xcb_atom_t extents)
{
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    // Four 32-bit values make 16 bytes; any other length, such as 0 while the property is unset,
    // counts as no answer yet.
    if (!reply || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    std::array<std::uint32_t, 4> values{};
    std::memcpy(values.data(), xcb_get_property_value(reply.get()), sizeof(values));
    return values;
}

} // namespace

// Zero margins mean that the frame is known to be absent, as no window manager runs; nullopt means
// that it is still unknown, which makes WindowCentring wait for a later correction.
std::optional<QMargins> requestFrameExtents(QWindow &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (!windowManagerRuns(connection, root))
        return QMargins();
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(connection, root, request))
        return std::nullopt;

    // winId() creates the native window if there is none yet; the request needs its id before the
    // window is shown.
    const auto ourWindow = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = ourWindow;
    message.type = request;
    // These two masks on the root window are how a client message reaches the window manager,
    // which listens there for substructure redirection.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    // Reads at least once, then blocks the calling thread between reads until the answer or the
    // timeout.
    do {
        if (const auto values = frameExtents(connection, ourWindow, extents)) {
            // The window manager speaks in device pixels; Qt lays the window out in device-independent ones.
            const qreal ratio = window.devicePixelRatio();
            const auto scaled = [ratio](std::uint32_t value) { return qRound(value / ratio); };
            // The property's order is left, right, top, bottom, while QMargins takes left, top,
            // right, bottom. At a ratio of 2, the values 2, 4, 60, 8 become QMargins(1, 30, 2, 4).
            return QMargins(scaled((*values)[0]), scaled((*values)[2]), scaled((*values)[1]), scaled((*values)[3]));
        }
        QThread::msleep(PollIntervalMs);
    } while (waited.elapsed() < AnswerTimeoutMs);
    return std::nullopt;
}

} // namespace pictavo
