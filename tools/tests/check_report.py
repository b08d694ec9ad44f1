#!/usr/bin/env python3
"""quennet-cli report end to end: a history written by the fixture helper, read back through the
command as CSV (by Python's own CSV reader) and JSON; the figures are checked by hand and against
each other, and the store is left as it was."""
import csv
import datetime
import io
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

cli, writer = sys.argv[1], sys.argv[2]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*args, code=0):
    result = subprocess.run([cli, "report", *args], capture_output=True)
    check(result.returncode == code,
          f"{args}: exit {result.returncode}, expected {code}; {result.stderr.decode()}")
    return result


with tempfile.TemporaryDirectory() as folder:
    subprocess.run([writer, folder], check=True)
    store = os.path.join(folder, "Velquor.sqlite")
    with open(store, "rb") as f:
        before = f.read()

    raw = run("--data-dir", folder, "--csv").stdout
    check(b"\r\n" in raw, "CSV lines end in CRLF")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    header, rows = rows[0], rows[1:]
    check(header == ["learner", "variation", "subject", "chapter", "seed", "statement",
                     "startedAt", "finishedAt", "activeSeconds", "mistakes", "firstTry",
                     "revealed", "explanationOpened", "trophy"], f"header {header}")
    check(len(rows) == 7, f"{len(rows)} rows, expected 7")
    records = []
    for row in rows:
        r = dict(zip(header, row))
        # Numbers are numbers and times carry their offset.
        r["seed"] = int(r["seed"])
        r["activeSeconds"] = float(r["activeSeconds"])
        for key in ("mistakes", "firstTry", "revealed", "explanationOpened"):
            r[key] = int(r[key])
        r["startedAt"] = datetime.datetime.fromisoformat(r["startedAt"])
        r["finishedAt"] = datetime.datetime.fromisoformat(r["finishedAt"])
        check(r["startedAt"].utcoffset() is not None, "time without offset")
        check(r["firstTry"] == (r["mistakes"] == 0 and r["revealed"] == 0), f"firstTry {row}")
        records.append(r)
    check(sorted(r["seed"] for r in records) == list(range(1000, 1007)), "seeds")
    statements = {r["seed"]: r["statement"] for r in records}
    check(statements[1001] == "What is $7+8$?\n\n[[✧input-0]]", "line breaks survive quoting")
    check(statements[1002] == 'Take "4", then 1, away', "quotes survive quoting")
    check(statements[1004] == "½ + ¼", "UTF-8")
    check(statements[1003] == "'=1/2+1/4", "formula guard")

    report = json.loads(run("--data-dir", folder, "--json").stdout)
    learners = {l["name"]: l for l in report["learners"]}
    check(set(learners) == {"Ana", "Ben"}, f"learners {set(learners)}")
    ana = learners["Ana"]
    # By hand.
    check([(c["subject"], c["chapter"], c["attempts"], c["firstTry"], c["percent"])
           for c in ana["chapters"]] ==
          [("Arithmetic", "Addition", 3, 2, 67), ("Arithmetic", "Subtraction", 1, 0, 0),
           ("Fraction", "Addition", 2, 1, 50)], f"chapters {ana['chapters']}")
    check([(n["variation"], n["mistakes"], n["reveals"]) for n in ana["needsPractice"]] ==
          [("Arithmetic.Subtraction.v2", 3, 1), ("Arithmetic.Addition.v1", 2, 0)],
          f"needs {ana['needsPractice']}")
    check([m["seed"] for m in ana["lastMistakes"]] == [1001, 1002, 1004], "last mistakes")
    # The same figures from the CSV rows.
    for name, learner in learners.items():
        mine = [r for r in records if r["learner"] == name]
        check(learner["totalProblems"] == len(mine), f"{name} total")
        chapters = {}
        for r in mine:
            c = chapters.setdefault((r["subject"], r["chapter"]), [0, 0])
            c[0] += 1
            c[1] += r["firstTry"]
        check({(c["subject"], c["chapter"]): [c["attempts"], c["firstTry"]]
               for c in learner["chapters"]} == chapters, f"{name} chapters vs CSV")
        days = {d["day"]: d for d in learner["days"]}
        for day, figures in days.items():
            on_day = [r for r in mine if r["startedAt"].date().isoformat() == day]
            check(figures["problems"] == len(on_day), f"{name} {day} problems")
            check(abs(figures["activeSeconds"] - sum(r["activeSeconds"] for r in on_day)) < 1e-9,
                  f"{name} {day} seconds")
        check([t["level"] for t in learner["trophies"]] ==
              [r["trophy"] for r in mine if r["trophy"]], f"{name} trophies")
    cells = report["classView"]["cells"]
    check([[c["attempts"] for c in row] for row in cells] == [[3, 1, 2], [1, 0, 0]],
          f"class view {cells}")

    ben = list(csv.reader(io.StringIO(
        run("--data-dir", folder, "--learner", "ben", "--csv").stdout.decode(), newline="")))
    check(len(ben) == 2 and ben[1][0] == "Ben", f"one learner's CSV {ben}")
    only = json.loads(run("--data-dir", folder, "--learner", " Ana ", "--json").stdout)
    check([l["name"] for l in only["learners"]] == ["Ana"] and "classView" not in only,
          "one learner's JSON")
    missing = run("--data-dir", folder, "--learner", "Nobody", "--csv", code=1)
    check(missing.stdout == b"" and b"no learner named" in missing.stderr, "unknown learner")

    with open(store, "rb") as f:
        check(f.read() == before, "the command changed the store")

    # A store of a newer schema is refused and left alone.
    db = sqlite3.connect(store)
    db.execute("PRAGMA user_version = 99")
    db.commit()
    db.close()
    with open(store, "rb") as f:
        newer = f.read()
    refused = run("--data-dir", folder, "--json", code=1)
    check(b"schema version 99" in refused.stderr, f"newer store: {refused.stderr}")
    with open(store, "rb") as f:
        check(f.read() == newer, "a newer store was changed")
    empty = run("--data-dir", os.path.join(folder, "nothing-here"), "--csv", code=1)
    check(not os.path.exists(os.path.join(folder, "nothing-here")), "a missing folder was made")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
