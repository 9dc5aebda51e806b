"""Writes the inspection catalogue (assets/content) and every sprite it names (assets/Sprites).

Run from anywhere: python3 tools/art/build.py. With --check it writes nothing and fails when a committed
file differs from what it would write, is missing, or lies in assets/Sprites without the generator
writing it (the suite runs this). The game's build reads only what this writes.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kit import Sheet  # noqa: E402
import interface  # noqa: E402
import traffic  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
# Every file below these folders of the assets is the generator's (the catalogue's README aside).
OWNED = {"Sprites": (), "content": ("README.md",)}


def outputs():
    """Every file the generator writes, by its path below the asset folder, with its text."""
    sheet = Sheet()
    games = traffic.build(sheet)
    for module_name in ("trench", "concrete"):
        games += __import__(module_name).build(sheet)
    interface.build(sheet)
    files = sheet.outputs()
    for game in games:
        path, text = game.output()
        files[path] = text
    path, text = interface.general(games)
    files[path] = text
    return files, games


def read(file):
    try:
        with open(file, encoding="utf-8", newline="") as given:
            return given.read()
    except (OSError, UnicodeDecodeError):
        return None


def strays(assets, files):
    """Files in the generator's folders that it does not write."""
    found = []
    for folder, kept in OWNED.items():
        for base, _, names in os.walk(os.path.join(assets, folder)):
            for name in names:
                path = os.path.relpath(os.path.join(base, name), assets).replace(os.sep, "/")
                if path not in files and name not in kept:
                    found.append(path)
    return sorted(found)


def check(assets, files):
    problems = []
    for path, text in sorted(files.items()):
        committed = read(os.path.join(assets, path))
        if committed is None:
            problems.append(f"{path}: missing; run tools/art/build.py to write it")
        elif committed != text:
            problems.append(f"{path}: differs from what tools/art/build.py writes")
    problems += [f"{path}: not written by tools/art/build.py; the generator owns this folder"
                 for path in strays(assets, files)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"{len(files)} files match what tools/art/build.py writes")
    return 0


def write(assets, files):
    written = 0
    for path, text in sorted(files.items()):
        file = os.path.join(assets, path)
        if read(file) == text:
            continue
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8", newline="") as out:
            out.write(text)
        written += 1
    for path in strays(assets, files):
        print(f"{path}: not written by the generator; remove it if nothing else needs it", file=sys.stderr)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"), help="the asset folder")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when the committed files differ from what would be written")
    arguments = parser.parse_args()
    files, games = outputs()
    if arguments.check:
        return check(arguments.assets, files)
    written = write(arguments.assets, files)
    sprites = sum(path.startswith("Sprites/") for path in files)
    print(f"{len(games)} minigames, {sprites} sprites, {written} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
