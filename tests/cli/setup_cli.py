#!/usr/bin/env python3
"""Runs the built setup as a child process and checks what it does from the outside.

Every run gets its own scratch folder (working folder, TMPDIR, HOME, a bin folder with a copy
of setup and a pkexec stand-in), a time limit after which its whole process group is killed, and
an X watcher that records every top-level window mapped on the suite's X server; only the maps
owned by the child's pid count, since other tests share that server.

On wxGTK the toolkit's message output for graphical programs is a plain stderr writer, so the
command-line error, the usage text and the unhandled-exception report arrive on stderr and no
message box ever opens; the tests read them from there.

Usage: setup_cli.py --setup PATH --watcher PATH --payload-dir DIR --payload-tar FILE [TestCase...]
"""
import argparse
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
import command_lines  # noqa: E402

SETUP = WATCHER = PAYLOAD_DIR = PAYLOAD_TAR = None

NOBODY = 65534
RUN_LIMIT = 30  # seconds before a hanging child is killed and the test fails
WAIT_LIMIT = 30  # seconds to wait for the detached extraction or restart request

VST3 = "C:\\Program Files\\Common Files\\VST3"
BUNDLE = VST3 + "\\Velvetorrent_2_DEMO.vst3"
UNINSTALL = BUNDLE + "\\uninstall.bat"
ARCHIVE = "temp_reedforge_Velvetorrent_2_DEMO.tar"
UNINSTALL_TEXT = (
    b'REG DELETE "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall'
    b'\\Reed Forge Velvetorrent DEMO 2" /f\n'
    b'@RD /S /Q "C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3"'
)
TITLE = "Reed Forge Velvetorrent DEMO 2 Installation Wizard"
USAGE = "".join(line + "\n" for line in command_lines.USAGE_LINES)

# GLib and GTK diagnostics (and the empty line GLib may put before one) are the platform's
# chatter, not the program's output. One is expected on every run that reaches the main loop:
# the toolkit's clean-up runs twice (in OnExit and again in wxEntry) and the second removes the
# idle source the first already removed.
GLIB_NOISE = re.compile(r"^(\*\* )?\(setup:\d+\): [\w-]+-(WARNING|CRITICAL|Message|INFO|DEBUG)")


def program_output(stderr):
    lines = stderr.splitlines(keepends=True)
    kept = []
    for i, line in enumerate(lines):
        noise_next = i + 1 < len(lines) and GLIB_NOISE.match(lines[i + 1])
        if GLIB_NOISE.match(line) or (line == "\n" and noise_next):
            continue
        kept.append(line)
    return "".join(kept)


class Watcher:
    """x_map_watch watch, read on a thread so that waits stay bounded."""

    def __init__(self):
        self.proc = subprocess.Popen(
            [WATCHER, "watch"],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
        )
        self.lines = queue.Queue()
        self.maps = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        first = self._line(10)
        if first != "ready":
            self.proc.kill()
            raise RuntimeError(f"window watcher did not start: {first!r}")

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def _line(self, timeout):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            return None
        if line and line.startswith("map "):
            _, window, pid, *title = line.split(" ", 3)
            self.maps.append((window, int(pid), title[0] if title else ""))
        return line

    def wait_for_map(self, pid, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._line(0.1)
            mine = self.owned_by(pid)
            if mine:
                return mine[0]
        return None

    def owned_by(self, pid):
        # A map whose owner had already gone when the watcher asked has pid 0: count it as ours
        # rather than let a short-lived window slip through.
        return [m for m in self.maps if m[1] in (pid, 0)]

    def stop(self):
        self.proc.stdin.close()
        while self._line(10) not in ("done", None):
            pass
        self.proc.wait(10)
        self.reader.join(10)
        self.proc.stdout.close()


class Result:
    def __init__(self, code, stdout, stderr, maps, pid):
        self.code, self.stdout, self.stderr, self.maps, self.pid = code, stdout, stderr, maps, pid


class Scratch:
    """One run's folders. An unprivileged child gets them handed over."""

    def __init__(self, test, setup_folder="bin", carry_out_restart=False):
        self.root = tempfile.mkdtemp(prefix="setup-cli-")
        os.chmod(self.root, 0o755)
        test.addCleanup(shutil.rmtree, self.root, True)
        for name in ("work", "tmp", "home", "bin", "restarts"):
            os.mkdir(self.path(name))
        os.makedirs(self.path(setup_folder), exist_ok=True)
        self.setup = self.path(setup_folder, "setup")
        shutil.copy2(SETUP, self.setup)
        os.chmod(self.setup, 0o755)
        # Records every restart request, one file per call, its arguments NUL-terminated. With
        # carry_out_restart it then runs the first request as it stands, as its own user: the
        # copy it starts is still unelevated and asks again, and that request is only recorded.
        pkexec = self.path("bin", "pkexec")
        with open(pkexec, "w") as f:
            f.write(
                "#!/bin/sh\n"
                f'out="{self.path("restarts")}/$$"\n'
                'for a in "$@"; do printf \'%s\\0\' "$a"; done > "$out.part"\n'
                'mv "$out.part" "$out"\n'
            )
            if carry_out_restart:
                f.write(f'mkdir "{self.path("home", "carried-out")}" 2>/dev/null && exec "$@"\n')
        os.chmod(pkexec, 0o755)

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def listing(self, name):
        return sorted(os.listdir(self.path(name)))

    def restarts(self):
        calls = []
        for name in self.listing("restarts"):
            if not name.endswith(".part"):
                with open(self.path("restarts", name), "rb") as f:
                    calls.append([a.decode() for a in f.read().split(b"\0")[:-1]])
        return calls

    def hand_to_nobody(self):
        for name in ("work", "tmp", "home", "restarts"):
            os.chown(self.path(name), NOBODY, NOBODY)
        xauthority = os.environ.get("XAUTHORITY")
        if xauthority:
            copy = self.path("home", "Xauthority")
            shutil.copyfile(xauthority, copy)
            os.chown(copy, NOBODY, NOBODY)
            os.chmod(copy, 0o600)
            return copy
        return None


def start(scratch, args, nobody=False, tmpdir=None, prefix=()):
    env = {
        "PATH": scratch.path("bin") + ":/usr/bin:/bin",
        "HOME": scratch.path("home"),
        "TMPDIR": tmpdir or scratch.path("tmp"),
        "LANG": "C.UTF-8",
        "NO_AT_BRIDGE": "1",
    }
    if "DISPLAY" in os.environ:
        env["DISPLAY"] = os.environ["DISPLAY"]
    if "XAUTHORITY" in os.environ:
        env["XAUTHORITY"] = os.environ["XAUTHORITY"]
    command = [*prefix, scratch.setup, *args]
    if nobody:
        xauthority = scratch.hand_to_nobody()
        if xauthority:
            env["XAUTHORITY"] = xauthority
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] + command
    return subprocess.Popen(
        command,
        cwd=scratch.path("work"),
        env=env,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        text=True,
        start_new_session=True,
    )


def finish(test, proc, watcher):
    try:
        stdout, stderr = proc.communicate(timeout=RUN_LIMIT)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        stdout, stderr = proc.communicate()
        watcher.stop()
        test.fail(f"setup did not end within {RUN_LIMIT} s; stderr:\n{stderr}")
    watcher.stop()
    return Result(proc.returncode, stdout, stderr, watcher.owned_by(proc.pid), proc.pid)


def run(test, scratch, args, nobody=False, tmpdir=None, prefix=()):
    watcher = Watcher()
    return finish(test, start(scratch, args, nobody, tmpdir, prefix), watcher)


def wait_until(condition):
    deadline = time.monotonic() + WAIT_LIMIT
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def read(path):
    with open(path, "rb") as f:
        return f.read()


def payload_files():
    files = {}
    for folder, _, names in os.walk(PAYLOAD_DIR):
        for name in names:
            full = os.path.join(folder, name)
            files[os.path.relpath(full, PAYLOAD_DIR)] = read(full)
    return files


def installed_files(bundle):
    files = {}
    for folder, _, names in os.walk(bundle):
        for name in names:
            full = os.path.join(folder, name)
            try:
                files[os.path.relpath(full, bundle)] = read(full)
            except OSError:
                pass
    return files


class CommandLine(unittest.TestCase):
    REJECTED = command_lines.REJECTED

    def test_rejected_lines_report_error_then_usage_and_stop_before_the_elevation_query(self):
        # Unprivileged, a start that got past the parser would ask pkexec for a restart; as
        # root it would open the window or, after a good -s, install.
        for args, error in self.REJECTED:
            for nobody in (True, False):
                with self.subTest(args=args, user="nobody" if nobody else "root"):
                    scratch = Scratch(self)
                    result = run(self, scratch, args, nobody=nobody)
                    self.assertEqual(program_output(result.stderr), error + "\n" + USAGE)
                    self.assertEqual(result.stdout, "")
                    self.assertEqual(result.code, 255)
                    self.assertEqual(result.maps, [])
                    self.assertEqual(scratch.restarts(), [])
                    self.assertEqual(scratch.listing("work"), [])
                    self.assertEqual(scratch.listing("tmp"), [])


class Unelevated(unittest.TestCase):
    ACCEPTED = [args for args, _ in command_lines.ACCEPTED]

    def test_accepted_lines_request_the_restart_without_arguments_and_end(self):
        for args in self.ACCEPTED:
            with self.subTest(args=args):
                scratch = Scratch(self)
                result = run(self, scratch, args, nobody=True)
                self.assertEqual(program_output(result.stderr), "")
                self.assertEqual(result.code, 255)
                self.assertEqual(result.maps, [])
                # The stand-in runs detached and may still be starting when setup has ended.
                self.assertTrue(wait_until(lambda: scratch.restarts()), "no restart requested")
                calls = scratch.restarts()
                self.assertEqual(len(calls), 1, calls)
                call = calls[0]
                executable = os.path.realpath(scratch.setup)
                self.assertEqual(call[-1], executable, "the executable must come last")
                # Only an environment wrapper that hands on the display may stand before it,
                # and then only a shell that runs the executable as its $0, without arguments
                # (test_restart_really_starts_the_program_again runs it).
                prefix = call[:-1]
                if prefix:
                    self.assertEqual(prefix[0], "/usr/bin/env", call)
                    self.assertEqual(prefix[-3:], ["/bin/sh", "-c", 'exec "$0"'], call)
                    for item in prefix[1:-3]:
                        self.assertRegex(item, r"^(DISPLAY|XAUTHORITY)=", call)
                self.assertEqual(scratch.listing("work"), [])
                self.assertEqual(scratch.listing("tmp"), [])

    # A pkexec stand-in that carries the request out: the program must really start again,
    # whatever its folder is called. The started copy is still unelevated, so its own request
    # for a restart, the same as the first, is the proof that it ran.
    FOLDERS = ["bin", "opt/a=b", "it's $HOME; a b"]

    def test_restart_really_starts_the_program_again(self):
        for folder in self.FOLDERS:
            with self.subTest(folder=folder):
                scratch = Scratch(self, setup_folder=folder, carry_out_restart=True)
                result = run(self, scratch, [], nobody=True)
                self.assertEqual(result.code, 255)
                self.assertTrue(
                    wait_until(lambda: len(scratch.restarts()) >= 2),
                    f"the program did not start again: {scratch.restarts()}",
                )
                calls = scratch.restarts()
                self.assertEqual(len(calls), 2, calls)
                self.assertEqual(calls[0], calls[1])
                self.assertEqual(calls[0][-1], os.path.realpath(scratch.setup))


class SilentInstall(unittest.TestCase):
    def test_installs_without_a_window(self):
        payload = payload_files()
        archive = read(PAYLOAD_TAR)
        for args in (["-s"], ["--silent"], ["-s", "--"], ["-ss"]):
            with self.subTest(args=args):
                scratch = Scratch(self)
                bundle = scratch.path("work", BUNDLE)
                # An earlier install with a file the archive does not hold.
                os.makedirs(bundle)
                with open(os.path.join(bundle, "stale.txt"), "w") as f:
                    f.write("from an earlier install")

                result = run(self, scratch, args)
                self.assertEqual(program_output(result.stderr), "")
                self.assertEqual(result.code, 0)
                self.assertEqual(result.maps, [])
                self.assertEqual(scratch.restarts(), [])

                tmp = scratch.path("tmp")
                batches = ["temp_reedforge_0.bat", "temp_reedforge_1.bat"]
                self.assertEqual(scratch.listing("tmp"), sorted([ARCHIVE, *batches]))
                self.assertEqual(read(os.path.join(tmp, ARCHIVE)), archive)
                extraction = f'tar -xf "{tmp}/{ARCHIVE}" -C "{BUNDLE}"'
                self.assertEqual(read(os.path.join(tmp, batches[0])), extraction.encode())
                registration = read(os.path.join(tmp, batches[1]))
                self.assertEqual(len(registration), 932)
                self.assertTrue(registration.startswith(b' REG ADD "HKEY_LOCAL_MACHINE\\'))

                # Here the Windows path of the script is a plain name beside the bundle folder.
                self.assertEqual(scratch.listing("work"), sorted([BUNDLE, UNINSTALL]))
                self.assertEqual(read(scratch.path("work", UNINSTALL)), UNINSTALL_TEXT)
                wait_until(lambda: installed_files(bundle) == payload)
                self.assertEqual(installed_files(bundle), payload)


class WindowWatch(unittest.TestCase):
    """The watcher behind every "no window" above does see the wizard when it opens."""

    def test_elevated_start_without_switch_maps_the_wizard_until_closed(self):
        for args in ([], ["--"]):
            with self.subTest(args=args):
                scratch = Scratch(self)
                watcher = Watcher()
                proc = start(scratch, args)
                mapped = watcher.wait_for_map(proc.pid, RUN_LIMIT)
                if mapped:
                    subprocess.run([WATCHER, "close", mapped[0]], check=True, timeout=10)
                result = finish(self, proc, watcher)
                self.assertIsNotNone(mapped, "no window seen")
                self.assertEqual(result.maps[0][2], TITLE)
                self.assertEqual(program_output(result.stderr), "")
                self.assertEqual(result.code, 0)
                self.assertEqual(scratch.listing("work"), [])
                self.assertEqual(scratch.listing("tmp"), [])


class UnhandledException(unittest.TestCase):
    # wxGTK as built here (without its STL option) cannot name a standard exception and
    # reports it as unknown; a build that can must name the file-system error.
    REPORT = re.compile(
        r'Unhandled (unknown exception|standard exception of type "[^"]*filesystem_error[^"]*" '
        r'with message "[^"]*"); terminating the application\.\n'
    )
    # Still root, so still elevated, but no longer above file permissions: what an elevated
    # Windows process meets in a folder it may not change.
    WITHOUT_OVERRIDE = ["setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner"]

    def test_a_failing_installation_is_reported_by_the_toolkit(self):
        def locked_entry_in_old_bundle(scratch):
            locked = os.path.join(scratch.path("work", BUNDLE), "locked")
            os.makedirs(locked)
            with open(os.path.join(locked, "in-use.dll"), "w") as f:
                f.write("cannot go")
            os.chmod(locked, 0o555)
            return {}

        def read_only_working_folder(scratch):
            os.chmod(scratch.path("work"), 0o555)
            return {}

        def no_temporary_folder(scratch):
            return {"tmpdir": scratch.path("missing")}

        cases = [
            # fixture, what the working folder holds afterwards
            (locked_entry_in_old_bundle, {BUNDLE: ["locked"]}),
            (read_only_working_folder, {}),
            (no_temporary_folder, {BUNDLE: []}),
        ]
        for arrange, work_after in cases:
            with self.subTest(arrange.__name__):
                scratch = Scratch(self)
                options = arrange(scratch)
                result = run(self, scratch, ["-s"], prefix=self.WITHOUT_OVERRIDE, **options)
                self.assertRegex(program_output(result.stderr), "^" + self.REPORT.pattern + "$")
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.code, 255)
                self.assertEqual(result.maps, [])
                self.assertEqual(scratch.restarts(), [])
                self.assertEqual(scratch.listing("tmp"), [])
                self.assertEqual(scratch.listing("work"), sorted(work_after))
                for folder, entries in work_after.items():
                    self.assertEqual(sorted(os.listdir(scratch.path("work", folder))), entries)


def main():
    global SETUP, WATCHER, PAYLOAD_DIR, PAYLOAD_TAR
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--watcher", required=True)
    parser.add_argument("--payload-dir", required=True)
    parser.add_argument("--payload-tar", required=True)
    options, rest = parser.parse_known_args()
    SETUP, WATCHER = options.setup, options.watcher
    PAYLOAD_DIR, PAYLOAD_TAR = options.payload_dir, options.payload_tar
    if os.geteuid() != 0:
        sys.exit("these tests run setup as root and as nobody: run them as root")
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
