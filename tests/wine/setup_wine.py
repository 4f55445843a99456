#!/usr/bin/env python3
"""setup.exe, the Windows build of the program, run under Wine as a user meets it.

The program's windows are read through spy.exe, a small Win32 console helper (texts,
identifiers, positions, sizes, visibility), and its buttons are pressed through it without
moving the pointer; what is actually painted is read from screenshots of the X server. Every
top-level window that setup.exe maps is also recorded by the X map watcher of tests/cli, so a
window that flashes up between two looks is still seen.

Runs inside tests/wine/with-display.sh, which gives it the Wine plumbing of lib.sh (the
prefix, its environment, the installation checks) and an X server of its own.

Usage: setup_wine.py TestCase...        the tests (unittest names)
       setup_wine.py --screenshots DIR  the four states of the wizard as PNG files
"""
import collections
import json
import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shared"))
sys.path.insert(0, os.path.join(HERE, "..", "cli"))
import command_lines  # noqa: E402
import setup_cli  # noqa: E402  (its X map watcher)

SETUP = r"C:\setup\setup.exe"
SPY = r"C:\probe\spy.exe"
EXE = "setup.exe"
TITLE = "Reed Forge Velvetorrent DEMO 2 Installation Wizard"
# The toolkit's own title for its message boxes: the executable's name, capitalised.
BOX_TITLE = "Setup"
LIMIT = 60  # seconds for anything to appear, end or settle

URL = os.environ["WINE_DICTIONARY_URL"]
URL_SHOWN = os.environ["WINE_DICTIONARY_URL_SHOWN"]
with open(os.environ["WINE_AGREEMENT"], encoding="ascii") as f:
    AGREEMENT = f.read()

WHITE = (255, 255, 255)
INSTALL_YELLOW = (255, 236, 128)

ID_STATIC, ID_BACK, ID_NEXT, ID_AGREE, ID_LINK = 5999, 6000, 6001, 6002, 6004

# The pages as the user must find them: (id, class, text, x, y, width, height). Static texts
# may grow past their given size to fit their label, everything else keeps it exactly.
WELCOME_TEXT = (
    "This is the Reed Forge setup wizard for Velvetorrent DEMO 2. This program will guide you "
    "through the software installation process."
)
MUST_AGREE = "You must agree to the license terms in order to proceed."
PAGE_1 = [
    (ID_STATIC, "Static", "Welcome!", 20, 10, 520, 30),
    (ID_STATIC, "Static", WELCOME_TEXT, 20, 50, 520, 40),
    (ID_STATIC, "RichEdit", AGREEMENT, 20, 90, 504, 250),
    (ID_AGREE, "Button", "I agree.", 390, 355, 100, 20),
    (ID_BACK, "Button", "Cancel", 100, 390, 100, 30),
    (ID_NEXT, "Button", "Next", 360, 390, 100, 30),
]
PAGE_1_WARNED = PAGE_1[:3] + [(ID_STATIC, "Static", MUST_AGREE, 20, 355, 360, 20)] + PAGE_1[3:]
PAGE_2 = [
    (
        ID_STATIC,
        "Static",
        "Please shut down any audio-related programs before proceeding. They will sometimes "
        "interfere with the installation.",
        20,
        50,
        460,
        40,
    ),
    (ID_BACK, "Button", "Back", 100, 390, 100, 30),
    (ID_NEXT, "Button", "Install", 360, 390, 100, 30),
]
ADVERT = None  # the build's own wording; checked for its form only
PAGE_3 = [
    (ID_STATIC, "Static", "Thank You!", 20, 10, 0, 0),
    (ID_STATIC, "Static", "Velvetorrent DEMO 2 has been installed.", 20, 50, 460, 40),
    (ID_STATIC, "Static", "The Oxbowlark Dictionary", 20, 130, 460, 30),
    (ID_STATIC, "Static", f"We also run the Oxbowlark Dictionary ({URL_SHOWN}).", 20, 170, 460, 30),
    (ID_STATIC, "Static", ADVERT, 20, 200, 420, 30),
    (ID_LINK, "Button", "Open Oxbowlark in web browser", 115, 270, 310, 30),
    (ID_BACK, "Button", "Back", 100, 390, 100, 30),
    (ID_NEXT, "Button", "Close", 360, 390, 100, 30),
]
# The button colours each page must show.
BUTTON_COLOURS = {
    1: {ID_BACK: WHITE, ID_NEXT: WHITE},
    2: {ID_BACK: WHITE, ID_NEXT: INSTALL_YELLOW},
    3: {ID_BACK: WHITE, ID_NEXT: WHITE, ID_LINK: WHITE},
}


def flat(text):
    """A label without its line breaks: the toolkit breaks long labels to fit."""
    return " ".join(text.replace("\r", " ").replace("\n", " ").split())


def lines_of(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


# --------------------------------------------------------------------------------------------
# Wine, the spy and the lib.sh plumbing


def wine(*args, check=True, timeout=LIMIT):
    result = subprocess.run(
        ["wine", *args], capture_output=True, text=True, encoding="utf-8", timeout=timeout
    )
    if check and result.returncode != 0:
        raise AssertionError(f"wine {args} failed ({result.returncode}): {result.stderr}")
    return result


def lib(function, *args):
    """Calls a function of lib.sh, the Wine tests' shared plumbing; its output, or a failure."""
    result = subprocess.run(
        ["bash", "-c", f'source "$WINE_LIB" && {function} "$@"', "lib", *args],
        capture_output=True,
        text=True,
        timeout=LIMIT * 2,
    )
    if result.returncode != 0:
        raise AssertionError(f"{function} {args}: {result.stderr.strip()}")
    return result.stdout


def windows():
    """The top-level windows of every running setup.exe, as spy.exe reads them."""
    # The first Wine program on a new X server can stall while Wine sets up its desktop; a
    # look that hangs is taken again.
    for attempt in range(3):
        try:
            return json.loads(wine(SPY, "list", EXE, timeout=20).stdout)
        except subprocess.TimeoutExpired:
            if attempt == 2:
                raise
    return []


def spy(command, window):
    wine(SPY, command, str(window["hwnd"]))


def wait_for(find, what, timeout=LIMIT):
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.2)


class Shot:
    """Pixels of the X server's screen, or of a rectangle of it, as RGB triples."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def crop(self, box):
        x0, y0, x1, y1 = box
        rows = [self.data[(y * self.width + x0) * 3 : (y * self.width + x1) * 3] for y in range(y0, y1)]
        return Shot(x1 - x0, y1 - y0, b"".join(rows))

    def colours(self):
        """(count, colour) for every colour in it."""
        counts = collections.Counter(
            tuple(self.data[i : i + 3]) for i in range(0, len(self.data), 3)
        )
        return [(n, c) for c, n in counts.items()]

    def tobytes(self):
        return self.data

    def save(self, path):
        subprocess.run(
            ["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-", path],
            input=self.data,
            check=True,
        )


def screenshot():
    size = subprocess.run(
        ["xdpyinfo"], capture_output=True, text=True, check=True, timeout=LIMIT
    ).stdout
    width, height = map(int, size.split("dimensions:")[1].split()[0].split("x"))
    data = subprocess.run(
        ["import", "-window", "root", "-depth", "8", "rgb:-"],
        capture_output=True,
        check=True,
        timeout=LIMIT,
    ).stdout
    return Shot(width, height, data)


def park_pointer():
    """Out of every window's way: a page must paint itself without being touched."""
    subprocess.run(["xdotool", "mousemove", "1279", "1023"], check=True)


def temp_folder():
    return wine(r"C:\probe\probe.exe", "temp").stdout.strip()


def temp_unix():
    return subprocess.run(
        ["winepath", "-u", temp_folder()], capture_output=True, text=True, check=True
    ).stdout.strip()


def batch_files():
    folder = temp_unix()
    return sorted(n for n in os.listdir(folder) if n.startswith("temp_reedforge_"))


def clear_temp_files():
    folder = temp_unix()
    for name in os.listdir(folder):
        if name.startswith("temp_reedforge_"):
            os.remove(os.path.join(folder, name))


# --------------------------------------------------------------------------------------------
# One start of setup.exe


class Run:
    def __init__(self, test, args=()):
        self.test = test
        wait_for(lambda: not windows(), "an earlier setup.exe to be gone")
        self.watcher = setup_cli.Watcher()
        self.proc = subprocess.Popen(
            ["wine", SETUP, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE
        )
        self.code = None
        test.addCleanup(self.kill)

    def kill(self):
        """Ends this start, whatever it is doing, and waits until its windows are gone."""
        if self.proc.poll() is None:
            subprocess.run(["wine", "taskkill", "/f", "/im", EXE], capture_output=True)
            try:
                self.proc.wait(LIMIT)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.communicate()
        if self.watcher:
            self.watcher.stop()
            self.watcher = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.kill()
        return False

    def maps(self):
        """Every top-level window setup.exe has mapped so far."""
        self.watcher._line(0.05)
        return self.watcher.owned_by(self.proc.pid)

    def finish(self, timeout=LIMIT):
        try:
            self.code = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.test.fail(f"setup.exe did not end within {timeout} s")
        if not self.proc.stdout.closed:
            self.proc.communicate()
        maps = self.maps()
        self.watcher.stop()
        self.watcher = None
        return self.code, maps

    def wizard(self):
        """The main window, once it shows, and the controls of its panel that show."""
        for window in windows():
            if window["visible"] and window["text"] == TITLE:
                panels = [c for c in window["children"] if c["parent"] == window["hwnd"]]
                if len(panels) == 1:
                    panel = panels[0]
                    shown = [
                        c
                        for c in window["children"]
                        if c["parent"] == panel["hwnd"] and c["visible"]
                    ]
                    return window, panel, shown
        return None

    def box(self, title=BOX_TITLE):
        """A message box of the program's with its text in place."""
        for window in windows():
            if window["visible"] and window["class"] == "#32770" and window["text"] == title:
                texts = [c for c in window["children"] if c["class"] == "Static" and c["text"]]
                buttons = [c for c in window["children"] if c["class"] == "Button"]
                if texts and buttons:
                    return window, texts, buttons
        return None

    def wait_page(self, expected):
        """Waits until the panel shows exactly the controls of that page; returns them."""

        def matches():
            found = self.wizard()
            if not found:
                return None
            window, panel, shown = found
            if [(c["id"], c["class"][:8]) for c in shown] != [
                (e[0], e[1][:8]) for e in expected
            ]:
                return None
            for control, want in zip(shown, expected):
                if want[2] is not None and flat(control["text"]) != flat(want[2]):
                    return None
            return window, panel, shown

        return wait_for(matches, f"the page with {[e[2] and e[2][:20] for e in expected]}")

    def press(self, control):
        spy("click", control)

    def answer_box(self, expected_text, title=BOX_TITLE, button="OK"):
        """Checks the message box that shows and presses its button; returns the box."""
        window, texts, buttons = wait_for(lambda: self.box(title), f"a box titled {title!r}")
        self.test.assertIn(expected_text, [t["text"] for t in texts])
        labels = [b["text"] for b in buttons]
        self.test.assertIn(button, labels)
        shot = screenshot()
        spy("click", buttons[labels.index(button)])
        wait_for(lambda: not any(w["hwnd"] == window["hwnd"] for w in windows()), "the box to go")
        return window, shot


# --------------------------------------------------------------------------------------------
# What a page must look like


def region(shot, window, control):
    """The control's pixels: its rectangle lies in the client area of the window's panel."""
    cx, cy = window["client"][0], window["client"][1]
    x, y, w, h = control["rect"]
    return shot.crop((cx + x, cy + y, cx + x + w, cy + y + h))


def dominant(image):
    return max(image.colours())[1]


def has_colour(image, colour, tolerance=40):
    return any(
        all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))
        for _, pixel in image.colours()
    )


def is_blue(colour):
    r, g, b = colour
    return b > 120 and b > r + 40


class PageChecks:
    """Mixed into the wizard tests: a page's controls, layout and painting."""

    def check_controls(self, window, shown, expected):
        self.assertEqual(window["rect"][2:], [560, 480], "the window's outer size")
        for control, (cid, cls, text, x, y, w, h) in zip(shown, expected):
            with self.subTest(control=text and text[:30]):
                self.assertEqual(control["id"], cid)
                self.assertTrue(control["class"].startswith(cls), control["class"])
                if cls == "RichEdit":
                    self.assertEqual(lines_of(control["text"]), text)
                elif text is None:
                    self.assertEqual(len(flat(control["text"])), 162, control["text"])
                    self.assertTrue(control["text"].isascii())
                else:
                    self.assertEqual(flat(control["text"]), text)
                self.assertEqual(control["rect"][:2], [x, y])
                if cls == "Static":
                    self.assertGreaterEqual(control["rect"][2], w)
                    self.assertGreaterEqual(control["rect"][3], h)
                else:
                    self.assertEqual(control["rect"][2:], [w, h])

    def check_layout(self, window, shown):
        """Every text inside the window and clear of every other control."""
        client_width = window["client"][2]
        for i, a in enumerate(shown):
            ax, ay, aw, ah = a["rect"]
            address_row = URL_SHOWN in a["text"]
            with self.subTest(text=a["text"][:30]):
                if not address_row:  # that one line may run off to the right
                    self.assertLessEqual(ax + aw, client_width, "runs off the window")
                for b in shown[i + 1 :]:
                    bx, by, bw, bh = b["rect"]
                    overlap = ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah
                    self.assertFalse(overlap, f"{a['text'][:20]!r} overlaps {b['text'][:20]!r}")

    def check_painted(self, page, window, shown):
        """The buttons show as the page built them, without the pointer passing over them:
        the right colour, and the same pixels as after the whole window is painted anew."""
        time.sleep(0.5)
        before = screenshot()
        spy("redraw", window)
        time.sleep(0.5)
        after = screenshot()
        for control in shown:
            colour = BUTTON_COLOURS[page].get(control["id"])
            if colour is None:
                continue
            with self.subTest(button=control["text"]):
                painted = region(before, window, control)
                self.assertEqual(dominant(painted), colour)
                self.assertTrue(
                    has_colour(painted, (0, 0, 0), 90), "no label painted on the button"
                )
                self.assertTrue(
                    painted.tobytes() == region(after, window, control).tobytes(),
                    "the button showed stale paint until the window was painted anew",
                )

    def show(self, run, page, expected, painted=True):
        window, panel, shown = run.wait_page(expected)
        self.check_controls(window, shown, expected)
        self.check_layout(window, shown)
        if painted:
            self.check_painted(page, window, shown)
        return window, shown


def control(shown, cid, text=None):
    for c in shown:
        if c["id"] == cid and (text is None or flat(c["text"]) == text):
            return c
    raise AssertionError(f"no control {cid} {text!r}")


# --------------------------------------------------------------------------------------------
# The tests


class CommandLine(unittest.TestCase):
    def test_rejected_lines_show_error_then_usage_and_end(self):
        usage = "\n".join(command_lines.USAGE_LINES) + "\n"
        for args, error in command_lines.REJECTED:
            with self.subTest(args=args):
                lib("reset_installation")
                clear_temp_files()
                with Run(self, args) as run:
                    run.answer_box(error + "\n")
                    run.answer_box(usage)
                    code, maps = run.finish()
                self.assertEqual(code, 255)
                # Message boxes and nothing else: no wizard.
                self.assertTrue(maps)
                self.assertEqual({m[2] for m in maps}, {BOX_TITLE})
                self.assertEqual(batch_files(), [])
                self.assertTrue(os.path.exists(os.path.join(bundle(), "Contents", "stale.dll")))

    def test_the_boxes_carry_the_information_icon(self):
        run = Run(self, ["-x"])
        window, texts, _ = wait_for(run.box, "the error box")
        time.sleep(0.3)
        shot = screenshot()
        icons = [c for c in window["children"] if c["class"] == "Static" and not c["text"]]
        self.assertEqual(len(icons), 1)
        x, y, w, h = icons[0]["screen"]
        icon = shot.crop((x, y, x + w, y + h))
        self.assertTrue(is_blue(dominant_non_grey(icon)), "not the blue information icon")
        run.kill()

    def test_accepted_lines(self):
        for args, silent in command_lines.ACCEPTED:
            with self.subTest(args=args):
                lib("reset_installation")
                clear_temp_files()
                with Run(self, args) as run:
                    if silent:
                        code, maps = run.finish()
                        self.assertEqual(maps, [])
                    else:
                        window, _, _ = run.wait_page(PAGE_1)
                        spy("close", window)
                        code, _ = run.finish()
                self.assertEqual(code, 0)
                expected = [
                    "temp_reedforge_0.bat",
                    "temp_reedforge_1.bat",
                    "temp_reedforge_Velvetorrent_2_DEMO.tar",
                ]
                self.assertEqual(batch_files(), expected if silent else [])


def dominant_non_grey(image):
    colours = [(n, c) for n, c in image.colours() if max(c) - min(c) > 30]
    return max(colours)[1] if colours else (0, 0, 0)


def bundle():
    return os.path.join(
        os.environ["WINEPREFIX"],
        "drive_c",
        "Program Files",
        "Common Files",
        "VST3",
        "Velvetorrent_2_DEMO.vst3",
    )


def installed(temp):
    """The installation's batch files run on their own; waits until everything is there."""

    def complete():
        try:
            lib("check_installation", temp)
            return True
        except AssertionError:
            return False

    wait_for(complete, "the installation to be complete")


class Silent(unittest.TestCase):
    def test_silent_switch_installs_without_a_window_and_ends(self):
        for args in (["-s"], ["--silent"]):
            with self.subTest(args=args):
                lib("reset_installation")
                clear_temp_files()
                with Run(self, args) as run:
                    code, maps = run.finish()
                self.assertEqual(code, 0)
                self.assertEqual(maps, [])
                installed(temp_folder())

    def test_uninstall_round_trip(self):
        lib("reset_installation")
        run = Run(self, ["-s"])
        self.assertEqual(run.finish()[0], 0)
        installed(temp_folder())
        lib("run_uninstall_script")
        self.assertFalse(os.path.exists(bundle()))


class Wizard(unittest.TestCase, PageChecks):
    def setUp(self):
        park_pointer()
        lib("reset_installation")
        clear_temp_files()

    def test_clicked_through(self):
        run = Run(self)
        window, shown = self.show(run, 1, PAGE_1)
        self.assertFalse(control(shown, ID_AGREE)["checked"])

        # The gate: without agreement the page comes back with the red warning.
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 1, PAGE_1_WARNED)
        warning = region(screenshot(), window, control(shown, ID_STATIC, MUST_AGREE))
        self.assertTrue(has_colour(warning, (255, 0, 0), 60), "the warning is not red")
        self.assertTrue(os.path.exists(os.path.join(bundle(), "Contents", "stale.dll")))

        run.press(control(shown, ID_AGREE))
        wait_for(lambda: control(run.wait_page(PAGE_1_WARNED)[2], ID_AGREE)["checked"], "a tick")
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 2, PAGE_2)

        # Back shows page 1 ticked and without the warning.
        run.press(control(shown, ID_BACK))
        window, shown = self.show(run, 1, PAGE_1)
        self.assertTrue(control(shown, ID_AGREE)["checked"])
        self.assertEqual(batch_files(), [])

        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 2, PAGE_2)
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 3, PAGE_3)
        temp = temp_folder()
        installed(temp)

        # Back and Install again: the next two batch files, the same texts.
        run.press(control(shown, ID_BACK))
        window, shown = self.show(run, 2, PAGE_2)
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 3, PAGE_3)
        folder = temp_unix()
        wait_for(lambda: len(batch_files()) == 5, "batch files 2 and 3")
        for first, second in ((0, 2), (1, 3)):
            self.assertEqual(
                setup_cli.read(os.path.join(folder, f"temp_reedforge_{first}.bat")),
                setup_cli.read(os.path.join(folder, f"temp_reedforge_{second}.bat")),
            )
        installed(temp)

        run.press(control(shown, ID_NEXT, "Close"))
        self.assertEqual(run.finish()[0], 0)

    def test_cancel_and_the_close_box_end_with_0_and_install_nothing(self):
        run = Run(self)
        window, shown = self.show(run, 1, PAGE_1, painted=False)
        run.press(control(shown, ID_BACK))
        self.assertEqual(run.finish()[0], 0)

        run = Run(self)
        window, shown = self.show(run, 1, PAGE_1, painted=False)
        run.press(control(shown, ID_AGREE))
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 2, PAGE_2, painted=False)
        spy("close", window)
        self.assertEqual(run.finish()[0], 0)
        self.assertEqual(batch_files(), [])
        self.assertTrue(os.path.exists(os.path.join(bundle(), "Contents", "stale.dll")))


class Failures(unittest.TestCase, PageChecks):
    def test_link_without_a_browser_reports_and_keeps_the_page(self):
        # A bare prefix hands web addresses to winebrowser; without that there is no browser.
        for scheme in ("http", "https"):
            wine("reg", "delete", rf"HKEY_CLASSES_ROOT\{scheme}", "/f", check=False)
        park_pointer()
        run = Run(self)
        window, shown = self.show(run, 1, PAGE_1, painted=False)
        run.press(control(shown, ID_AGREE))
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 2, PAGE_2, painted=False)
        run.press(control(shown, ID_NEXT))
        window, shown = self.show(run, 3, PAGE_3, painted=False)

        for attempt in range(2):  # every click tries again, and reports again
            with self.subTest(attempt=attempt):
                run.press(control(shown, ID_LINK))
                dialog = wait_for(lambda: error_dialog(), "the toolkit's error dialog")
                texts = [flat(c["text"]) for c in dialog["children"]]
                self.assertIn(f'Could not open URL "{URL}"', texts)
                # Two records: the launcher's own goes under the dialog's details.
                labels = [c["text"] for c in dialog["children"]]
                self.assertTrue(any("Details" in label for label in labels), labels)
                spy("close", dialog)
                wait_for(lambda: not error_dialog(), "the dialog to go")
                window, shown = self.show(run, 3, PAGE_3)
        run.press(control(shown, ID_NEXT, "Close"))
        self.assertEqual(run.finish()[0], 0)

    def test_silent_run_without_temporary_folder_reports_the_exception(self):
        lib("reset_installation")
        lib("set_user_temp", r"C:\no-such-folder")
        self.addCleanup(lib, "set_user_temp", "")
        run = Run(self, ["-s"])
        box = wait_for(run.box, "the report")
        report = [t["text"] for t in box[1]][0]
        self.assertRegex(
            report,
            r'^Unhandled standard exception of type "[^"]*filesystem_error[^"]*" with message '
            r'"[^"]*"; terminating the application\.\n$',
        )
        run.answer_box(report)
        code, maps = run.finish()
        self.assertEqual(code, 255)
        self.assertEqual([m[2] for m in maps], [BOX_TITLE])
        # The bundle folder was replaced before the temporary folder was asked for.
        self.assertEqual(os.listdir(bundle()), [])


def error_dialog():
    for window in windows():
        if window["visible"] and window["text"] == f"{BOX_TITLE} Error":
            return window
    return None


# --------------------------------------------------------------------------------------------
# Screenshots of the four states, for people to look at


def screenshots(folder):
    os.makedirs(folder, exist_ok=True)
    park_pointer()
    lib("reset_installation")

    class Holder(unittest.TestCase):
        def runTest(self):
            pass

    holder = Holder()
    run = Run(holder)

    def save(name, expected):
        window, _, shown = run.wait_page(expected)
        time.sleep(0.7)
        x, y, w, h = window["screen"]
        path = os.path.join(folder, name)
        screenshot().crop((x, y, x + w, y + h)).save(path)
        print(path)
        return shown

    shown = save("page1.png", PAGE_1)
    run.press(control(shown, ID_NEXT))
    shown = save("page1-warning.png", PAGE_1_WARNED)
    run.press(control(shown, ID_AGREE))
    run.press(control(shown, ID_NEXT))
    shown = save("page2.png", PAGE_2)
    run.press(control(shown, ID_NEXT))
    save("page3.png", PAGE_3)
    run.kill()
    holder.doCleanups()


def main():
    setup_cli.WATCHER = os.environ["WINE_X_MAP_WATCH"]
    if len(sys.argv) == 3 and sys.argv[1] == "--screenshots":
        screenshots(sys.argv[2])
        return
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[1:]])


if __name__ == "__main__":
    main()
