"""Builds the art items named on the command line, or all of them. Runs inside Blender; see scripts/art.

A folder takes part by holding an items.py with `ITEMS = {"name": function}`. An item is addressed as
"<folder>/<name>", and a folder's own name stands for everything in and below it.
"""

import argparse
import importlib
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kit import paths  # noqa: E402


def is_within(name, folder):
    return f"{name}/".startswith(f"{folder}/")


def find_items(wanted):
    """The items under one name. Only the folders concerned are imported."""
    items = {}
    for registry in sorted(paths.ART.rglob("items.py")):
        folder = registry.parent.relative_to(paths.ART).as_posix()
        if not wanted or is_within(folder, wanted) or is_within(wanted, folder):
            module = importlib.import_module(folder.replace("/", ".") + ".items")
            items.update({f"{folder}/{name}": build for name, build in module.ITEMS.items()})
    items = {name: build for name, build in items.items() if not wanted or is_within(name, wanted)}
    if not items:
        sys.exit(f"There is no art item '{wanted}'; scripts/art --list names them all.")
    return items


def main():
    parser = argparse.ArgumentParser(prog="scripts/art", description="Rebuilds assets from the sources in art/.")
    parser.add_argument("items", nargs="*", help="items or folders, such as salon or tools/icons; all by default")
    parser.add_argument("--list", action="store_true", help="name the items instead of building them")
    arguments = parser.parse_args(sys.argv[sys.argv.index("--") + 1:])

    items = {}
    for wanted in arguments.items or [""]:
        items.update(find_items(wanted.strip("/")))
    for name, build in items.items():
        print(name, flush=True)
        if not arguments.list:
            build()

    models = [path for path in paths.written if path.suffix == ".glb"]
    sys.stdout.flush()
    if models and subprocess.run(["node", paths.ART / "validate_models.js", *models]).returncode != 0:
        sys.exit("The glTF validator found errors.")


main()
