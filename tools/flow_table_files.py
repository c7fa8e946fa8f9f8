"""What both flow-table checkers do with the files our writer produces: have the test program
write them into a fresh folder, and check their bytes with readers that are not ours (iconv
from CP932; every line ended by CR LF, no bare CR or LF)."""
import os
import pathlib
import shutil
import subprocess
import sys


def fail(checker, message):
    sys.exit(f"{checker}: {message}")


def dump_tables(program, folder, test_filter, variable):
    """Runs the test program's dump test with the folder named in the environment variable."""
    folder = pathlib.Path(folder)
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, **{variable: str(folder)})
    subprocess.run([program, f"--gtest_filter={test_filter}"], check=True, env=env)
    return folder


def check_bytes(checker, path):
    """iconv reads the file as CP932, and every raw line ends in CR LF; returns the raw lines."""
    name = path.name
    if not path.exists():
        fail(checker, f"{name} was not written")
    subprocess.run(["/usr/bin/iconv", "-f", "CP932", "-t", "UTF-8", str(path)], check=True,
                   stdout=subprocess.DEVNULL)
    lines = path.read_bytes().split(b"\r\n")
    if lines[-1] != b"":
        fail(checker, f"{name}: the last line does not end in CR LF")
    for number, line in enumerate(lines[:-1], 1):
        if b"\n" in line or b"\r" in line:
            fail(checker, f"{name}: line {number} holds a bare CR or LF")
    return lines[:-1]
