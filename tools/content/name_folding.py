#!/usr/bin/env python3
"""Writes src/localserver/store/NameFoldingTable.h: the compatibility decompositions (NFKD) of the characters that
names are made of, from the Unicode data of Python's own library. Names compared in this form compare as they would
in NFKC. Run it from the project's root when the blocks below change."""
import unicodedata

# Latin, Greek and Cyrillic with their accents, phonetic letters, punctuation, super- and subscripts, letter-like
# symbols, number forms, enclosed letters and digits, ligatures, small, full- and halfwidth forms, the ideographic space
# and the mathematical letters and digits.
BLOCKS = [(0x00A0, 0x02FF), (0x0370, 0x03FF), (0x0400, 0x04FF), (0x1D00, 0x1DBF), (0x1E00, 0x1FFF), (0x2000, 0x24FF),
          (0x2C60, 0x2C7F), (0x3000, 0x3000), (0xFB00, 0xFB4F), (0xFE30, 0xFE6F), (0xFF00, 0xFFEF),
          (0x1D400, 0x1D7FF), (0x1F100, 0x1F1FF)]
MOST = 4


def entries():
    for first, last in BLOCKS:
        for code in range(first, last + 1):
            folded = unicodedata.normalize("NFKD", chr(code))
            if folded != chr(code):
                assert len(folded) <= MOST, hex(code)
                yield code, [ord(c) for c in folded]


def runs():
    """Neighbours that each become one character, the same distance away, share a row."""
    rows = []
    for code, to in entries():
        last = rows[-1] if rows else None
        if (last and len(to) == 1 and len(last[2]) == 1 and code == last[1] + 1
                and to[0] - code == last[2][0] - last[0]):
            last[1] = code
        else:
            rows.append([code, code, to])
    return rows


lines = [
    "#pragma once",
    "",
    "// Written by tools/content/name_folding.py from the Unicode data, version " + unicodedata.unidata_version + ".",
    "",
    "#include <array>",
    "",
    "namespace hollyfen::name_folding {",
    "",
    "/// The characters from `first` to `last` each become `to`, the first of which moves along with them.",
    "struct Row {",
    "    char32_t first;",
    "    char32_t last;",
    f"    std::array<char32_t, {MOST}> to;",
    "};",
    "",
    "// clang-format off",
    "inline constexpr Row Rows[] = {",
]
for first, last, to in runs():
    lines.append("    {0x%04X, 0x%04X, {%s}}," % (first, last, ", ".join("0x%04X" % c for c in to)))
lines += ["};", "// clang-format on", "", "}  // namespace hollyfen::name_folding", ""]
open("src/localserver/store/NameFoldingTable.h", "w").write("\n".join(lines))
