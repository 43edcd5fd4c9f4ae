# What the pointer rests on in a room says its name: a door the room it leads to, an object its
# own name, each translated, in a small panel beside the pointer that goes when the pointer
# leaves or the room changes. Screenshots of the hallway with the label.
skip-first-start
expect-log ^Fading to Clear$ 5
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Added new room to the game$ 10
advance-all
expect-timeline none 2
move 960 40
frames 5
expect-hidden HoverLabel
hover-node door_kitchen
frames 3
expect-visible HoverLabel
expect-property HoverName text "ROOM_KITCHEN"
expect-property HoverName shown_text "Kitchen"
hover-node tool_box
frames 3
expect-property HoverName text "OBJECT_TOOL_BOX"
screenshot hover_label_tool_box.png
move 960 40
frames 3
expect-hidden HoverLabel
hover-node door_kitchen
frames 3
click-node door_kitchen
frames 3
expect-hidden HoverLabel
expect-no-log ^ERROR: 0.5
quit
