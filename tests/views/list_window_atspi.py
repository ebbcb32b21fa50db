#!/usr/bin/env python3
"""Reads the list window's rows through the AT-SPI tree, as a screen reader does, and checks
that each entry's name gives its title, repository, author and age."""
import os
import subprocess
import sys
import time

import pyatspi

APP = "quorril-list-window-probe"
EXPECTED = [
    "team/api",
    "Add cache in team/api by hubot, updated 3 days ago",
    "team/web",
    "\u05EA\u05D9\u05E7\u05D5\u05DF \U0001F680 rocket in team/web by dana, updated 5 minutes ago",
    "Fix login in team/web by octo, updated 2 hours ago",
]


def find(node, role, depth=0):
    if node is None or depth > 30:
        return None
    if node.getRole() == role:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


def list_rows(app):
    entries = None
    for role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX):
        entries = find(app, role)
        if entries is not None:
            break
    if entries is None:
        return None
    return [entries.getChildAtIndex(i).name for i in range(entries.childCount)]


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    probe = subprocess.Popen([sys.argv[1]], env=env, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
    try:
        if probe.stdout.readline().strip() != "ready":
            print("the probe did not start", file=sys.stderr)
            return 1
        rows = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            app = next((a for a in apps if a is not None and a.name == APP), None)
            rows = list_rows(app) if app is not None else None
            if rows == EXPECTED:
                print("rows read as expected:")
                for row in rows:
                    print("  " + row)
                return 0
            time.sleep(0.2)
        print("rows read: %r\nexpected:  %r" % (rows, EXPECTED), file=sys.stderr)
        return 1
    finally:
        probe.stdin.close()
        try:
            probe.wait(10)
        except subprocess.TimeoutExpired:
            probe.kill()


if __name__ == "__main__":
    sys.exit(main())
