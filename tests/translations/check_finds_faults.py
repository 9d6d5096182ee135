#!/usr/bin/env python3
"""Runs the translation check on a file with one message of each fault and
on a finished translation: the first must fail and name each faulty message
and no sound one, the second must pass."""
import subprocess
import sys

check, faults, finished = sys.argv[1:4]

result = subprocess.run([sys.executable, check, faults], capture_output=True, text=True)
report = result.stdout
expected = {
    "unfinished": "Not yet translated",
    "obsolete": "Gone from the sources",
    "obsolete ": "Made obsolete",
    "place markers": "Lost marker %1 of %2",
    "mnemonic": "&Mnemonic lost",
    "empty": "%n empty form",
}
failures = []
if result.returncode != 1:
    failures.append(f"exit status {result.returncode} for faults.ts, not 1")
for kind, source in expected.items():
    if not any(line.strip().startswith(kind.strip()) and f'"{source}"' in line for line in report.splitlines()):
        failures.append(f"not reported as {kind.strip()}: {source}")
for sound in ("Sound &one %1", "%n sound pieces"):
    if f'"{sound}"' in report:
        failures.append(f"reported though sound: {sound}")
if "faults.ts: 2 finished, 6 to do" not in report:
    failures.append("counts wrong")

result = subprocess.run([sys.executable, check, finished], capture_output=True, text=True)
if result.returncode != 0:
    failures.append(f"a finished translation fails the check:\n{result.stdout}")

print(report)
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
