#!/usr/bin/env python3
"""Checks the phrase tables: each parses, all languages have the same keys, no text is
empty, and every key uses the same {0}-style arguments in every language."""
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
I18N = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "i18n"))
ARG = re.compile(r"\{(\d+)\}")


def load(path):
    def no_duplicates(pairs):
        keys = [k for k, _ in pairs]
        dup = {k for k in keys if keys.count(k) > 1}
        if dup:
            raise ValueError(f"duplicate keys {sorted(dup)}")
        return dict(pairs)
    with open(path, encoding="utf-8") as f:
        table = json.load(f, object_pairs_hook=no_duplicates)
    if not all(isinstance(v, str) for v in table.values()):
        raise ValueError("every value must be a text")
    return table


def main():
    paths = sorted(glob.glob(os.path.join(I18N, "*.json")))
    tables, problems = {}, []
    for path in paths:
        try:
            tables[os.path.basename(path)] = load(path)
        except ValueError as e:
            problems.append(f"{os.path.basename(path)}: {e}")
    if "en.json" not in tables:
        problems.append("en.json (the fallback language) is missing or broken")
    else:
        reference = tables["en.json"]
        for name, table in tables.items():
            for key in sorted(set(reference) - set(table)):
                problems.append(f"{name}: missing {key}")
            for key in sorted(set(table) - set(reference)):
                problems.append(f"{name}: {key} is not in en.json")
            for key, text in table.items():
                if not text.strip():
                    problems.append(f"{name}: {key} is empty")
                if key in reference and set(ARG.findall(text)) != set(ARG.findall(reference[key])):
                    problems.append(f"{name}: {key} has arguments {sorted(set(ARG.findall(text)))}, "
                                    f"en.json has {sorted(set(ARG.findall(reference[key])))}")
    for p in problems:
        print(p)
    counts = ", ".join(f"{n} {len(t)} keys" for n, t in tables.items())
    print(f"{'FAILED' if problems else 'ok'}: {counts}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
