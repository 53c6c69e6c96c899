#!/usr/bin/env python3
"""One-word look-ups as whole processes: kemlook against the sqlite3 shell
answering the same query from the database kem_families_bench leaves behind.

    python3 bench/process_bench.py [--runs N] [--kemlook PATH] [--out DIR] [--db FILE]

The two run in turn (A B A B ...) after a warm-up; printed are the medians
of wall time and CPU time (user + system, from wait4) and the largest
resident size of each, per kind of look-up.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def sjis_hex(text):
    return text.encode("cp932").hex()


def run_once(argv):
    """Wall seconds and CPU seconds of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit("failed: " + " ".join(argv))
    return wall, usage.ru_utime + usage.ru_stime


def peak_kb(argv):
    """Peak resident kilobytes, from /usr/bin/time: a child of this (larger)
    process would report this process's peak if it were larger."""
    out = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True).stderr.strip().splitlines()
    return int(out[-1])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=21)
    ap.add_argument("--kemlook", default="build-bench/tools/kemlook/kemlook")
    ap.add_argument("--out", default=os.environ.get("KEM_BENCH_OUT", "out"))
    ap.add_argument("--db", default=os.environ.get("KEM_BENCH_SQLITE", "/tmp/kem_bench_families.sqlite"))
    args = ap.parse_args()
    dic = os.path.join(args.out, "dic")
    if not os.path.exists(args.db):
        sys.exit("no database: run kem_families_bench first (it writes " + args.db + ")")

    word = sjis_hex("がっこう")
    kinds = [
        ("reading", ["--dic", "waei", "がっこう"],
         f"SELECT reading, notation, waei FROM words WHERE reading = X'{word}' LIMIT 1"),
        ("written form", ["--dic", "waei", "学校"],
         f"SELECT reading, notation, waei FROM words WHERE notation = X'{sjis_hex('学校')}' LIMIT 1"),
        ("English", ["--dic", "eiwa", "school"],
         "SELECT head, meaning FROM heads WHERE key = CAST('school' AS BLOB) LIMIT 1"),
        ("kanji", ["--dic", "kanji", "学"],
         f"SELECT entry FROM kanji WHERE code = X'{sjis_hex('学')}'"),
        ("option dictionary", ["--opt1", "edict.opt", "--dic", "opt1", "がっこう"],
         f"SELECT reading, notation, meaning FROM opt WHERE reading = X'{word}' LIMIT 1"),
    ]
    print(f"{'look-up':18} {'kemlook wall':>12} {'sqlite3 wall':>12} {'kemlook cpu':>11} "
          f"{'sqlite3 cpu':>11} {'kemlook RSS':>11} {'sqlite3 RSS':>11}")
    for name, look, sql in kinds:
        a = [args.kemlook, "--dir", dic] + look
        b = ["sqlite3", args.db, sql]
        run_once(a)
        run_once(b)
        ra, rb = [], []
        for _ in range(args.runs):
            ra.append(run_once(a))
            rb.append(run_once(b))
        med = lambda rows, i: statistics.median(r[i] for r in rows)
        print(f"{name:18} {med(ra, 0) * 1e3:9.2f} ms {med(rb, 0) * 1e3:9.2f} ms "
              f"{med(ra, 1) * 1e3:8.2f} ms {med(rb, 1) * 1e3:8.2f} ms "
              f"{peak_kb(a) / 1024:8.1f} MB {peak_kb(b) / 1024:8.1f} MB")


if __name__ == "__main__":
    main()
