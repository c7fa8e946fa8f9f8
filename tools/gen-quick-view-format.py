#!/usr/bin/env python3
"""Writes support/zudata_view.hxd, the viewer's quick view format.

The viewer lays out the active web's current route with this format in quick-check mode. It is
the confirmation format of the support set (support/quickform.txt: A3 at 1:500 / 1:200 with its
bands, pens and fonts) under its own name, so that the two can be changed apart. The file keeps
the support set's encoding: code page 932 with CR LF line ends.

    python3 tools/gen-quick-view-format.py [support folder]
"""
import pathlib
import sys


def main() -> int:
    support = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "support")
    source = (support / "quickform.txt").read_bytes().decode("cp932")
    old = '<dformname contents = "Confirmation A3"/>'
    if old not in source:
        print("quickform.txt has no format named Confirmation A3", file=sys.stderr)
        return 1
    text = source.replace(old, '<dformname contents = "Quick view A3"/>', 1)
    (support / "zudata_view.hxd").write_bytes(text.encode("cp932"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
