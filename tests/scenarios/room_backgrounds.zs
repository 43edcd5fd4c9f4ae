# Each room background the rooms unlock loads as a scene of its own, as the gallery shows it.
skip-first-start
expect-log ^Fading to Clear$ 5
scene uid://bathroom_background
frames 2
expect-visible BathroomBackground
scene uid://bedroom_background
frames 2
expect-visible BedroomBackground
scene uid://close_up_kitchen_sink_background
frames 2
expect-visible CloseUpKitchenSinkBackground
scene uid://hallway_background
frames 2
expect-visible HallwayBackground
scene uid://kitchen_background
frames 2
expect-visible KitchenBackground
scene uid://living_room_background
frames 2
expect-visible LivingRoomBackground
scene uid://office_background
frames 2
expect-visible OfficeBackground
scene uid://outside_background
frames 2
expect-visible OutsideBackground
scene uid://wc_background
frames 2
expect-visible WcBackground
scene uid://wc_ceiling_background
frames 2
expect-visible WcCeilingBackground

expect-no-log ^ERROR: 0.5
quit
