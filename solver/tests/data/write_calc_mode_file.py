#!/usr/bin/env python3
"""Writes a calculation-mode file the way another program's settings writer would: with
Python's configparser, not with our own code.

usage: write_calc_mode_file.py <file> [<SQRTMODE value>]
Without a value the section "CALCMODE" is written without the key.
"""
import configparser
import sys

config = configparser.ConfigParser()
config.optionxform = str  # keep the key as written
config["CALCMODE"] = {"SQRTMODE": sys.argv[2]} if len(sys.argv) > 2 else {}
with open(sys.argv[1], "w", encoding="ascii") as out:
    config.write(out)
