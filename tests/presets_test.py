#!/usr/bin/env python3
"""Warnings stop the builds of `make test` (dev, asan, debian) and no other: a newer compiler's
warning cannot stop `make run` or `make bench`, and every build that `make test` checks stops on
one (`make artwork` is the developers' and builds in dev). Reads CMakePresets.json, and the Makefile for the presets each target uses.

Usage: presets_test.py SOURCE_DIR"""
import json
import re
import sys

source = sys.argv[1]
presets = {p["name"]: p for p in json.load(open(f"{source}/CMakePresets.json"))["configurePresets"]}


def cache(name):
    """A preset's cache variables, with those of the presets it inherits."""
    p = presets[name]
    inherited = p.get("inherits", [])
    values = {}
    for parent in [inherited] if isinstance(inherited, str) else inherited:
        values.update(cache(parent))
    values.update(p.get("cacheVariables", {}))
    return values


def strict(name):
    value = cache(name).get("CMAKE_COMPILE_WARNING_AS_ERROR", "OFF")
    value = value["value"] if isinstance(value, dict) else value
    return str(value).upper() in ("ON", "TRUE", "1", "YES")


makefile = open(f"{source}/Makefile").read()
targets = {}
for target, recipe in re.findall(r"^([a-z]+):\n((?:\t.*\n)+)", makefile, re.M):
    used = re.findall(r"--preset (\w+)", recipe)
    tested = re.search(r"build_and_test\.sh \$\(JOBS\) (.*)", recipe)
    targets[target] = set(used) | (set(tested.group(1).split()) if tested else set())

failures = []
if {name for name in presets if strict(name)} != {"dev", "asan", "debian"}:
    failures.append("warnings are errors in " + ", ".join(sorted(n for n in presets if strict(n))))
if targets.get("test") != {"dev", "asan", "debian"}:
    failures.append(f"make test builds {sorted(targets.get('test', []))}")
for target in ("run", "bench"):
    stopped = sorted(n for n in targets.get(target, set()) if strict(n))
    if not targets.get(target):
        failures.append(f"make {target} uses no preset")
    if stopped:
        failures.append(f"a warning stops make {target}: {', '.join(stopped)}")
for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("warnings stop dev, asan and debian, the builds of make test, and no other")
