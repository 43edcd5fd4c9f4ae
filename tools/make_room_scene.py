#!/usr/bin/env python3
"""Writes the apartment's room scenes from the art's layout.json and a small room_plan.json.

The art keeps where everything is (layout.json, written with the SVGs); room_plan.json keeps what
the story needs of each room (room id, background unlock, each object's node name, timeline,
condition list and night-six id, each door's type and sound, the first description lines). This
script joins the two into content/stages/rooms/apartment/<room>/<room>.json (and, for a room whose
plan names a background unlock, <room>_background.json: the still picture of the room the scene
gallery shows under that identifier), so moving a sprite or
renaming a timeline is an edit of one small file and a rerun. The scenes it writes are committed
content; run it again after changing either input.

It also writes a first version of each object's default timeline and of the room's day-one entry
timeline from the plan's lines, but only where no timeline of that name exists yet anywhere under
content/story: the writers own those files once they exist.

A room folder may also hold parts/*.json: pieces of plan kept apart so that the looks, the objects
and the props of a room can be edited without touching one shared file. Each part is merged into the
plan in file-name order: "objects", "doors" and "root_properties" are merged per key (an object's
settings update the plan's), "back_children" and "extra_children" are appended (back children are
drawn before the background, extra children after everything else), other keys replace the plan's.
An object's settings may also give its "type", extra "properties", extra "children" (after its
sprite), "sprite_name", "sprite_image" (an SVG of the room) and "sprite_children" for its sprite, and
"timeline": null for a script that has no default timeline.

Usage: make_room_scene.py [ROOM ...] [--check]
  ROOM      folder names under content/stages/rooms/apartment (default: every folder with a plan)
  --check   writes nothing; exits 1 if a scene on disk differs from what would be written
"""

import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
ROOMS = os.path.join(CONTENT, "stages", "rooms", "apartment")
STORY = os.path.join(CONTENT, "story")
ROOM_TIMELINES = os.path.join(STORY, "zad", "rooms")
DAY1_TIMELINES = os.path.join(STORY, "zad", "day1")

# The objects that can be used on night six; each gets the condition of the same name.
NIGHT6_OBJECTS = [
    "window", "wardrobe", "bed", "nightstand", "microwave", "stove", "oven", "bar", "kettle",
    "cupboards", "fridge", "kitchen_sink", "rainy_window", "kitchen_vent", "freezer", "plants",
    "lamp", "dresser", "clock", "tv", "sofa", "big_towel", "small_towel", "bath",
    "bath_furniture", "mirror", "bathroom_sink", "toothbrush", "soap", "trash_bin", "plunger",
    "broom", "toilet_brush", "toilet_paper", "toilet_bowl",
]

# Doors whose scripts are their own node types, registered under their node names.
SCRIPTED_DOORS = {"kitchen_entrance", "outside", "wc_door"}

OBJECT_TYPE = "InteractableObjectArea2D"
DOOR_TYPE = "DoorArea2D"
HOVER_DOOR_TYPE = "HoverDoorArea2D"

# Registered property names of the area classes.
PROP_TIMELINE = "dialog_timeline"
PROP_CONDITIONS = "_overwrite_interact_timeline_conditions"
PROP_ROOM = "_room_id"
PROP_SOUND = "_sound"
PROP_SIDE = "_side"
PROP_HOVER_NAME = "_hover_name"

DEFAULT_DOOR_SOUND = "uid://sfx_door_open"


def room_name(folder):
    return f"apartment/{folder}/{folder}"


def png(folder, svg):
    return f"stages/rooms/apartment/{folder}/{os.path.splitext(svg)[0]}.png"


def sprite(name, folder, svg, x, y):
    return {"name": name, "type": "Sprite2D",
            "properties": {"texture": png(folder, svg), "centered": False, "position": [x, y]}}


def shape_nodes(item, plan):
    """A rectangle over the sprite, or the plan's polygon (points relative to the sprite)."""
    x, y, w, h = item["x"], item["y"], item["width"], item["height"]
    polygon = plan.get("polygon")
    if polygon:
        return [{"name": "Shape", "type": "CollisionPolygon2D",
                 "properties": {"polygon": [[x + px, y + py] for px, py in polygon]}}]
    return [{"name": "Shape", "type": "CollisionShape2D",
             "properties": {"shape": "rectangle", "size": [w, h],
                            "position": [x + w / 2, y + h / 2]}}]


def area_properties():
    # Areas are found by pointer picking and point queries only, never by overlap.
    return {"collision_layer": 1, "monitoring": False, "monitorable": False}


def object_defaults(room_id, item, plan):
    name = plan.get("name", item["id"])
    night6 = plan.get("night6", f"night6_{name}" if name in NIGHT6_OBJECTS else None)
    conditions = plan.get("conditions", [night6] if night6 else [])
    timeline = plan.get("timeline", f"zad_{room_id}_{name}")
    return name, night6, conditions, timeline


def object_node(folder, room_id, item, plan):
    name, _, conditions, timeline = object_defaults(room_id, item, plan)
    props = area_properties()
    props[PROP_CONDITIONS] = conditions
    if timeline is not None:  # null: a script that is not an object has no default timeline
        props[PROP_TIMELINE] = timeline
    # The name shown beside the pointer: "OBJECT_" and the node name, unless the plan names one.
    props[PROP_HOVER_NAME] = plan.get("hover_name", "OBJECT_" + name.upper())
    props.update(plan.get("properties", {}))
    children = shape_nodes(item, plan)
    # A script may want its sprite under another name or image, with children of its own.
    main = sprite(plan.get("sprite_name", "Sprite"), folder, plan.get("sprite_image", item["image"]),
                  item["x"], item["y"])
    if plan.get("sprite_children"):
        main["children"] = plan["sprite_children"]
    children.append(main)
    children.extend(plan.get("children", []))
    return {"name": name, "type": plan.get("type", OBJECT_TYPE), "properties": props,
            "children": children}


def door_node(folder, item, plan):
    name = plan.get("name", item["id"])
    hover = item["kind"] == "hover"
    node_type = plan.get("type", name if name in SCRIPTED_DOORS else
                         (HOVER_DOOR_TYPE if hover else DOOR_TYPE))
    props = area_properties()
    props[PROP_CONDITIONS] = plan.get("conditions", [])
    props[PROP_ROOM] = room_name(item["leads_to"])
    sound = plan.get("sound", DEFAULT_DOOR_SOUND)
    if sound:
        props[PROP_SOUND] = sound
    elif name not in SCRIPTED_DOORS:
        # Every way out of a room is heard; only the doors with scripts of their own choose theirs.
        sys.exit(f"{folder}: door '{name}' has no sound")
    props.update(plan.get("properties", {}))
    if hover:
        props[PROP_SIDE] = item["side"]
        x, y, w, h = item["rect"]
        children = shape_nodes({"x": x, "y": y, "width": w, "height": h}, plan)
    else:
        children = shape_nodes(item, plan)
        children.append(sprite("Sprite", folder, item["image"], item["x"], item["y"]))
    children.extend(plan.get("children", []))
    return {"name": name, "type": node_type, "properties": props, "children": children}


def build_scene(folder, layout, plan):
    room_id = plan["room_id"]
    root_props = {"room_id": room_id}
    if plan.get("unlock_background_uid"):
        root_props["_unlock_background_uid"] = plan["unlock_background_uid"]
    if plan.get("entry_conditions"):
        root_props["_overwrite_entry_timeline_conditions"] = plan["entry_conditions"]
    root_props.update(plan.get("root_properties", {}))

    object_plans = plan.get("objects", {})
    door_plans = plan.get("doors", {})
    for key in list(object_plans) + list(door_plans):
        known = {o["id"] for o in layout.get("objects", [])} | {d["id"] for d in layout.get("doors", [])}
        if key not in known:
            sys.exit(f"{folder}: room_plan.json names '{key}', which layout.json does not have")

    children = list(plan.get("back_children", []))
    children.append(sprite("Background", folder, layout["background"], 0, 0))
    objects = [object_node(folder, room_id, o, object_plans.get(o["id"], {}))
               for o in layout.get("objects", [])]
    doors = [door_node(folder, d, door_plans.get(d["id"], {})) for d in layout.get("doors", [])]
    # Drawn in file order: doors that are sprites of the wall go behind the furniture.
    if plan.get("doors_first"):
        children += doors + objects
    else:
        children += objects + doors
    boxes = layout.get("boxes")
    if boxes:
        children.append(sprite("boxes", folder, boxes["image"], boxes["x"], boxes["y"]))
    children.extend(plan.get("extra_children", []))

    return {"uid": f"uid://{plan.get('uid', folder)}",
            "root": {"name": plan.get("root_name", folder.title().replace("_", "")),
                     "type": plan.get("root_type", "Room"), "properties": root_props,
                     "children": children}}


def build_background_scene(folder, layout, plan):
    """The room as a still picture, for the scene gallery: the scene the room's background unlock
    names, with the background and the furniture of the unpacked room and nothing clickable."""
    uid = plan.get("unlock_background_uid")
    if not uid:
        return None
    object_plans = plan.get("objects", {})
    children = [sprite("Background", folder, layout["background"], 0, 0)]
    for o in layout.get("objects", []):
        entry = object_plans.get(o["id"], {})
        name = entry.get("name", o["id"])
        children.append(sprite(name, folder, entry.get("sprite_image", o["image"]), o["x"], o["y"]))
    for d in layout.get("doors", []):
        if d["kind"] != "hover" and d.get("image"):
            children.append(sprite(d["id"], folder, d["image"], d["x"], d["y"]))
    root_name = plan.get("root_name", folder.title().replace("_", "")) + "Background"
    return {"uid": uid, "root": {"name": root_name, "type": "BasicNarrativeBackground", "children": children}}


MERGED_PER_KEY = ("objects", "doors", "root_properties")
APPENDED = ("back_children", "extra_children")


def merge_part(plan, part, source):
    for key, value in part.items():
        if key in MERGED_PER_KEY:
            if not isinstance(value, dict):
                sys.exit(f"{source}: '{key}' must be an object")
            target = plan.setdefault(key, {})
            for name, settings in value.items():
                if isinstance(settings, dict) and isinstance(target.get(name), dict):
                    target[name] = {**target[name], **settings}
                else:
                    target[name] = settings
        elif key in APPENDED:
            if not isinstance(value, list):
                sys.exit(f"{source}: '{key}' must be a list")
            plan[key] = plan.get(key, []) + value
        else:
            plan[key] = value


def load_plan(folder):
    with open(os.path.join(ROOMS, folder, "room_plan.json"), encoding="utf-8") as f:
        plan = json.load(f)
    parts = os.path.join(ROOMS, folder, "parts")
    if os.path.isdir(parts):
        for name in sorted(os.listdir(parts)):
            if not name.endswith(".json"):
                continue
            source = os.path.relpath(os.path.join(parts, name), ROOT)
            try:
                with open(os.path.join(parts, name), encoding="utf-8") as f:
                    part = json.load(f)
            except json.JSONDecodeError as error:
                sys.exit(f"{source}: {error}")
            if not isinstance(part, dict):
                sys.exit(f"{source}: a part must be a JSON object")
            merge_part(plan, part, source)
    return plan


def existing_timelines():
    names = set()
    for base, _, files in os.walk(STORY):
        names.update(os.path.splitext(f)[0] for f in files if f.endswith(".timeline"))
    return names


def write_timeline(path, header, lines, known, written):
    name = os.path.splitext(os.path.basename(path))[0]
    if name in known or not lines:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"# {header}\n")
        for line in lines:
            f.write(line + "\n")
    known.add(name)
    written.append(os.path.relpath(path, ROOT))


def timelines_for(folder, layout, plan, known, written):
    room_id = plan["room_id"]
    object_plans = plan.get("objects", {})
    for item in layout.get("objects", []):
        object_plan = object_plans.get(item["id"], {})
        name, _, _, timeline = object_defaults(room_id, item, object_plan)
        if timeline is None:
            continue
        write_timeline(os.path.join(ROOM_TIMELINES, folder, timeline + ".timeline"),
                       f"Clicking the {name.replace('_', ' ')} by day ({folder}).",
                       object_plan.get("lines", []), known, written)
    entry = plan.get("entry_day1")
    if entry:
        write_timeline(os.path.join(DAY1_TIMELINES, f"zad_day1_{room_id}.timeline"),
                       f"Day one: entering the {room_id.replace('_', ' ')} for the first time.",
                       entry, known, written)


def dump(value, indent=0, lead=0, width=100):
    """JSON with anything short on one line, so the scenes stay readable in a diff. lead is what
    precedes the value on its first line (a key)."""
    flat = json.dumps(value)
    if len(flat) + indent + lead <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dump(v, indent + 2, 0, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dump(v, indent + 2, len(json.dumps(k)) + 2, width)
             for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def scene_text(scene):
    header = ("// Written by tools/make_room_scene.py from layout.json, room_plan.json and parts/; "
              "edit those and rerun.\n")
    return header + dump(scene) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rooms", nargs="*")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    folders = args.rooms or sorted(
        d for d in os.listdir(ROOMS) if os.path.exists(os.path.join(ROOMS, d, "room_plan.json")))

    known = existing_timelines()
    written, stale = [], []
    for folder in folders:
        with open(os.path.join(ROOMS, folder, "layout.json"), encoding="utf-8") as f:
            layout = json.load(f)
        plan = load_plan(folder)
        scenes = [(f"{folder}.json", build_scene(folder, layout, plan)),
                  (f"{folder}_background.json", build_background_scene(folder, layout, plan))]
        for file_name, scene in scenes:
            if scene is None:
                continue
            text = scene_text(scene)
            path = os.path.join(ROOMS, folder, file_name)
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if args.check:
                if old != text:
                    stale.append(os.path.relpath(path, ROOT))
                continue
            if old != text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                written.append(os.path.relpath(path, ROOT))
        if not args.check:
            timelines_for(folder, layout, plan, known, written)

    for path in written:
        print("wrote", path)
    for path in stale:
        print("out of date:", path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
