#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The speed goals, each beside its figure from one run of make bench and whether it is met.
# Usage: bench/table.sh FIGURES_FILE, the "key<TAB>milliseconds" lines scripts/run-benchmarks.sh gathers.
set -euo pipefail
awk -F'\t' '
    { figure[$1] = $2 }
    # The figure of the first key matching re, or "" when this run has none; rates only when re names them.
    function find(re,   key) {
        for (key in figure)
            if (key ~ re && (re ~ /items_per_second/ || key !~ /items_per_second$/)) return figure[key]
        return ""
    }
    function verdict(met) { return met ? "met" : "MISSED" }
    function row(what, measured, goal, result) {
        printf "| %-44s | %-52s | %-38s | %-16s |\n", what, measured, goal, result
    }
    function startup(groups, limit,   a, b) {
        a = find("^startup_runbolt_" groups "$"); b = find("^startup_minimal_" groups "$")
        if (a == "" || b == "") { row("start-up, " groups " groups", "not measured", "", "-"); return }
        row(sprintf("start to the Groups window painted, %dk", groups / 1000),
            sprintf("%.1f ms vs minimal Qt list %.1f ms: %.3fx", a, b, a / b),
            sprintf("at most %.1fx the minimal program", limit), verdict(a / b <= limit))
    }
    END {
        row("what", "this run", "goal", "result")
        printf "|%s|%s|%s|%s|\n", "----------------------------------------------", \
            "------------------------------------------------------", "----------------------------------------", \
            "------------------"
        startup(10000, 1.2)
        startup(100000, 1.2)

        s1 = find("^BM_ShowValues/1000$"); s10 = find("^BM_ShowValues/10000$"); s100 = find("^BM_ShowValues/100000$")
        if (s100 == "") row("ShowValues, 1k / 10k / 100k entries", "not measured", "", "-")
        else row("ShowValues, 1k / 10k / 100k entries",
                 sprintf("%.1f / %.1f / %.1f ms (10k to 100k: %.1fx)", s1, s10, s100, s100 / s10),
                 "linear (about 10x); 100k within 100 ms", verdict(s100 <= 100 && s100 / s10 <= 15))
        f100 = find("^BM_ShowValuesFloor/100000$")
        if (s100 == "" || f100 == "") row("  against a bare QPlainTextEdit, 100k", "not measured", "", "-")
        else row("  against a bare QPlainTextEdit, 100k", sprintf("%.1f ms vs %.1f ms: %.2fx", s100, f100, s100 / f100),
                 "at most 1.15x the bare box", verdict(s100 / f100 <= 1.15))

        i10 = find("^import_runbolt_10000$"); i30 = find("^import_runbolt_30000$"); i100 = find("^import_runbolt_100000$")
        r10 = find("^import_regedit_10000$"); r30 = find("^import_regedit_30000$"); r100 = find("^import_regedit_100000$")
        if (i10 == "") row("runbolt-groups import, groups of 10", "not measured", "", "-")
        else {
            slow = (i100 ~ /^>/)
            measured = sprintf("%.1f / %.1f / %s s", i10 / 1000, i30 / 1000, slow ? sprintf("over %d", substr(i100, 2) / 1000) : sprintf("%.1f", i100 / 1000))
            met = !slow && i100 <= 10000 && i30 / i10 <= 4 && i100 / i30 <= 4.5
            if (r10 != "") {
                worst = 0
                if (r10 > 0 && i10 / r10 > worst) worst = i10 / r10
                if (r30 > 0 && i30 / r30 > worst) worst = i30 / r30
                if (!slow && r100 > 0 && i100 / r100 > worst) worst = i100 / r100
                if (slow) worst = "?"
                row("runbolt-groups import, 10k / 30k / 100k", measured, "linear; 100k within 10 s", verdict(met))
                row("  against Wine regedit /S, same files",
                    sprintf("regedit %.1f / %.1f / %.1f s; worst %s", r10 / 1000, r30 / 1000, r100 / 1000,
                            worst == "?" ? "?" : sprintf("%.2fx", worst)),
                    "at most 0.2x regedit", worst == "?" ? "MISSED" : verdict(worst <= 0.2))
            } else {
                row("runbolt-groups import, 10k / 30k / 100k", measured, "linear; 100k within 10 s", verdict(met))
                row("  against Wine regedit /S, same files", "not measured: wine missing", "at most 0.2x regedit", "-")
            }
        }

        e10 = find("^export_runbolt_10000$"); e100 = find("^export_runbolt_100000$")
        if (e100 == "") row("runbolt-groups export, 10k / 100k", "not measured", "", "-")
        else row("runbolt-groups export, 10k / 100k", sprintf("%.2f / %.2f s (10k to 100k: %.1fx)", e10 / 1000,
                 e100 / 1000, e100 / e10), "linear (at most 11x); 100k within 1.5 s",
                 verdict(e100 <= 1500 && e100 / e10 <= 11))

        # The round trip: each step, its time and peak memory at 10k / 100k / 1M, growing linearly in time and not at
        # all in memory.
        t1 = find("^roundtrip_export_1000000_ms$")
        if (t1 == "") row("round trip 1M: export, import, export", "not measured", "", "-")
        else {
            split("export import again", steps, " ")
            names["export"] = "export"; names["import"] = "import"; names["again"] = "export again"
            limit["export"] = 64; limit["import"] = 128; limit["again"] = 64
            for (k = 1; k <= 3; ++k) {
                s = steps[k]
                a = find("^roundtrip_" s "_10000_ms$"); b = find("^roundtrip_" s "_100000_ms$"); c = find("^roundtrip_" s "_1000000_ms$")
                m = find("^roundtrip_" s "_1000000_kb$") / 1024
                linear = b > 0 && c / b <= 13
                row(sprintf("round trip, %s, 10k / 100k / 1M", names[s]),
                    sprintf("%.2f / %.2f / %.1f s; 1M peak %.0f MB", a / 1000, b / 1000, c / 1000, m),
                    sprintf("linear; peak at most %d MB", limit[s]), verdict(linear && m <= limit[s]))
            }
            same = find("^roundtrip_same_1000000$")
            row("round trip 1M: the second export", same == 1 ? "byte for byte the first" : "DIFFERENT",
                "byte for byte the same", verdict(same == 1))
        }

        l = find("^BM_GetKeysAndPaint/100000$")
        row("listing 100k groups (GetKeys and the paint)", l == "" ? "not measured" : sprintf("%.1f ms", l),
            "within 60 ms", l == "" ? "-" : verdict(l <= 60))

        o10 = find("^BM_OpenStore/10000$"); o100 = find("^BM_OpenStore/100000$")
        q10 = find("^BM_WholeFileCheck/10000$"); q100 = find("^BM_WholeFileCheck/100000$")
        opened = o100 == "" ? "not measured" : sprintf("%.2f / %.2f ms (whole-file check %.0f / %.0f ms)", o10, o100, q10, q100)
        row("clean open with its checks, 10k / 100k", opened, "no whole-file read: 100k within 2x of 10k",
            o100 == "" ? "-" : verdict(o100 <= 2 * o10))

        b10 = find("^BM_OpenBesideALog/10000$"); b100 = find("^BM_OpenBesideALog/100000$")
        beside = b100 == "" ? "not measured" : sprintf("%.2f / %.2f ms (clean open %.2f / %.2f ms)", b10, b100, o10, o100)
        row("  open beside a log, proven this file\047s", beside, "within 1 ms more than a clean open",
            b100 == "" ? "-" : verdict(b100 <= o100 + 1 && b10 <= o10 + 1))

        cold = find("^BM_CreateGroupShowsABigFolderCold/"); warm = find("^BM_CreateGroupShowsABigFolder/")
        row("Create Group window, 100k-file folder, cold",
            cold == "" ? "not measured: caches cannot be dropped here" : sprintf("%.0f ms, caches dropped", cold),
            "within 200 ms", cold == "" ? "-" : verdict(cold <= 200))
        row("  the same, warm", warm == "" ? "not measured" : sprintf("%.0f ms", warm), "within 80 ms",
            warm == "" ? "-" : verdict(warm <= 80))

        save = find("^BM_CreateGroupSave/1000/")
        row("Create Group save of 1,000 entries", save == "" ? "not measured" : sprintf("%.1f ms", save),
            "within 20 ms, as one atomic unit", save == "" ? "-" : verdict(save <= 20) " (time)")

        pattern = find("^BM_SavePattern/.*_median/items_per_second$")
        atomic = find("^BM_AtomicSave/10/.*items_per_second$")
        if (pattern != "")
            row("  save pattern, growing store", sprintf("%.0f WriteEntry/s; %.0f atomic saves of 10/s", pattern, atomic),
                "(no goal: for comparison)", "")
    }
' "$1"
