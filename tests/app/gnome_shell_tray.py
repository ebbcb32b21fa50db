#!/usr/bin/python3
"""Quorril's icon and menu in a real GNOME Shell with the AppIndicator extension.

Usage: gnome_shell_tray.py QUORRIL_BINARY [--screenshots DIR]

Starts a headless shell through scripts/gnome-shell-session.sh, Quorril with its sample data in
it, and works the icon with a virtual pointer as a person would: the icon must stand out from the
top bar, a click opens the shell's own menu whose labels read as Quorril writes them, and a
double-click opens the list window and nothing else. With --screenshots it saves pictures of
each step there.

Slow and heavy, so it runs only with QUORRIL_GNOME_SHELL_TESTS=1 and exits 77 (skipped)
otherwise.
"""
import argparse
import collections
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_SCRIPT = os.path.join(HERE, "..", "..", "scripts", "gnome-shell-session.sh")

# The sample pull requests of -mockData, newest update first, as the menu lists them:
# (repository, title, the word that stands in for the entry's symbol or None).
SAMPLES = [
    ("example/backend-api", "Update dependencies to latest versions", "Draft"),
    ("example/awesome-app", "Add new authentication flow with OAuth2 support", None),
    ("example/ui-components", "Implement dark mode support for settings panel", "Re-requested"),
    ("example/awesome-app", "Fix memory leak in background refresh task", "Failing"),
    ("example/testing-suite", "Add comprehensive test coverage for API endpoints", None),
]

# Finds Quorril's button in the top bar; the body of every probe below may use `button`.
PRELUDE = """
const {Clutter, GLib, Meta} = imports.gi;
const button = Object.values(Main.panel.statusArea)
    .find(a => a._indicator?.id === 'org.quorril.Quorril');
const box = actor => {
    const [x, y] = actor.get_transformed_position();
    const [width, height] = actor.get_transformed_size();
    return [Math.round(x), Math.round(y), Math.round(width), Math.round(height)];
};
const focused = () => global.display.focus_window?.get_title() ?? null;
const windows = () => global.get_window_actors().map(a => a.meta_window)
    .map(w => ({title: w.get_title(), normal: w.get_window_type() === Meta.WindowType.NORMAL}));
"""

MENU_TREE = """
const walk = menu => menu._getMenuItems().map(item => {
    const node = {label: item.label ? item.label.text : null,
                  separator: item instanceof imports.ui.popupMenu.PopupSeparatorMenuItem};
    if (item.menu && item.menu !== menu)
        node.children = walk(item.menu);
    return node;
});
return walk(button.menu);
"""


def pointer(actions):
    """JavaScript that plays pointer ACTIONS at the centre of the button: "click" or "away"."""
    return """
    global._quorrilTestPointer ??= Clutter.get_default_backend().get_default_seat()
        .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    const device = global._quorrilTestPointer;
    const [x, y, width, height] = box(button);
    let time = GLib.get_monotonic_time();
    for (const action of %s) {
        if (action === 'away') {
            device.notify_absolute_motion(time += 1000, 640, 500);
            continue;
        }
        device.notify_absolute_motion(time += 1000, x + width / 2, y + height / 2);
        device.notify_button(time += 20000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        device.notify_button(time += 20000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
    }
    return true;
    """ % json.dumps(actions)


def entry_label(repository, title, marker):
    """The menu's line for a pull request: the title cut after 35 characters."""
    cut = title if len(title) < 36 else title[:35] + "\u2026"
    return ("[%s] " % marker if marker else "") + repository + " \u00b7 " + cut


class Session:
    def __init__(self, folder):
        self.env = dict(os.environ, QUORRIL_GNOME_SHELL_SESSION=os.path.join(folder, "session"))

    def script(self, *args):
        done = subprocess.run([SESSION_SCRIPT, *args], env=self.env, capture_output=True,
                              text=True, timeout=180)
        if done.returncode != 0:
            raise RuntimeError("gnome-shell-session.sh %s failed:\n%s%s"
                               % (args[0], done.stdout, done.stderr))
        return done.stdout

    def eval(self, body):
        out = self.script("eval", "(() => {%s\n%s})()" % (PRELUDE, body)).strip()
        return json.loads(out) if out else None

    def wait(self, body, what, seconds=20):
        deadline = time.monotonic() + seconds
        while True:
            value = self.eval(body)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.1)

    def screenshot(self, path, area):
        self.script("screenshot", path, *map(str, area))


def pixels_standing_out(image, area, background, threshold=96):
    """How many pixels in AREA (x, y, width, height) differ in lightness from BACKGROUND by at
    least THRESHOLD of 255, and how many pixels the area holds."""
    x, y, width, height = area
    crop = image.crop((x, y, x + width, y + height)).convert("RGB")
    light = lambda rgb: 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    base = light(background)
    return sum(1 for rgb in crop.getdata() if abs(light(rgb) - base) >= threshold), width * height


class GnomeShellTray(unittest.TestCase):
    binary = None
    shots = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="quorril-gnome-shell-test.")
        # The session may run as another user, who must reach its folder.
        os.chmod(cls.folder, 0o711)
        cls.session = Session(cls.folder)
        try:
            cls.session.script("start", "--no-quorril")
            # The first-run window would cover the desktop; it has tests of its own.
            cls.session.script("run", cls.binary, "config", "hasCompletedOnboarding", "true")
            cls.session.script("launch", "--quorril", cls.binary, "--", "-mockData")
            cls.session.wait("return button.menu._getMenuItems().length > 0 && "
                             "button._indicator.accessibleName.startsWith('5 ');",
                             "the menu and the count of the sample data")
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.session.script("stop")
        finally:
            shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.session.eval("button.menu.close(); "
                          "global.get_window_actors().forEach(a => a.meta_window.delete(0));"
                          + pointer(["away"]))
        self.session.wait("return !button.menu.isOpen && global.get_window_actors().length === 0 "
                          "&& !button.hover;", "a quiet desktop")

    def shoot(self, name, area, scale=1):
        if not self.shots:
            return
        from PIL import Image
        path = os.path.join(self.shots, name)
        self.session.screenshot(path, area)
        image = Image.open(path)
        if scale != 1:
            image = image.resize((image.width * scale, image.height * scale), Image.NEAREST)
        image.save(path, optimize=True)

    def menu_area(self, margin=12):
        """The top of the screen down to just below the open menu."""
        _, y, _, height = self.session.eval("return box(button.menu.actor);")
        return [0, 0, 1280, min(800, y + height + margin)]

    def test_icon_stands_out_from_the_top_bar(self):
        from PIL import Image
        panel_height = self.session.eval("return Main.panel.height;")
        x, y, width, height = self.session.eval("return box(button._icon);")
        strip = os.path.join(self.folder, "panel.png")
        self.session.screenshot(strip, [0, 0, 1280, panel_height])
        image = Image.open(strip).convert("RGB")
        background = collections.Counter(image.getdata()).most_common(1)[0][0]
        # The icon is square, centred in its actor. The count's badge in its lower right
        # corner keeps a rim of the other tone and shows on any bar; the glyph is what can
        # vanish, so look at the upper left quarter, where the badge does not reach.
        side = min(width, height)
        quarter = [x + (width - side) // 2, y + (height - side) // 2, side // 2, side // 2]
        standing_out, total = pixels_standing_out(image, quarter, background)
        self.assertGreaterEqual(standing_out, total * 3 // 16,
                                "the icon's glyph at %s hardly shows on the top bar (colour %s)"
                                % (quarter, background))
        self.shoot("top-bar.png", [880, 0, 400, panel_height], scale=2)

    def test_click_opens_the_shells_menu_with_the_labels_as_written(self):
        self.session.eval(pointer(["click"]))
        self.session.wait("return button.menu.isOpen;", "the menu to open")
        tree = self.session.eval(MENU_TREE)
        top = [None if item["separator"] else item["label"] for item in tree]
        expected = (["5 PRs awaiting review", None]
                    + [entry_label(*sample) for sample in SAMPLES]
                    + [None, "Refresh Now", "Settings...", None, "Quit"])
        self.assertEqual(top, expected)
        for item, (_, _, marker) in zip(tree[2:], SAMPLES):
            labels = [child["label"] for child in item.get("children", [])]
            self.assertIn("Open in Browser", labels, item["label"])
            self.assertEqual("Draft" in labels, marker == "Draft", item["label"])
        self.assertEqual(self.session.eval("return windows();"), [],
                         "a click opens the shell's menu and no window")
        self.shoot("menu.png", self.menu_area())

        # A draft's row opens to its details.
        self.session.eval("button.menu._getMenuItems()[2].setSubmenuShown(true); return true;")
        self.session.wait("return button.menu._getMenuItems()[2].menu.isOpen;",
                          "the draft's submenu")
        self.shoot("draft.png", self.menu_area())

    def test_double_click_opens_the_list_window_and_nothing_else(self):
        self.session.eval(pointer(["click", "click"]))
        shown = self.session.wait("return windows().length > 0 && windows();",
                                  "the list window")
        # The extension opens its menu after a single click once the double-click time is
        # over: give it that long, and Quorril time to show anything else it would.
        time.sleep(1)
        shown = self.session.eval("return windows();")
        # The list window, which carries the count in its title, alone: a menu drawn by Quorril
        # would be a window of its own, titled plain "Quorril".
        self.assertEqual(shown, [{"title": "(5) Quorril", "normal": True}])
        self.assertFalse(self.session.eval("return button.menu.isOpen;"),
                         "a double-click leaves the menu closed")
        self.shoot("double-click.png", [0, 0, 1280, 800])

    def test_the_menu_fits_the_screen_and_snoozes_from_an_entry(self):
        # The smallest limit, so the five samples run past it.
        self.session.script("run", self.binary, "config", "menuEntryLimit", "3")
        try:
            self.session.wait("return button.menu._getMenuItems().some("
                              "i => i.label && i.label.text.startsWith('Show All 5'));",
                              "the menu to follow the limit")
            self.session.eval(pointer(["click"]))
            self.session.wait("return button.menu.isOpen;", "the menu to open")
            tree = self.session.eval(MENU_TREE)
            labels = [item["label"] for item in tree if not item["separator"]]
            self.assertEqual(labels[0], "5 PRs awaiting review")
            self.assertEqual(labels[1:4], [entry_label(*sample) for sample in SAMPLES[:3]])
            self.assertEqual(labels[4], "Show All 5 in the List Window\u2026")
            # Quit can be reached: the whole menu is on the screen.
            _, y, _, height = self.session.eval("return box(button.menu.actor);")
            self.assertLessEqual(y + height, 800)
            quit_box = self.session.eval(
                "const quit = button.menu._getMenuItems().find("
                "i => i.label && i.label.text === 'Quit'); return box(quit);")
            self.assertLessEqual(quit_box[1] + quit_box[3], 800)
            # Snoozing is a row of the entry's own submenu, which the extension can show.
            third = entry_label(*SAMPLES[2])
            for item in tree:
                if item["label"] == third:
                    self.assertIn("Snooze for a Day", [c["label"] for c in item["children"]])
                    self.assertFalse(any("children" in c for c in item["children"]),
                                     "no submenu inside a submenu")
            self.shoot("menu-limited.png", self.menu_area())
            find_entry = ("const entry = button.menu._getMenuItems().find("
                          "i => i.label && i.label.text === %s);" % json.dumps(third))
            self.session.eval(find_entry + "entry.setSubmenuShown(true); return true;")
            self.session.wait(find_entry + "return entry.menu.isOpen;", "the entry's submenu")
            # The shell shows a submenu within the menu and scrolls it where the screen ends.
            self.session.eval(find_entry + "const adjustment = entry.menu.actor.vscroll.adjustment;"
                              "adjustment.value = adjustment.upper - adjustment.page_size;"
                              "return true;")
            time.sleep(0.5)
            # Clicked with the pointer, as a person does: the extension takes the event's time.
            self.session.eval(find_entry + """
                const choice = entry.menu._getMenuItems().find(
                    i => i.label && i.label.text === 'Snooze for a Day');
                global._quorrilTestPointer ??= Clutter.get_default_backend().get_default_seat()
                    .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
                const device = global._quorrilTestPointer;
                const [x, y, width, height] = box(choice);
                const [, top, , shown] = box(entry.menu.actor);
                if (y < top || y + height > top + shown)
                    throw new Error('Snooze for a Day is out of sight');
                let time = GLib.get_monotonic_time();
                device.notify_absolute_motion(time += 1000, x + width / 2, y + height / 2);
                device.notify_button(time += 20000, Clutter.BUTTON_PRIMARY,
                                     Clutter.ButtonState.PRESSED);
                device.notify_button(time += 20000, Clutter.BUTTON_PRIMARY,
                                     Clutter.ButtonState.RELEASED);
                return true;""")
            self.session.wait("return button._indicator.accessibleName.startsWith('4 ');",
                              "the count to leave the snoozed entry out")
            self.session.wait("return button.menu._getMenuItems().some("
                              "i => i.label && i.label.text === 'Snoozed (1)');",
                              "the Snoozed section")
        finally:
            self.session.eval("button.menu.close(); return true;")
            self.session.script("run", "sh", "-c", self.binary +
                                " wake https://github.com/example/ui-components/pull/321 || true")
            self.session.script("run", self.binary, "config", "menuEntryLimit", "10")

    def test_double_click_raises_the_list_window_over_another(self):
        self.session.eval(pointer(["click", "click"]))
        self.session.wait("return focused() === '(5) Quorril';", "the list window")
        self.session.script("run", "gdbus", "call", "--session", "--dest", "org.quorril.Quorril",
                            "--object-path", "/org/quorril/Quorril",
                            "--method", "org.quorril.Quorril1.ShowSettings")
        self.session.wait("return focused() === 'Settings \u2014 Quorril';", "the settings window")
        self.session.eval(pointer(["away", "click", "click"]))
        self.session.wait("return focused() === '(5) Quorril';",
                          "the list window to come to the front again", seconds=5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--screenshots")
    args, rest = parser.parse_known_args()
    if os.environ.get("QUORRIL_GNOME_SHELL_TESTS") != "1":
        print("skipped: set QUORRIL_GNOME_SHELL_TESTS=1 to run the GNOME Shell test")
        return 77
    GnomeShellTray.binary = os.path.abspath(args.binary)
    if args.screenshots:
        GnomeShellTray.shots = os.path.abspath(args.screenshots)
        os.makedirs(GnomeShellTray.shots, exist_ok=True)
    program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
