# The story's first part as a player meets it, from a fresh data directory: the first start on the
# title, a new game, day one through every room (the box opened, cold light, a cozy office, the
# toilet door's two tries, dinner, the evening, bed), night one with ZAD, day two (the front door
# before and after breakfast), out to the title, Continue into the street with its middle window,
# walked back into the hallway, and bed again. The goals, the relationship and the saved slot are
# checked on the way; the slot on disk at the end is checked below.
#
# What the run leaves in its data directory: the default slot written by the close request at
# the end (day two, night, the bedroom) with the story's choices in its variables, and the
# first start and the day-two walk-out as the progress record holds them afterwards.
# check: file slot_info data/narrative/saves/Default/info.txt ^\{"is_night": true, "day": 2, "room": "apartment/bedroom/bedroom", "datetime": "@DATETIME@"\}
# check: file slot_goal data/narrative/saves/Default/state.txt "quest_state": "zad_sheep"
# check: file slot_relationship data/narrative/saves/Default/state.txt "relationship": 0,
# check: file slot_choices_counter data/narrative/saves/Default/state.txt "zad_choices_counter": 2,
# check: file slot_temperature data/narrative/saves/Default/state.txt "temperature": "cold"
# check: file slot_office_style data/narrative/saves/Default/state.txt "office_style": "cozy"
# check: file slot_middle_window data/narrative/saves/Default/state.txt "secret_room_window_interacted": false
# check: file first_start_done data/meta_progress "game_started": true
# check: file day2_break_told data/meta_progress "day2_interruption": false

# --- The first start: consent, engine, language, the introduction.
frames 3
expect-visible AgreeButton
click-node AgreeButton
frames 2
click-node EngineStartButton
wait 5.5
click-node LanguageButton_en
expect-timeline title_introduction 3
advance-all
expect-timeline none 3
expect-hidden ContinueButton

# --- New game: the hallway, its goal and the apartment's light.
click-node NewGameButton
expect-timeline title_new_game 2
advance-all
expect-log ^Setting starting room to apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 5
expect-timeline zad_day1_hallway 1
expect quest_state "zad_explore_apartment"
expect ZADRoute.day 1
# The second bulbs: cold light.
advance-all 2
expect-timeline none 1
expect-log ^Emitting Signal to change room temperature\.\.\.$ 1
expect ZADRoute.RoomDesign.temperature "cold"
expect ZADRoute.SceneState.unpacked.hallway true
click-node tool_box
expect-timeline zad_hallway_tool_box 1
advance-all
expect-timeline none 1

# --- The kitchen before the bedroom: a first look, and the box that is not mine.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_kitchen 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.unpacked.kitchen true
expect quest_state "zad_explore_apartment"
click-node zad_box
expect-timeline zad_box 1
# Open it.
advance-all 1
expect-timeline none 1
expect ZADRoute.SceneState.kitchen_day1_zad_box_opened true
click-node kettle
expect-timeline zad_kitchen_kettle 1
advance-all
expect-timeline none 1

# --- The living room through the kitchen's doorway, then the hallway.
click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_living_room 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.unpacked.living_room true
click-node clock
expect-timeline zad_living_room_clock 1
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^zad_day1_hallway has already been played, skipping!$ 1
expect-log ^Fading to Clear$ 3

# --- The bathroom.
click-node door_bathroom
expect-log ^Started loading room apartment/bathroom/bathroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_bathroom 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.unpacked.bathroom true
click-node mirror
expect-timeline zad_bathroom_mirror 1
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- The office, furnished cozy.
click-node door_office
expect-log ^Started loading room apartment/office/office$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_office 1
advance-all 2
expect-timeline none 1
expect ZADRoute.RoomDesign.office_style "cozy"
expect ZADRoute.SceneState.unpacked.office true
click-node office_desk
expect-timeline zad_office_office_desk 1
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- The toilet: stuck, then it gives and lets me in; the ceiling; back.
click-node wc_door
expect-timeline hallway_try_wc_door 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.hallway_wc_door true
click-node wc_door
expect-timeline hallway_try_wc_door_resolve 1
advance-all
expect-log ^Started loading room apartment/wc/wc$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_wc 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.hallway_wc_door_2 true
expect ZADRoute.SceneState.unpacked.wc true
click-node door_wc_ceiling
expect-log ^Started loading room apartment/wc_ceiling/wc_ceiling$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_wc_ceiling 1
advance-all
expect-timeline none 1
click-node door_wc
expect-log ^Started loading room apartment/wc/wc$ 3
expect-log ^Fading to Clear$ 3
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- The front door on day one rattles and the player says why it stays shut.
click-node outside
expect-timeline hallway_front_door_shut 1
expect-no-log ^Started loading room 1
advance-all
expect-timeline none 1

# --- The bedroom: the important room; dinner is next.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_bedroom 1
advance-all
expect-timeline none 1
expect ZADRoute.SceneState.bedroom_day1_visited true
expect ZADRoute.SceneState.unpacked.bedroom true
expect quest_state "zad_dinner"
# Too early for bed.
click-node bed
expect-timeline zad_bedroom_bed 1
advance-all
expect-timeline none 1
expect ZADRoute.is_night false
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- Dinner: the kitchen again, now that everything has been checked.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^Checking for timeline zad_day1_kitchen_checked_everything$ 1
expect-log ^Fading to Clear$ 3
expect-timeline zad_day1_kitchen_checked_everything 1
advance-all 2
expect-timeline none 1
expect ZADRoute.SceneState.bedroom_day1_visited false
expect ZADRoute.TimelineConditions.dinner_no_kitchen true
expect ZADRoute.is_evening true
expect quest_state "zad_living_room"

# --- The evening: the living room's entry has been seen, so the sofa starts it.
click-node door_living_room
expect-log ^Started loading room apartment/living_room/living_room$ 3
expect-log ^zad_day1_living_room has already been played, skipping!$ 1
expect-log ^Fading to Clear$ 3
click-node sofa
expect-log ^Clicked on interactable object: sofa$ 1
expect-timeline zad_day1_evening 2
advance-all 2
expect-timeline none 1
expect quest_state "zad_bed"
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- Bed ends the day; night one in the dark bedroom.
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^zad_day1_bedroom has already been played, skipping!$ 1
expect-log ^Fading to Clear$ 3
click-node bed
expect-log ^Clicked on interactable object: bed$ 1
expect-timeline zad_day1_bed_end 2
expect-text Teeth brushed
advance
expect-text The mattress sighs
advance
expect-timeline zad_night1_bedroom 2
expect ZADRoute.is_night true
expect ZADRoute.is_evening false
expect quest_state ""
expect-log ^Loading music for UID: uid://music_night$ 2
# The shadow: stare back.
expect-text The street lamp
advance
expect-text almost asleep
advance
expect-text sitting very still
advance
choose 2
expect-text I stare at it
advance
# ZAD's introduction: ask who it is (+1).
expect-text Silence. The kind that listens.
advance
expect-text A head rises
advance
expect-text The sheet at my feet
advance
expect-text do not be afraid
advance
expect-text BE AFRAID
advance
expect-text a hundred years
advance
expect-text NOT sleep
advance
choose 1
expect ZADRoute.relationship 1
expect ZADRoute.zad_choices_counter 1
expect-text i am ZAD
advance
expect-text nobody ever asks
advance
# The speech, and how it was: "A bit much" (-1).
expect-text It leans in
advance
expect-text i have practised it
advance
expect-text the dark has teeth
advance
expect-text ...
advance
expect-text more teeth
advance
expect-text be honest
advance
choose 2
expect ZADRoute.relationship 0
expect ZADRoute.zad_choices_counter 2
expect-text since before ELECTRICITY
advance
# The cold bulbs get a compliment.
expect-text finally, a tenant with taste
advance
expect-text sleep now
advance
expect-text underneath
advance
expect-text contented creak
advance
expect-text it hummed
advance

# --- The morning of day two: the bedroom again, by daylight.
expect-log ^Started loading room apartment/bedroom/bedroom$ 5
expect-log ^Timeline is not in the history: zad_day2_bedroom$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day2_bedroom 1
expect ZADRoute.day 2
expect ZADRoute.is_night false
expect quest_state "zad_breakfast"
expect ZADRoute.TimelineConditions.day2_no_kitchen true
advance-all
expect-timeline none 1
expect ZADRoute.relationship 0
click-node kitchen_entrance
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3
expect-timeline none 1

# --- The front door before breakfast says no.
click-node outside
expect-timeline hallway_day2_outside_not 1
advance-all
expect-timeline none 1
expect current_room_name "apartment/hallway/hallway"

# --- Breakfast.
click-node door_kitchen
expect-log ^Started loading room apartment/kitchen/kitchen$ 3
expect-log ^Fading to Clear$ 3
expect-timeline zad_day2_kitchen 1
advance-all 1
expect-timeline none 1
expect quest_state "zad_exit_apartment"
expect ZADRoute.TimelineConditions.day2_no_kitchen false
expect ZADRoute.TimelineConditions.hallway_day2_can_go_outside true
click-node zad_box
expect-timeline zad_box_empty 1
advance-all
expect-timeline none 1
click-node door_hallway
expect-log ^Started loading room apartment/hallway/hallway$ 3
expect-log ^Fading to Clear$ 3

# --- Out of the front door: the game saves the street as the room and goes to the title,
# which comments on the walk.
click-node outside
expect-timeline hallway_day2_go_outside 1
advance-all
expect-log ^Changing scene\.\.\.$ 3
expect-timeline title_day2_break 8
advance-all
expect-timeline none 2
expect-visible ContinueButton

# --- Continue: the saved slot brings the street back.
click-node ContinueButton
expect-log ^Prepared room: stages/rooms/apartment/outside/outside\.json$ 8
expect-log ^Fading to Clear$ 5
expect-timeline zad_day2_outside 2
expect ZADRoute.day 2
expect ZADRoute.relationship 0
expect ZADRoute.RoomDesign.office_style "cozy"
expect ZADRoute.TimelineConditions.hallway_day2_can_go_outside false
advance-all
expect-timeline none 1
expect quest_state "zad_bed"
# The odd middle window is only facade on day two: the secret room waits for its day.
click-node middle_window
frames 2
expect ZADRoute.PlayerBehaviors.secret_room_window_interacted false

# --- Walked back into the hallway; the day goes by until bed.
expect-log ^Started loading room apartment/hallway/hallway$ 30
expect-log ^Fading to Clear$ 3
expect-timeline zad_day2_back_inside 2
advance-all
expect-timeline none 1
expect quest_state "zad_bed"
expect ZADRoute.is_evening true
click-node door_bedroom
expect-log ^Started loading room apartment/bedroom/bedroom$ 3
expect-log ^zad_day2_bedroom has already been played, skipping!$ 1
expect-log ^Fading to Clear$ 3
click-node bed
expect-log ^Clicked on interactable object: bed$ 1
expect-timeline zad_day2_bed_end 2
advance-all
expect-timeline none 1
expect ZADRoute.is_night true
expect quest_state "zad_sheep"

expect-no-log ^ERROR: 0.5
# The close request's autosave leaves the night bedroom of day two in the default slot.
window close
