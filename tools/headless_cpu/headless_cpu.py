#!/usr/bin/env python3
# The headless client's CPU a frame, split by thread: runs `qmclient --headless --mute --frames N`
# on a fresh data root for each of two frame counts, reads every thread's run time, time slices
# and switches from /proc while it runs (the last reading before it ends), and the process's user
# and system time from wait4, and prints the longer run less the shorter over the frames between.
# Threads are told apart by the order they were made in (the first is the frame loop); a thread
# whose share is under half a microsecond a frame is counted with the rest.
#   python3 tools/headless_cpu/headless_cpu.py build/release/qmclient --frames 110 1800 \
#     --cores 9-11 --rounds 4
# The split by thread uses the scheduler's run time (nanoseconds); the user and system times are
# the kernel's tick-based split of the same total and only mean something over many runs.
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def read_threads(pid):
    threads = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return threads
    for tid in tids:
        base = f"/proc/{pid}/task/{tid}"
        try:
            run_ns, _, slices = (int(v) for v in open(base + "/schedstat").read().split()[:3])
            status = open(base + "/status").read()
        except (OSError, ValueError):
            continue
        def field(name):
            return int(status.split(name + ":")[1].split()[0])
        threads[int(tid)] = dict(run_ns=run_ns, slices=slices, voluntary=field("voluntary_ctxt_switches"),
                                 involuntary=field("nonvoluntary_ctxt_switches"))
    return threads


def run(binary, frames, cores):
    root = tempfile.mkdtemp(prefix="headless-cpu-")
    command = [binary, "--headless", "--mute", "--frames", str(frames), "--data-root", root]
    if cores:
        command = ["taskset", "-c", cores] + command
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    threads = {}
    while True:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        # A thread keeps its last reading once it has ended.
        threads.update(read_threads(process.pid))
        time.sleep(0.003)
    process.returncode = os.waitstatus_to_exitcode(status)
    shutil.rmtree(root, ignore_errors=True)
    if process.returncode != 0:
        raise SystemExit(f"{' '.join(command)}: exit status {process.returncode}")
    ordered = [threads[tid] for tid in sorted(threads)]
    return dict(user=usage.ru_utime, sys=usage.ru_stime, maxrss_kib=usage.ru_maxrss, threads=ordered)


def per_frame(short, long, frames):
    """Each thread's run time, time slices and switches it did not ask for (a yield that gave the
    core away, a preemption) a frame, the longer run less the shorter."""
    rows = []
    for index in range(max(len(short["threads"]), len(long["threads"]))):
        none = dict(run_ns=0, slices=0, involuntary=0)
        a = short["threads"][index] if index < len(short["threads"]) else none
        b = long["threads"][index] if index < len(long["threads"]) else none
        rows.append(((b["run_ns"] - a["run_ns"]) / frames / 1e6, (b["slices"] - a["slices"]) / frames,
                     (b["involuntary"] - a["involuntary"]) / frames))
    total = (long["user"] + long["sys"] - short["user"] - short["sys"]) / frames * 1e3
    return total, rows


def print_split(rows):
    rest = [0.0, 0.0, 0.0, 0]
    for index, (ms, slices, involuntary) in enumerate(rows):
        # The order threads are made in moves a little between runs: a thread whose share is
        # below half a microsecond joins the rest.
        if index and abs(ms) < 0.0005:
            rest[0] += ms
            rest[1] += slices
            rest[2] += involuntary
            rest[3] += 1
            continue
        name = "frame loop" if index == 0 else f"thread {index}"
        print(f"  {name:16s} {ms:.4f} ms, {slices:.3f} time slices ({involuntary:.3f} taken away) a frame")
    print(f"  {rest[3]:2d} other threads {rest[0]:.4f} ms, {rest[1]:.3f} time slices ({rest[2]:.3f} taken away) a frame")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("binary")
    parser.add_argument("--frames", nargs=2, type=int, default=[110, 1800])
    parser.add_argument("--cores", default="")
    parser.add_argument("--rounds", type=int, default=1)
    options = parser.parse_args()
    short_frames, long_frames = sorted(options.frames)
    frames = long_frames - short_frames
    totals = []
    for _ in range(options.rounds):
        short = run(options.binary, short_frames, options.cores)
        long = run(options.binary, long_frames, options.cores)
        total, rows = per_frame(short, long, frames)
        totals.append(total)
        print(f"{total:.4f} ms a frame (user + sys), peak {long['maxrss_kib'] / 1024:.1f} MiB")
        print_split(rows)
    if options.rounds > 1:
        print(f"median {statistics.median(totals):.4f} ms, {min(totals):.4f}-{max(totals):.4f}")


if __name__ == "__main__":
    main()
