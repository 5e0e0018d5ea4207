#!/usr/bin/python3
# A test's own hand and eye on headless mutter, through mutter's remote desktop and
# screen cast interfaces (the ones the GNOME portal itself uses): it answers the portal's
# consent dialog and gives the test a stream of the monitor to compare frames with.
#
# Reads commands on stdin, one a line, and answers each with one line on stdout:
#   node              -> "node N": the PipeWire node of its stream of the whole monitor
#   move X Y          -> "ok": the pointer to monitor pixel (X, Y)
#   click X Y         -> "ok": a left click there
#   key CODE          -> "ok": an evdev key pressed and released
# Its session ends with its bus connection, so with this process.
import sys

from gi.repository import Gio, GLib

BTN_LEFT = 0x110

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args, dest="org.gnome.Mutter.RemoteDesktop", reply=None):
    return bus.call_sync(dest, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


rd_path = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
               "CreateSession", None, reply="(o)").unpack()[0]
rd_id = bus.call_sync("org.gnome.Mutter.RemoteDesktop", rd_path,
                      "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session",
                                            "SessionId")),
                      GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 10000,
                      None).unpack()[0]
sc = "org.gnome.Mutter.ScreenCast"
sc_path = call("/org/gnome/Mutter/ScreenCast", sc, "CreateSession",
               GLib.Variant("(a{sv})", ({"remote-desktop-session-id":
                                         GLib.Variant("s", rd_id)},)),
               dest=sc, reply="(o)").unpack()[0]
# Cursor as metadata: the pixels show what lies under the pointer.
stream_path = call(sc_path, sc + ".Session", "RecordMonitor",
                   GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 2)})),
                   dest=sc, reply="(o)").unpack()[0]
node = []
bus.signal_subscribe(sc, sc + ".Stream", "PipeWireStreamAdded", stream_path, None,
                     Gio.DBusSignalFlags.NONE,
                     lambda *a: node.append(a[5].unpack()[0]))
call(rd_path, "org.gnome.Mutter.RemoteDesktop.Session", "Start", None)
loop = GLib.MainLoop()
session = "org.gnome.Mutter.RemoteDesktop.Session"


def answer(line):
    words = line.split()
    if not words:
        return None
    if words[0] == "node":
        context = loop.get_context()
        deadline = GLib.get_monotonic_time() + 10_000_000
        while not node and GLib.get_monotonic_time() < deadline:
            context.iteration(True)
        return "node %d" % node[0] if node else "error no stream"
    if words[0] in ("move", "click"):
        x, y = float(words[1]), float(words[2])
        call(rd_path, session, "NotifyPointerMotionAbsolute",
             GLib.Variant("(sdd)", (stream_path, x, y)))
        if words[0] == "click":
            for down in (True, False):
                call(rd_path, session, "NotifyPointerButton",
                     GLib.Variant("(ib)", (BTN_LEFT, down)))
        return "ok"
    if words[0] == "key":
        for down in (True, False):
            call(rd_path, session, "NotifyKeyboardKeycode",
                 GLib.Variant("(ub)", (int(words[1]), down)))
        return "ok"
    return "error unknown command"


def on_input(channel, condition):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    try:
        reply = answer(line)
    except GLib.Error as e:
        reply = "error " + e.message.replace("\n", " ")
    except (ValueError, IndexError):
        reply = "error bad command " + line.strip()
    if reply:
        print(reply, flush=True)
    return True


GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()),
                  GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP,
                  on_input)
print("ready", flush=True)
loop.run()
