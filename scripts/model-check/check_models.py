"""Runs sorbix-headless --report on generated data sets and checks every model's lines against
the checker's own global search and figures. Usage:
  check_models.py HEADLESS [--count N] [--seed S] [--first K] [--keep DIR] [--only I,J,...]
Exit status 1 if any check failed."""
import argparse
import collections
import os
import subprocess
import sys
import tempfile
import time

import check
import datasets
import report


def run_headless(headless, paths):
    result = subprocess.run([headless, "--report", *paths], capture_output=True, text=True,
                            timeout=3600)
    return report.parse(result.stdout)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("headless")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--first", type=int, default=0, help="index of the first set")
    parser.add_argument("--only", default="", help="comma-separated indices")
    parser.add_argument("--keep", default="", help="directory for the sets that fail")
    args = parser.parse_args()
    indices = [int(i) for i in args.only.split(",")] if args.only else \
        list(range(args.first, args.first + args.count))
    counts = collections.Counter()
    failing = collections.Counter()
    failed_sets = []
    skipped = 0
    started = time.time()
    with tempfile.TemporaryDirectory() as work:
        for start in range(0, len(indices), 20):
            batch = [datasets.make(args.seed, i) for i in indices[start:start + 20]]
            paths = []
            for data_set in batch:
                path = os.path.join(work, data_set.name + ".txt")
                with open(path, "w") as out:
                    out.write(data_set.text())
                paths.append(path)
            blocks = run_headless(args.headless, paths)
            for data_set, path, block in zip(batch, paths, blocks):
                kind = data_set.name.split("-")[1]
                if block.outcome not in ("completed", "interrupted") or not block.models:
                    skipped += 1
                    print(f"{data_set.name}: skipped ({block.outcome}: {block.message})",
                          flush=True)
                    continue
                problems = check.check_block(block)
                counts[kind] += 1
                real = [p for p in problems.items if p[0] != "checker"]
                weak = [p for p in problems.items if p[0] == "checker"]
                status = "MISS" if real else "ok"
                print(f"{data_set.name}: {status}" + ("" if not weak else " (checker weaker)"),
                      flush=True)
                for what, model, text in problems.items:
                    print(f"    {what} {model}: {text}", flush=True)
                    failing[(what, model)] += 1
                if real:
                    failed_sets.append(data_set.name)
                    if args.keep:
                        os.makedirs(args.keep, exist_ok=True)
                        with open(os.path.join(args.keep, data_set.name + ".txt"), "w") as out:
                            out.write(data_set.text())
    print(f"\n{sum(counts.values())} sets checked ({dict(sorted(counts.items()))}), "
          f"{skipped} skipped, {len(failed_sets)} with misses, "
          f"{time.time() - started:.0f} s")
    for (what, model), number in sorted(failing.items()):
        print(f"  {what:10s} {model:18s} {number}")
    return 1 if failed_sets else 0


if __name__ == "__main__":
    sys.exit(main())
