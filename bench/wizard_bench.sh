#!/usr/bin/env bash
# Whole-process cost of "setup -s" beside a bare wxGTK program that creates and closes a hidden
# frame: wall time and peak resident memory of each process, over several runs, side by side.
# Run after a build (scripts/build.sh), as root so that setup takes the silent install rather
# than the restart: bench/wizard_bench.sh [runs]. Without a display it runs under Xvfb.
# setup's time ends when it does: the extraction it starts runs on detached, and is waited for
# between runs only so that it does not compete with the next one.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
bin=$PWD/build/bin
for program in setup bench_hidden_frame; do
    [ -x "$bin/$program" ] || { echo "build first: $bin/$program is missing" >&2; exit 1; }
done
if [ "$(id -u)" -ne 0 ]; then
    echo "run as root: unelevated, setup only requests a restart" >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

python3 - "$bin" "$runs" <<'PY'
import os, shutil, statistics, subprocess, sys, tempfile, time

bin_dir, runs = sys.argv[1], int(sys.argv[2])
bundle = "C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3"
marker = os.path.join(bundle, "Contents", "Resources", "editor.uidesc")


def measure(command, scratch):
    work, tmp = os.path.join(scratch, "work"), os.path.join(scratch, "tmp")
    os.makedirs(work)
    os.makedirs(tmp)
    env = dict(os.environ, TMPDIR=tmp, NO_AT_BRIDGE="1")
    start = time.perf_counter()
    proc = subprocess.Popen(command, cwd=work, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{command[0]} ended with {proc.returncode}")
    return wall, usage.ru_maxrss


def settle(scratch):
    # Let a detached extraction finish before the next run starts.
    deadline = time.monotonic() + 30
    path = os.path.join(scratch, "work", marker)
    while os.path.exists(os.path.join(scratch, "work", bundle)) and not os.path.exists(path):
        if time.monotonic() > deadline:
            break
        time.sleep(0.02)


programs = [("setup -s", [os.path.join(bin_dir, "setup"), "-s"]),
            ("hidden wxGTK frame", [os.path.join(bin_dir, "bench_hidden_frame")])]
root = tempfile.mkdtemp(prefix="wizard-bench-")
results = {name: [] for name, _ in programs}
try:
    for i in range(runs + 1):  # the first round only warms the caches
        for name, command in programs:
            scratch = os.path.join(root, f"{i}-{len(results[name])}-{name.split()[0]}")
            sample = measure(command, scratch)
            settle(scratch)
            if i > 0:
                results[name].append(sample)
finally:
    shutil.rmtree(root, ignore_errors=True)

print(f"whole process, {runs} runs each after one warm-up round")
print(f"{'program':<20} {'wall ms min':>12} {'median':>8} {'max':>8}"
      f" {'peak RSS KiB median':>20} {'max':>8}")
for name, samples in results.items():
    walls = [w * 1000 for w, _ in samples]
    rss = [r for _, r in samples]
    print(f"{name:<20} {min(walls):>12.1f} {statistics.median(walls):>8.1f} {max(walls):>8.1f}"
          f" {statistics.median(rss):>20.0f} {max(rss):>8}")
PY
