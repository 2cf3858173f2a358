#!/usr/bin/env python3
"""Reads Google Benchmark JSON reports and prints every figure and ratio with its target.

Usage: ratios.py REPORT.json [REPORT.json ...]
The reports must hold median aggregates (--benchmark_repetitions with
--benchmark_report_aggregates_only).
"""
import json
import sys


def medians(paths):
    figures = {}
    for path in paths:
        with open(path) as report:
            for run in json.load(report)["benchmarks"]:
                if run.get("aggregate_name") == "median":
                    figures[run["run_name"].removesuffix("/real_time")] = run
    return figures


def seconds(run, key="cpu_time"):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return run[key] * scale


def main(paths):
    runs = medians(paths)

    def time(name, key="cpu_time"):
        return seconds(runs[name], key)

    def counter(name, key):
        return runs[name][key]

    print("figures (medians):")
    for name, run in sorted(runs.items()):
        extra = "".join(
            f"  {key}={run[key]:.0f}" for key in ("evaluations_pass1", "evaluations_pass2",
                                                  "peak_rss_kib") if key in run)
        print(f"  {name:45s} cpu {seconds(run) * 1e6:12.3f} us  real "
              f"{seconds(run, 'real_time') * 1e6:12.3f} us{extra}")

    def whole_run_ratio(name):
        expected = (counter(name, "evaluations_pass1") * time("BM_MaxDeviation")
                    + counter(name, "evaluations_pass2") * time("BM_SquaredDeviations"))
        return time(name) / expected

    checks = [
        ("Chebyshev criterion / floor", lambda: time("BM_MaxDeviation")
         / time("BM_FloorMaxDeviation"), 1.25),
        ("squares criterion / floor", lambda: time("BM_SquaredDeviations")
         / time("BM_FloorSquaredDeviations"), 1.25),
        ("whole run (typical) / evaluations x criterion",
         lambda: whole_run_ratio("WholeRun/typical"), 1.2),
        ("whole run (long search) / evaluations x criterion",
         lambda: whole_run_ratio("WholeRun/long_search"), 1.2),
        # The report is made after each run the report window sees: placing the minimax corner
        # exactly and polishing every local minimum of the scan cost a few runs, far below a
        # frame.
        ("fit report (typical) / whole run (typical)",
         lambda: time("FitReport/typical") / time("WholeRun/typical"), 4.0),
        # All nine models fitted to their global optima: within a frame at 60 Hz.
        ("all nine models (typical) / whole run (typical)",
         lambda: time("AllModels/typical") / time("WholeRun/typical"), 60),
        # Three times the points may cost at most three times as much.
        ("all nine models, 30 points / 10 points",
         lambda: time("AllModels/typical") / time("AllModels/typical_10_points"), 3.0),
        ("desktop run / run without windows (long search)",
         lambda: time("DesktopRun/long_search", "real_time")
         / time("RunWithoutWindows/long_search", "real_time"), 1.5),
        # Every window that shows text pays for starting the font system, so the program is
        # held against a bare window showing one line of text.
        ("start-up / bare Qt window showing one line of text",
         lambda: time("StartUp/sorbix", "real_time")
         / time("StartUp/bare_window_with_text", "real_time"), 1.25),
        ("peak memory / bare Qt window", lambda: counter("StartUp/sorbix", "peak_rss_kib")
         / counter("StartUp/bare_window", "peak_rss_kib"), 1.3),
    ]
    # Files of the largest size read (1 MiB), imported or refused: seconds, not a ratio.
    for case in ("one_line_of_numbers", "one_line_of_words", "one_line_of_digits",
                 "short_lines_of_pairs", "short_lines_of_words", "short_lines_windows_1251",
                 "one_line_of_quoted_thousands", "short_lines_of_samples_and_thousands",
                 "wide_row_of_words_among_pairs", "wide_row_of_numbers_among_pairs",
                 "long_cyrillic_name"):
        checks.append((f"import of 1 MiB, {case.replace('_', ' ')} (s)",
                       lambda case=case: time(f"DecodeAndImport/{case}", "real_time"), 0.5))
    checks.append(("desktop opens 1 MiB of 100,000 lines (s)",
                   lambda: time("OpenLargeFile", "real_time"), 0.5))
    within = 0
    print("ratios:")
    for label, ratio, target in checks:
        try:
            value = ratio()
        except KeyError as missing:
            print(f"  {label:52s} not measured ({missing} missing)   target <= {target}")
            continue
        ok = value <= target
        within += ok
        print(f"  {label:52s} {value:6.3f}   target <= {target}   {'ok' if ok else 'MISSED'}")
    if "StartUp/bare_window" in runs and "StartUp/sorbix" in runs:
        print("for reference (no target): start-up / bare Qt window without text "
              f"{time('StartUp/sorbix', 'real_time') / time('StartUp/bare_window', 'real_time'):.3f}")
    print(f"benchmark ratios: {within} of {len(checks)} within target")


if __name__ == "__main__":
    main(sys.argv[1:])
