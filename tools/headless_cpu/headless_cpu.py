#!/usr/bin/env python3
# The headless client's CPU a frame, split by thread: runs `qmclient --headless --mute --frames N`
# on a fresh data root for each of two frame counts, reads every thread's run time, time slices
# and switches from /proc while it runs (the last reading before it ends), and the process's user
# and system time from wait4, and prints the longer run less the shorter over the frames between.
# Threads are told apart by the order they were made in (the first is the frame loop); a thread
# whose share is under half a microsecond a frame is counted with the rest.
#   python3 tools/headless_cpu/headless_cpu.py build/release/qmclient --frames 110 1800 \
#     --cores 9-11 --rounds 4
# Given two programs it runs them in turns (A B B A, then again), and with three frame counts it
# prints the longest run less each of the two shorter ones. A program without --headless (an
# older build, headless only) is run without it; the last status each run printed is shown.
# The split by thread uses the scheduler's run time (nanoseconds); the user and system times are
# the kernel's tick-based split of the same total and only mean something over many runs.
import argparse
import os
import shutil
import statistics
import subprocess
import sys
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


def headless_flags(binary):
    """The flags that keep a program windowless and silent, where it knows them."""
    usage = subprocess.run([binary, "--help"], capture_output=True, text=True).stdout
    return [flag for flag in ("--headless", "--mute") if flag in usage]


def run(binary, frames, cores, flags):
    root = tempfile.mkdtemp(prefix="headless-cpu-")
    command = [binary] + flags + ["--frames", str(frames), "--data-root", root]
    if cores:
        command = ["taskset", "-c", cores] + command
    output = tempfile.TemporaryFile()
    process = subprocess.Popen(command, stdout=output, stderr=subprocess.DEVNULL)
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
    output.seek(0)
    statuses = [line.split()[1] for line in output.read().decode(errors="replace").splitlines()
                if line.startswith("status ")]
    return dict(user=usage.ru_utime, sys=usage.ru_stime, maxrss_kib=usage.ru_maxrss, threads=ordered,
                status=statuses[-1] if statuses else "none")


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
    parser.add_argument("binaries", nargs="+", metavar="binary")
    parser.add_argument("--frames", nargs="+", type=int, default=[110, 1800])
    parser.add_argument("--cores", default="")
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--no-split", action="store_true", help="print the process's figures only")
    options = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)  # each run's lines as it ends, also into a file
    if len(options.frames) not in (2, 3) or len(options.binaries) > 2:
        parser.error("two or three frame counts, one or two programs")
    counts = sorted(options.frames)
    longest = counts[-1]
    flags = {binary: headless_flags(binary) for binary in options.binaries}
    # In turns: A B B A A B B A ...; one program alone runs every round.
    order = []
    for index in range(options.rounds):
        pair = list(options.binaries)
        order += pair if index % 2 == 0 else pair[::-1]
    totals = {(binary, short): [] for binary in options.binaries for short in counts[:-1]}
    peaks = {binary: [] for binary in options.binaries}
    for binary in order:
        runs = {frames: run(binary, frames, options.cores, flags[binary]) for frames in counts}
        long = runs[longest]
        peaks[binary].append(long["maxrss_kib"] / 1024)
        print(f"{binary}: peak {peaks[binary][-1]:.1f} MiB, last status {long['status']}"
              f" (after {counts[0]} frames: {runs[counts[0]]['status']})")
        for short in counts[:-1]:
            total, rows = per_frame(runs[short], long, longest - short)
            totals[(binary, short)].append(total)
            print(f" {longest} less {short}: {total:.4f} ms a frame (user + sys)")
            if not options.no_split:
                print_split(rows)
    if len(order) > 1:
        for binary in options.binaries:
            for short in counts[:-1]:
                values = totals[(binary, short)]
                print(f"{binary} {longest} less {short}: median {statistics.median(values):.4f} ms,"
                      f" {min(values):.4f}-{max(values):.4f} ({len(values)} runs)")
            print(f"{binary} peak: median {statistics.median(peaks[binary]):.1f} MiB,"
                  f" {min(peaks[binary]):.1f}-{max(peaks[binary]):.1f}")


if __name__ == "__main__":
    main()
