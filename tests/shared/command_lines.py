"""The command lines that setup is tried with, for the Linux build (tests/cli) and the
Windows build under Wine (tests/wine) alike: one table, so the two builds answer the same lines.
"""

# Arguments the parser refuses, with its error line. The usage text follows it.
REJECTED = [
    (["-x"], "Unknown option 'x'"),
    (["-S"], "Unknown option 'S'"),
    (["-h"], "Unknown option 'h'"),
    (["-?"], "Unknown option '?'"),
    (["--SILENT"], "Unknown long option 'SILENT'"),
    (["--Silent"], "Unknown long option 'Silent'"),
    (["--help"], "Unknown long option 'help'"),
    (["--verbose"], "Unknown long option 'verbose'"),
    (["/s"], "Unexpected parameter '/s'"),
    (["s"], "Unexpected parameter 's'"),
    (["install"], "Unexpected parameter 'install'"),
    (["-"], "Unexpected parameter '-'"),
    ([""], "Unexpected parameter ''"),
    (["-s=1"], "Unexpected characters following option 's'."),
    (["--silent=1"], "Unexpected characters following option 'silent'."),
    (["-sx"], "Unknown option 'x'"),
    (["--", "-s"], "Unexpected parameter '-s'"),
    (["-x", "-y"], "Unknown option 'x'"),
    (["-s", "-x"], "Unknown option 'x'"),
    (["-s", "/s"], "Unexpected parameter '/s'"),
]

# Arguments the parser takes, and whether they ask for the silent installation.
ACCEPTED = [
    ([], False),
    (["-s"], True),
    (["--silent"], True),
    (["--"], False),
    (["-s", "--"], True),
    (["-ss"], True),
    (["--silent", "-s"], True),
]

USAGE_LINES = ["Usage: setup [-s]", "  -s, --silent\tdisables the GUI"]
