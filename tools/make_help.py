#!/usr/bin/env python3
"""Turns the help texts of tools/help/*.txt (UTF-8, light markup) into resources/help/*.rtf.

Markup, one paragraph per block of lines:
  # Title          the page title
  ## Heading       a section heading
  - item           a bulleted paragraph
  **bold**         bold words inside a paragraph
Run from anywhere:  python3 tools/make_help.py
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "tools" / "help"
TARGET = ROOT / "resources" / "help"

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1252\\deff0"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}{\\f1\\fmodern\\fcharset0 Courier New;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green110\\blue40;\\red180\\green0\\blue0;}\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs22\n"
)


def escape(text: str) -> str:
    """Plain ASCII rich text: accents as \\'hh in code page 1252, others as \\uN?."""
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                code = ord(ch)
                out.append("\\u%d?" % (code - 65536 if code > 32767 else code))
    return "".join(out)


def inline(text: str) -> str:
    parts = re.split(r"\*\*(.+?)\*\*", text)
    return "".join(("{\\b " + escape(p) + "}") if i % 2 else escape(p) for i, p in enumerate(parts))


def convert(source: str) -> str:
    blocks, current = [], []
    for line in source.splitlines():
        stripped = line.strip()
        starts_block = stripped.startswith(("#", "- "))
        if not stripped or starts_block:
            if current:
                blocks.append(" ".join(current))
            current = [stripped] if stripped else []
        else:
            current.append(stripped)
    if current:
        blocks.append(" ".join(current))

    body = []
    for block in blocks:
        if block.startswith("## "):
            body.append("\\pard\\sb240\\sa80\\keepn\\cf2\\b\\fs26 %s\\b0\\fs22\\cf1\\par\n" % inline(block[3:]))
        elif block.startswith("# "):
            body.append("\\pard\\qc\\sa200\\cf2\\b\\fs36 %s\\b0\\fs22\\cf1\\par\n" % inline(block[2:]))
        elif block.startswith("- "):
            body.append("\\pard\\fi-284\\li567\\tx567\\sa60 \\bullet\\tab %s\\par\n" % inline(block[2:]))
        else:
            body.append("\\pard\\sa120 %s\\par\n" % inline(block))
    return HEADER + "".join(body) + "}\n"


def main() -> int:
    TARGET.mkdir(parents=True, exist_ok=True)
    sources = sorted(SOURCE.glob("*.txt"))
    if not sources:
        print("no help texts in", SOURCE, file=sys.stderr)
        return 1
    for src in sources:
        rtf = convert(src.read_text(encoding="utf-8"))
        rtf.encode("ascii")  # fails loudly if anything escaped the escaping
        out = TARGET / (src.stem + ".rtf")
        out.write_bytes(rtf.encode("ascii"))
        print(out.relative_to(ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
