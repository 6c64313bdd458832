#!/usr/bin/env python3
"""scripts/check-layers on a small tree with known faults, then on the real one.

    CheckLayersTest.py CHECKOUT
"""

import os
import subprocess
import sys

checkout = sys.argv[1]
script = os.path.join(checkout, "scripts", "check-layers")
fixture = os.path.join(checkout, "tests", "scripts", "layers")

# What the fixture's faults must be reported as.
EXPECTED = [
    ("a wrong-layer include", "src/data/Save.h:3: src/data includes content, a higher layer"),
    ("an include against the src order", "src/combat/Hit.h:4: src/combat includes src/match, later in the folder order"),
    ("an include against the engine order",
     "engine/core/Loop.h:5: engine/core includes engine/render, later in the folder order"),
    ("a src cycle", "include cycle between src/combat, src/match: src/combat -> src/match (src/combat/Hit.h:4); "
                    "src/match -> src/combat (src/match/Round.h:3)"),
    ("an engine cycle", "include cycle between engine/core, engine/render"),
    ("a folder in no order", "src/stray/Stray.h: src/stray is in no folder order"),
    ("the summary", "layers: 2 include cycles, 3 includes against the order, 1 folders in no order (10 files)"),
]
# Includes that follow the order are not reported.
ALLOWED = ["content/Layout.h", "app/Main.h", "src/kit/Values.h", "engine/render/Draw.h:3: "]

failures = []
bad = subprocess.run([sys.executable, script, fixture], capture_output=True, text=True)
if bad.returncode != 1:
    failures.append(f"the faulty tree exits {bad.returncode}, not 1")
for what, line in EXPECTED:
    if line not in bad.stderr:
        failures.append(f"{what} is not reported as: {line}")
for name in ALLOWED:
    if f"layers: {name}" in bad.stderr:
        failures.append(f"{name} follows the order but is reported")

good = subprocess.run([sys.executable, script, checkout], capture_output=True, text=True)
if good.returncode != 0:
    failures.append(f"the checkout fails the check:\n{good.stderr}")
elif not good.stdout.startswith("layers: 0 include cycles, 0 includes against the order ("):
    failures.append(f"the checkout's summary reads: {good.stdout!r}")

if failures:
    print("faulty tree said:\n" + bad.stderr)
    for f in failures:
        print("FAIL: " + f)
    sys.exit(1)
print("check-layers: faults named, checkout passes")
