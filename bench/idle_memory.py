#!/usr/bin/python3
"""Resident memory of an idle tray: starts QUORRIL -mockData RUNS times with the first run done
and a panel's StatusNotifierWatcher on the bus, waits until the tray item is registered and the
app has settled, and reads VmRSS. It does so twice: with no NetworkManager, where Qt falls back
to GLib's network monitor, and with NetworkManager on the system bus, as most desktops have it.
Usage: idle_memory.py QUORRIL RUNS"""
import os
import pathlib
import statistics
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

from network_manager import SystemBus
from startup_watcher import WATCHER, Watcher

GOAL_MIB = 34
SETTLE_S = 3
TIME_LIMIT_S = 20


def resident_mib(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def spin(context, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def measure_one(app, watcher, context, env):
    watcher.registered_at = None
    started = time.monotonic()
    process = subprocess.Popen([app, "-mockData"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
    while watcher.registered_at is None and time.monotonic() - started < TIME_LIMIT_S:
        context.iteration(True)
    if watcher.registered_at is None:
        process.kill()
        sys.exit(f"the tray item did not register within {TIME_LIMIT_S} s")
    spin(context, SETTLE_S)
    resident = resident_mib(process.pid)
    process.terminate()
    process.wait(timeout=10)
    return resident


def measure(app, watcher, context, runs, setting, env):
    sizes = [measure_one(app, watcher, context, env) for _ in range(runs)]
    median = statistics.median(sizes)
    print(f"{setting}: idle resident memory, MiB: " + " ".join(f"{s:.1f}" for s in sizes))
    print(f"{setting}: median {median:.1f} MiB over {runs} starts   goal < {GOAL_MIB} MiB"
          f"   {'met' if median < GOAL_MIB else 'MISSED'}")
    return median < GOAL_MIB


def main():
    app, runs = sys.argv[1], int(sys.argv[2])
    # An idle tray: the first-run window was dealt with long ago.
    config = pathlib.Path(os.environ["XDG_CONFIG_HOME"]) / "quorril"
    config.mkdir(parents=True, exist_ok=True)
    (config / "quorril.conf").write_text("[General]\nhasCompletedOnboarding=true\n")
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    name = dbus.service.BusName(WATCHER, bus)  # noqa: F841 (held while the runs last)
    context = GLib.MainContext.default()
    nowhere = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent")
    met = measure(app, watcher, context, runs, "without NetworkManager", nowhere)
    with SystemBus() as system_bus:
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=system_bus.address)
        met &= measure(app, watcher, context, runs, "with NetworkManager", env)
    if not met:
        sys.exit(1)


main()
