"""A connected NetworkManager on a bus of its own, for the benchmarks that measure the tray as
most desktops run it: Qt then reads the network's state over D-Bus instead of starting GLib's
network monitor."""
import subprocess

import dbus
import dbus.service

NAME = "org.freedesktop.NetworkManager"
PROPERTIES = "org.freedesktop.DBus.Properties"

VALUES = {
    "State": dbus.UInt32(70),  # connected, global
    "Connectivity": dbus.UInt32(4),  # full
    "PrimaryConnection": dbus.ObjectPath("/"),
    "PrimaryConnectionType": dbus.String("802-3-ethernet"),
    "Metered": dbus.UInt32(4),  # guessed not metered
    "Version": dbus.String("1.42.4"),
}


class Manager(dbus.service.Object):
    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != NAME or name not in VALUES:
            raise dbus.exceptions.DBusException(
                "no such property", name="org.freedesktop.DBus.Error.UnknownProperty")
        return VALUES[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary(VALUES if interface == NAME else {}, signature="sv")

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


class SystemBus:
    """Starts a private bus playing the system bus, with NetworkManager on it. The caller's
    GLib main loop serves it; address is what DBUS_SYSTEM_BUS_ADDRESS should say."""

    def __enter__(self):
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, text=True)
        self.address = self.daemon.stdout.readline().strip()
        self.bus = dbus.bus.BusConnection(self.address)
        self.name = dbus.service.BusName(NAME, self.bus)
        self.manager = Manager(self.bus, "/org/freedesktop/NetworkManager")
        return self

    def __exit__(self, *exc):
        self.manager.remove_from_connection()
        self.name = None  # gives the name back while the bus is still there
        self.bus.close()
        self.daemon.terminate()
        self.daemon.wait(timeout=10)
