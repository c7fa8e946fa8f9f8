#!/usr/bin/python3
"""Holds every entity of each DXF page within the sheet: its extents (ezdxf's bounding box of the
entity, texts by their insertion and size) inside 0..width by 0..height millimetres, give or
take a small tolerance. Prints each entity outside with its layer and extents; exits 1 when any
lies outside, 2 when a file cannot be read.

With --existing-on-planned, also holds each line of the existing ground (layer PEN6 of the
shipped format) to a line of the planned ground (layer PEN5) with the same ends: for a network
whose existing grounds, where entered at all, were entered equal to the planned ones, an existing
ground line anywhere else is one drawn where nobody gave an existing ground.

  check_dxf_within_sheet.py [--existing-on-planned] WIDTH HEIGHT page1.dxf [page2.dxf ...]
"""
import sys

import ezdxf
from ezdxf import bbox

TOLERANCE = 0.5  # mm


def ends(line):
    start, end = line.dxf.start, line.dxf.end
    return sorted([(round(start.x, 2), round(start.y, 2)), (round(end.x, 2), round(end.y, 2))])


def main(argv):
    existing_on_planned = '--existing-on-planned' in argv
    argv = [a for a in argv if a != '--existing-on-planned']
    width, height = float(argv[1]), float(argv[2])
    outside = 0
    for name in argv[3:]:
        try:
            doc = ezdxf.readfile(name)
        except (IOError, ezdxf.DXFStructureError) as error:
            print('%s: cannot read: %s' % (name, error))
            return 2
        entities = 0
        for entity in doc.modelspace():
            box = bbox.extents([entity], fast=True)
            if not box.has_data:
                continue
            entities += 1
            low, high = box.extmin, box.extmax
            if (low.x < -TOLERANCE or low.y < -TOLERANCE or high.x > width + TOLERANCE
                    or high.y > height + TOLERANCE):
                outside += 1
                if outside <= 40:
                    print('%s: %s on layer %s outside the sheet: (%.2f, %.2f) - (%.2f, %.2f)' % (
                        name, entity.dxftype(), entity.dxf.get('layer', ''), low.x, low.y, high.x, high.y))
        if existing_on_planned:
            planned = [ends(e) for e in doc.modelspace().query('LINE[layer=="PEN5"]')]
            for line in doc.modelspace().query('LINE[layer=="PEN6"]'):
                if ends(line) not in planned:
                    outside += 1
                    print('%s: existing ground line off the planned one: %s' % (name, ends(line)))
        print('%s: %d entities' % (name, entities))
    print('outside the sheet or off the ground: %d' % outside)
    return 1 if outside else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
