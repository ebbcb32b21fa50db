#!/usr/bin/python3
"""Draws an exported menu as a GTK panel does, through libdbusmenu-gtk3, and reports what it
shows.

Usage: libdbusmenu_panel.py SERVICE MENU_PATH [SCREENSHOT.png]
       libdbusmenu_panel.py SERVICE MENU_PATH --click LABEL [SUBMENU_LABEL]

Opens the menu from a real button press (xdotool), as a panel's tray button does, with the
press event handed to popup_at_widget; opens each entry's submenu in turn with the pointer;
closes everything with Escape; opens it again by click, then by keyboard. Prints one JSON
object: per opening, each label's text, whether GTK gave it a mnemonic and whether any character
is underlined, and per entry how many rows its submenu held before and after the pointer opened
it.

With --click it opens the menu from a real button press, moves the pointer onto the item with
LABEL (a prefix for an entry), and clicks it; with SUBMENU_LABEL it opens that item's submenu by
the pointer and clicks the item with that label there. GTK activates the item and libdbusmenu
sends the click to the application, exactly as in a panel. Prints the labels it clicked.
"""
import json
import subprocess
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("Pango", "1.0")
gi.require_version("DbusmenuGtk3", "0.4")
from gi.repository import DbusmenuGtk3, Gdk, Gtk, Pango  # noqa: E402

SERVICE, MENU_PATH = sys.argv[1], sys.argv[2]
CLICK = sys.argv[4:] if len(sys.argv) > 4 and sys.argv[3] == "--click" else None
SCREENSHOT = sys.argv[3] if len(sys.argv) > 3 and CLICK is None else None


def spin(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while Gtk.events_pending():
            Gtk.main_iteration_do(False)
        time.sleep(0.01)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        spin(0.05)
        if condition():
            return True
    return False


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def label_of(widget):
    if isinstance(widget, Gtk.Label):
        return widget
    if isinstance(widget, Gtk.Container):
        for child in widget.get_children():
            found = label_of(child)
            if found is not None:
                return found
    return None


def underlined(label):
    attributes = label.get_layout().get_attributes()
    if attributes is None:
        return False
    return any(a.klass.type == Pango.AttrType.UNDERLINE for a in attributes.get_attributes())


def read(menu, depth=0):
    rows = []
    for item in menu.get_children():
        if isinstance(item, Gtk.SeparatorMenuItem) or not item.get_visible():
            continue
        label = label_of(item)
        if label is None:
            continue
        rows.append({
            "text": label.get_text(),
            "depth": depth,
            "mnemonic": label.get_mnemonic_keyval() != Gdk.KEY_VoidSymbol,
            "underlined": underlined(label),
        })
        submenu = item.get_submenu()
        if submenu is not None:
            rows.extend(read(submenu, depth + 1))
    return rows


def centre_of(widget):
    origin = widget.get_window().get_origin()
    allocation = widget.get_allocation()
    return (origin.x + allocation.x + allocation.width // 2,
            origin.y + allocation.y + allocation.height // 2)


def item_labelled(menu, label, prefix=False):
    for item in menu.get_children():
        found = label_of(item)
        if found is None or not item.get_visible():
            continue
        text = found.get_text()
        if text == label or (prefix and text.startswith(label)):
            return item
    return None


def click_through(button, menu, labels):
    x, y = centre_of(button)
    xdotool("mousemove", str(x), str(y))
    xdotool("click", "1")
    if not wait_for(menu.get_visible):
        sys.exit("the menu did not open")
    spin(0.3)
    item = item_labelled(menu, labels[0], prefix=len(labels) > 1)
    if item is None:
        sys.exit("no item " + labels[0] + " in " + json.dumps([r["text"] for r in read(menu)]))
    clicked = [label_of(item).get_text()]
    entry = item
    xdotool("mousemove", *map(str, centre_of(item)))
    if len(labels) > 1:
        submenu = item.get_submenu()
        if submenu is None:
            sys.exit(labels[0] + " has no submenu")
        if not wait_for(lambda: submenu.get_visible() and
                        item_labelled(submenu, labels[1]) is not None, 5.0):
            sys.exit("the submenu of " + labels[0] + " did not open with " + labels[1] + ": " +
                     json.dumps([r["text"] for r in read(submenu)]))
        spin(0.3)
        item = item_labelled(submenu, labels[1])
        clicked.append(labels[1])
        # Along the entry's row into the submenu first, so the pointer crosses no other entry.
        xdotool("mousemove", str(centre_of(item)[0]), str(centre_of(entry)[1]))
    spin(0.2)
    xdotool("mousemove", *map(str, centre_of(item)))
    spin(0.2)
    xdotool("click", "1")
    # The click goes out over D-Bus from the main loop.
    spin(1.0)
    print(json.dumps({"clicked": clicked}))


def main():
    window = Gtk.Window(title="panel")
    button = Gtk.Button(label="tray")
    window.add(button)
    # Clear of the application's own windows, which open at the top left without a window
    # manager.
    window.move(600, 300)
    window.show_all()
    menu = DbusmenuGtk3.Menu.new(SERVICE, MENU_PATH)

    # A panel pops the menu up from the event that opened it.
    def popup(widget, event):
        menu.popup_at_widget(widget, Gdk.Gravity.SOUTH_WEST, Gdk.Gravity.NORTH_WEST, event)
        return True

    button.connect("button-press-event",
                   lambda w, e: popup(w, e) if e.button == 1 else False)
    button.connect("key-press-event",
                   lambda w, e: popup(w, e) if e.keyval in (Gdk.KEY_Return, Gdk.KEY_space)
                   else False)

    if not wait_for(lambda: window.get_window() is not None and window.get_window().is_viewable()):
        sys.exit("the panel window never showed")
    # The menu is loaded over D-Bus before anyone clicks, as in a panel.
    if not wait_for(lambda: len(read(menu)) > 3, 20.0):
        sys.exit("the menu never loaded")
    spin(0.5)

    if CLICK is not None:
        click_through(button, menu, CLICK)
        return

    openings = []

    def close():
        for _ in range(3):
            if not menu.get_visible():
                break
            xdotool("key", "Escape")
            wait_for(lambda: False, 0.3)
        if menu.get_visible():
            sys.exit("Escape did not close the menu")

    def record(how):
        if not wait_for(menu.get_visible):
            sys.exit("the menu did not open by " + how)
        spin(0.3)
        # Each entry's submenu, opened by the pointer as a user does.
        def entry_items():
            return [i for i in menu.get_children() if i.get_submenu() is not None]

        entries = []
        # Looked up afresh each time: a layout update may replace the items.
        for index in range(len(entry_items())):
            entry = entry_items()[index]
            submenu = entry.get_submenu()
            before = len(read(submenu))
            xdotool("mousemove", *map(str, centre_of(entry)))
            wait_for(lambda: len(read(entry_items()[index].get_submenu())) > 0, 3.0)
            spin(0.3)
            entries.append({"before": before,
                            "after": len(read(entry_items()[index].get_submenu()))})
            if SCREENSHOT and how == "click" and not openings and len(entries) == 1:
                subprocess.run(["import", "-window", "root", SCREENSHOT], check=False)
        openings.append({"how": how, "rows": read(menu), "entries": entries})

    x, y = centre_of(button)
    xdotool("mousemove", str(x), str(y))
    xdotool("click", "1")
    record("click")
    close()

    xdotool("mousemove", str(x), str(y))
    xdotool("click", "1")
    record("click")
    close()

    button.grab_focus()
    window.present()
    spin(0.3)
    xdotool("key", "Return")
    record("keyboard")
    close()

    print(json.dumps({"openings": openings}))


main()
