// SPDX-License-Identifier: GPL-3.0-or-later
// Monitors and window frames asked of the X server (RandR 1.5, the window manager's frame extents), else of Qt's screens.
#include "platform/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// xcb allocates each reply with malloc and leaves it to the caller to free, so this deleter lets
// the early returns below drop a reply without leaking it.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Borrows Qt's own connection, which must not be closed here. It is null before the application
// object exists and on a platform other than X11; monitors() then keeps to Qt's screens and
// nativeFrame() returns nothing.
xcb_connection_t* xConnection()
{
    if (!qGuiApp)
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return s ? s->root : XCB_NONE;
}

QString atomName(xcb_connection_t* c, xcb_atom_t atom)
{
    Reply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!r)
        return {};
    // The name in the reply has no terminating zero, so its length has to be passed along.
    return QString::fromUtf8(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
}

// The X server's monitors (RandR 1.5), the primary first; empty if it has none to tell.
QList<QPair<QString, QRect>> xMonitors(xcb_connection_t* c)
{
    QList<QPair<QString, QRect>> found;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_randr_id);
    if (!ext || !ext->present)
        return found;
    // The monitors request exists only from RandR 1.5 on: a server answering 1.4 gives an empty
    // list here, one answering 1.6 goes on.
    Reply<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
        return found;
    // The last argument, 1, asks for active monitors only.
    Reply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, rootOf(c), 1), nullptr));
    if (!reply)
        return found;
    // Each record is followed by its own list of outputs, so records differ in length and only the
    // xcb iterator can step to the next.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* m = it.data;
        const QPair<QString, QRect> monitor{atomName(c, m->name), QRect(m->x, m->y, m->width, m->height)};
        if (m->primary)
            found.prepend(monitor);
        else
            found.append(monitor);
    }
    return found;
}

QRect nativeArea(const QScreen* s)
{
    const QRect g = s->geometry();
    const double dpr = s->devicePixelRatio();
    return QRect(g.topLeft(), scaled(g.size(), dpr));
}

} // namespace

QList<Monitor> monitors()
{
    QList<Monitor> all;
    if (!qGuiApp)
        return all;
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* s : screens)
        all.append({nativeArea(s), s->devicePixelRatio(), s->name()});

    // The X server's own rectangles, where it has them: a size times a
    // fractional scale may be a pixel off, and the server says which monitor
    // is the primary.
    if (xcb_connection_t* c = xConnection()) {
        const auto x = xMonitors(c);
        QList<Monitor> exact;
        for (const auto& [name, area] : x) {
            double scale = 1.0;
            // The server has no Qt scale, so it is taken from the Qt screen with the same name or
            // the same top left corner; the corners compare directly because nativeArea() leaves
            // origins unscaled. Without a match it stays 1.
            for (const Monitor& m : all)
                if (m.name == name || m.area.topLeft() == area.topLeft())
                    scale = m.scale;
            exact.append({area, scale, name});
        }
        if (!exact.isEmpty())
            return exact;
    }
    return all;
}

std::optional<NativeFrame> nativeFrame(const QWindow* window)
{
    xcb_connection_t* c = xConnection();
    // The handle is checked first because winId() would create a native window for a QWindow that
    // has none.
    if (!c || !window || !window->handle())
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // The geometry reply's position is relative to the parent, which may be the window manager's
    // frame, so the window's origin is translated to the root instead.
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr));
    if (!geometry || !at)
        return std::nullopt;

    // The window manager's frame around the window: left, right, top, bottom.
    // The atom is the server's for as long as it runs: asked for once.
    static const xcb_atom_t frameExtents = [c] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
        return atom ? atom->atom : xcb_atom_t(XCB_NONE);
    }();
    int left = 0, right = 0, top = 0, bottom = 0;
    if (frameExtents != XCB_NONE) {
        Reply<xcb_get_property_reply_t> extents(xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        // Only four 32-bit values, 16 bytes, are read; a window without the property keeps zero
        // extents.
        if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) == 16) {
            const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
            // A side above 4096 counts as 0, which also keeps the conversion to int in range.
            const auto sane = [](std::uint32_t e) { return e <= 4096 ? int(e) : 0; };
            left = sane(v[0]);
            right = sane(v[1]);
            top = sane(v[2]);
            bottom = sane(v[3]);
        }
    }
    const int border = geometry->border_width;
    // X measures from inside the border, hence one border off the origin and two onto the size.
    // With no border, a client of 800x600 at (105, 130) and extents 5, 5, 30, 5 give an outer
    // frame of 810x635 at (100, 100) and a top of 30.
    const QRect client(at->dst_x - border, at->dst_y - border, geometry->width + 2 * border,
                       geometry->height + 2 * border);
    return NativeFrame{client.adjusted(-left, -top, right, bottom), top + border};
}

} // namespace platform
