"""The command line of art/render."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase

from . import pictures, sheets, sounds

# One function for each kind of source. Each returns works: objects with a `name`, `is_current()` and `render()`.
FINDERS = [pictures.find_all, sounds.find_all]


def main():
    options = _parse_options()
    works = [work for find in FINDERS for work in find() if _matches(work.name, options.patterns)]
    if options.patterns and not works:
        print("No source matches", *options.patterns, file=sys.stderr)
        return 1

    with ThreadPoolExecutor(options.jobs) as pool:
        succeeded = list(pool.map(lambda work: _update(work, options.force), works))

    if options.sheet:
        shown = [work for work, good in zip(works, succeeded) if good and isinstance(work, pictures.Picture)]
        print(*sheets.write_contact_sheets(shown, options.cell, options.ground), sep="\n")
    if options.paintings:
        print(sheets.write_paintings(options.paintings, options.seed))
    return 0 if all(succeeded) else 1


def _parse_options():
    parser = argparse.ArgumentParser(description="Renders what changed in art/ into resources/.")
    parser.add_argument("patterns", nargs="*", metavar="PATTERN", help="part of a source's path; * and ? are wild")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="sources rendered at once")
    parser.add_argument("--force", action="store_true", help="also render what has not changed")
    parser.add_argument("--sheet", action="store_true", help="make contact sheets of the matching pictures")
    parser.add_argument("--cell", type=int, default=400, metavar="PIXELS", help="longest side of a picture on a sheet")
    parser.add_argument("--ground", default="#e6edf5", metavar="COLOUR", help="what lies behind it")
    parser.add_argument("--paintings", type=int, metavar="N", help="make a sheet of N random paintings")
    parser.add_argument("--seed", type=int, help="repeat a choice of paintings")
    return parser.parse_args()


def _matches(name, patterns):
    return not patterns or any(fnmatchcase(name, f"*{pattern}*") for pattern in patterns)


def _update(work, force):
    """Renders one work if it needs it. A faulty source is reported and does not stop the others."""
    try:
        if force or not work.is_current():
            work.render()
            print(f"rendered {work.name}", flush=True)
        return True
    except Exception as error:
        print(f"{work.name}: {type(error).__name__}: {error}", file=sys.stderr)
        return False
