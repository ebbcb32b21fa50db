#!/usr/bin/python3
"""Plays a panel's StatusNotifierWatcher on the session bus and times each start of
QUORRIL -mockData until the app registers its tray item. Usage: startup_watcher.py QUORRIL RUNS"""
import statistics
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
GOAL_MS = 300
TIME_LIMIT_S = 20

# Qt reads IsStatusNotifierHostRegistered through introspection, so the properties are listed.
INTROSPECTION = """<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.registered_at = None

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierItem(self, service):
        if self.registered_at is None:
            self.registered_at = time.monotonic()
        self.StatusNotifierItemRegistered(service)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {
            "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return INTROSPECTION


def time_one_start(app, watcher, context):
    watcher.registered_at = None
    started = time.monotonic()
    process = subprocess.Popen([app, "-mockData"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while watcher.registered_at is None and time.monotonic() - started < TIME_LIMIT_S:
        context.iteration(True)
    registered = watcher.registered_at
    process.terminate()
    process.wait(timeout=10)
    if registered is None:
        sys.exit(f"the tray item did not register within {TIME_LIMIT_S} s")
    return (registered - started) * 1000


def main():
    app, runs = sys.argv[1], int(sys.argv[2])
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    name = dbus.service.BusName(WATCHER, bus)  # noqa: F841 (held while the runs last)
    context = GLib.MainContext.default()
    times = [time_one_start(app, watcher, context) for _ in range(runs)]
    print("start to tray item registered, ms: " + " ".join(f"{t:.0f}" for t in times))
    median = statistics.median(times)
    print(f"median {median:.0f} ms over {runs} starts (first {times[0]:.0f} ms)   goal < {GOAL_MS} ms"
          f"   {'met' if median < GOAL_MS else 'MISSED'}")
    if median >= GOAL_MS:
        sys.exit(1)


if __name__ == "__main__":
    main()
