#!/usr/bin/env python3
"""Composes a preview PNG of one apartment room from its SVG art and layout.json.

The room scenes place each object sprite at the top-left position its layout gives; this script
does the same with rsvg-convert and ImageMagick so the art can be judged as a whole room before
any scene exists. It also checks that every SVG's own size matches the size the layout claims,
since the build renders each SVG at its own size.

Usage: compose_room_preview.py ROOM [--no-boxes] [--areas] [--state zad_box=open] [-o OUT.png]
  ROOM      a folder name under content/stages/rooms/apartment (e.g. kitchen)
  --areas   draws the hover doors' rectangles and every object's box on top
  --all     composes every room into /tmp/preview_<room>.png
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOMS = os.path.join(ROOT, "content", "stages", "rooms", "apartment")


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(2000)
    tag = re.search(r"<svg\b[^>]*>", head, re.S)
    if not tag:
        return None
    w = re.search(r'\bwidth="([0-9.]+)"', tag.group(0))
    h = re.search(r'\bheight="([0-9.]+)"', tag.group(0))
    if not w or not h:
        return None
    return round(float(w.group(1))), round(float(h.group(1)))


def render(svg, png):
    subprocess.run(["rsvg-convert", "-o", png, svg], check=True)


def sprites_of(layout, states, with_boxes):
    """Yields (name, svg file, x, y, w, h) in drawing order."""
    items = []
    # Doors sit in the walls, so they go first; objects may stand in front of them.
    for door in layout.get("doors", []):
        if door.get("image"):
            items.append((door["id"], door["image"], door["x"], door["y"], door["width"], door["height"],
                          door.get("z", 0)))
    for obj in layout.get("objects", []):
        image = obj.get("image")
        if "images" in obj and obj["id"] in states:
            image = obj["images"][states[obj["id"]]]
        if image:
            items.append((obj["id"], image, obj["x"], obj["y"], obj["width"], obj["height"], obj.get("z", 0)))
    boxes = layout.get("boxes")
    if with_boxes and boxes:
        items.append(("boxes", boxes["image"], boxes["x"], boxes["y"], boxes["width"], boxes["height"],
                      boxes.get("z", 50)))
    # A stable sort keeps file order inside one z level.
    items.sort(key=lambda it: it[6])
    return items


def compose(room, out, with_boxes=True, areas=False, states=None):
    folder = os.path.join(ROOMS, room)
    with open(os.path.join(folder, "layout.json"), encoding="utf-8") as f:
        layout = json.load(f)
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        bg_svg = os.path.join(folder, layout["background"])
        size = svg_size(bg_svg)
        if size != (1920, 1080):
            problems.append(f"{layout['background']}: size {size}, expected 1920x1080")
        canvas = os.path.join(tmp, "canvas.png")
        render(bg_svg, canvas)
        for i, (name, image, x, y, w, h, _z) in enumerate(sprites_of(layout, states or {}, with_boxes)):
            svg = os.path.join(folder, image)
            if not os.path.exists(svg):
                problems.append(f"{name}: missing {image}")
                continue
            if svg_size(svg) != (w, h):
                problems.append(f"{name}: {image} is {svg_size(svg)}, layout says {w}x{h}")
            if x < 0 or y < 0 or x + w > 1920 or y + h > 1080:
                problems.append(f"{name}: reaches outside the room ({x},{y} {w}x{h})")
            png = os.path.join(tmp, f"{i}.png")
            render(svg, png)
            subprocess.run(["composite", "-geometry", f"+{x}+{y}", png, canvas, canvas], check=True)
        if areas:
            draw = []
            for obj in layout.get("objects", []) + [d for d in layout.get("doors", []) if d.get("image")]:
                draw += ["-stroke", "#ff00ff", "-fill", "none", "-strokewidth", "2", "-draw",
                         f"rectangle {obj['x']},{obj['y']} {obj['x'] + obj['width']},{obj['y'] + obj['height']}"]
            for door in layout.get("doors", []):
                if "rect" in door:
                    x, y, w, h = door["rect"]
                    draw += ["-stroke", "#00ffff", "-fill", "#00ffff40", "-strokewidth", "3", "-draw",
                             f"rectangle {x},{y} {x + w},{y + h}"]
            if draw:
                subprocess.run(["convert", canvas] + draw + [canvas], check=True)
        subprocess.run(["convert", canvas, "-background", "black", "-alpha", "remove", out], check=True)
    for p in problems:
        print(f"{room}: {p}", file=sys.stderr)
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("room", nargs="?")
    parser.add_argument("-o", "--out")
    parser.add_argument("--no-boxes", action="store_true")
    parser.add_argument("--areas", action="store_true")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--state", action="append", default=[], help="object=state, e.g. zad_box=open")
    args = parser.parse_args()
    states = dict(s.split("=", 1) for s in args.state)
    rooms = sorted(d for d in os.listdir(ROOMS) if os.path.exists(os.path.join(ROOMS, d, "layout.json"))) \
        if args.all else [args.room]
    if not rooms or rooms == [None]:
        parser.error("name a room or pass --all")
    ok = True
    for room in rooms:
        out = args.out if args.out and not args.all else f"/tmp/preview_{room}.png"
        ok = compose(room, out, not args.no_boxes, args.areas, states) and ok
        print(out)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
