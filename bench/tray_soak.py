#!/usr/bin/python3
"""Soak of the real tray: starts QUORRIL -mockData with 40 snoozed entries and a panel's
StatusNotifierWatcher on the bus, opens the list window, then runs CYCLES refreshes, each
followed by what a panel does when its menu opens (AboutToShow(0), GetLayout(0, -1, [])), and
reads the process's VmRSS along the way. Goal: flat within noise.
QUORRIL_SOAK_WINDOW=0 leaves the window closed; QUORRIL_SOAK_SNOOZES sets how many are snoozed.
Usage: tray_soak.py QUORRIL CYCLES"""
import json
import os
import pathlib
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

from startup_watcher import WATCHER, Watcher

SNOOZES = int(os.environ.get("QUORRIL_SOAK_SNOOZES", "40"))
TIME_LIMIT_S = 20
FACE = "org.quorril.Quorril"
FACE_PATH = "/org/quorril/Quorril"
FACE_INTERFACE = "org.quorril.Quorril1"
MENU_INTERFACE = "com.canonical.dbusmenu"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
# Resident memory may move by this much and still count as flat.
NOISE_MIB = 2.0


class ItemWatcher(Watcher):
    """The watcher of startup_watcher.py that also keeps who registered the item."""

    def __init__(self, bus):
        super().__init__(bus)
        self.item = None

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        self.item = (sender, service if service.startswith("/") else "/StatusNotifierItem")
        Watcher.RegisterStatusNotifierItem(self, service)


def resident_mib(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def wait_for(context, condition, what):
    end = time.monotonic() + TIME_LIMIT_S
    while not condition():
        if time.monotonic() > end:
            sys.exit(f"{what} did not happen within {TIME_LIMIT_S} s")
        context.iteration(False)
        time.sleep(0.005)


def write_snoozes():
    state = pathlib.Path(os.environ["XDG_STATE_HOME"]) / "quorril"
    state.mkdir(parents=True, exist_ok=True)
    entries = {f"https://github.com/soak/repo/pull/{n}": {
        "title": f"Snoozed change {n}", "updatedAt": "2026-03-01T10:00:00Z", "until": None}
        for n in range(1, SNOOZES + 1)}
    (state / "snoozed.json").write_text(json.dumps({"version": 1, "entries": entries}))
    config = pathlib.Path(os.environ["XDG_CONFIG_HOME"]) / "quorril"
    config.mkdir(parents=True, exist_ok=True)
    (config / "quorril.conf").write_text("[General]\nhasCompletedOnboarding=true\n")


def main():
    app, cycles = sys.argv[1], int(sys.argv[2])
    write_snoozes()
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = ItemWatcher(bus)
    name = dbus.service.BusName(WATCHER, bus)  # noqa: F841 (held while the soak lasts)
    context = GLib.MainContext.default()
    process = subprocess.Popen([app, "-mockData"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        wait_for(context, lambda: watcher.item is not None, "the tray item's registration")
        sender, item_path = watcher.item
        item = bus.get_object(sender, item_path)
        menu_path = item.Get(ITEM_INTERFACE, "Menu", dbus_interface=dbus.PROPERTIES_IFACE)
        menu = dbus.Interface(bus.get_object(sender, menu_path), MENU_INTERFACE)
        face_object = bus.get_object(FACE, FACE_PATH)
        face = dbus.Interface(face_object, FACE_INTERFACE)
        refreshing = lambda: bool(face_object.Get(FACE_INTERFACE, "Refreshing",  # noqa: E731
                                                  dbus_interface=dbus.PROPERTIES_IFACE))
        # QUORRIL_SOAK_WINDOW=0 leaves the list window closed, to tell its share from the tray's.
        if os.environ.get("QUORRIL_SOAK_WINDOW", "1") != "0":
            face.ShowWindow()
        wait_for(context, lambda: not refreshing(), "the first refresh")
        samples = {}
        started = time.monotonic()
        for cycle in range(1, cycles + 1):
            face.Refresh()
            wait_for(context, refreshing, "a refresh's start")
            wait_for(context, lambda: not refreshing(), "a refresh's end")
            menu.AboutToShow(dbus.Int32(0))
            menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature="s"))
            if cycle in (1, 10, 100) or cycle % 250 == 0 or cycle == cycles:
                samples[cycle] = resident_mib(process.pid)
                print(f"cycle {cycle}: {samples[cycle]:.1f} MiB "
                      f"({time.monotonic() - started:.0f} s)", flush=True)
        first, last = samples[min(samples)], samples[cycles]
        flat = last - first <= NOISE_MIB
        print(f"resident memory after cycle 1 / {cycles}: {first:.1f} / {last:.1f} MiB"
              f"   goal: flat within {NOISE_MIB:.0f} MiB   {'met' if flat else 'MISSED'}")
        if not flat:
            sys.exit(1)
    finally:
        process.terminate()
        process.wait(timeout=10)


main()
