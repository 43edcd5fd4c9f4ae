/*
 * Adds groups of note sprites to a test tree and checks which notes show, with which image and
 * whether mirrored. A note is paired by index with a name in the group's list; that name selects a
 * variable under Night6InteractedObjects, whose letter decides the colour, while the group's
 * positioning decides between the straight and the leaned image. Day, night and letters have to be
 * set before the group is added, since the notes are read right afterwards.
 */
#include "game/stages/rooms/apartment/common/object_sticky_notes.h"

#include <gtest/gtest.h>

#include "engine/scene2d/sprite2d.h"
#include "game/stages/rooms/apartment/props_test_tree.h"

namespace zad::game {
namespace {

class ObjectStickyNotesTest : public testing::PropsTestTree {
protected:
  // Writes eight images, a straight and a leaned one for each of the four colours, so the texture
  // paths compared below exist.
  ObjectStickyNotesTest() {
    for (const char* colour : {"red", "yellow", "green", "blue"}) {
      write_image(ObjectStickyNotes::IMAGE_FOLDER + std::string("sticky_note_") + colour + ".png");
      write_image(ObjectStickyNotes::IMAGE_FOLDER + std::string("sticky_note_") + colour + "_leaned.png");
    }
  }
  // A group with `notes` note sprites, as a room scene places it.
  ObjectStickyNotes* add_notes(ValueList names, Value positioning, int notes) {
    // The names and the positioning are in place before the group joins the root, which then owns
    // it.
    auto group = std::make_unique<ObjectStickyNotes>();
    group->set_name("sticky_notes");
    group->set_night6_interacted_objects(std::move(names));
    group->set_positioning(std::move(positioning));
    for (int i = 0; i < notes; ++i) group->make_child<Sprite2D>("Note" + std::to_string(i));
    return root()->add_child(std::move(group));
  }
  // The index is also the note's place in the name list. A child that is not a sprite gives null.
  Sprite2D* note(ObjectStickyNotes* group, size_t i) { return dynamic_cast<Sprite2D*>(group->child(i)); }
  void day(int d, bool night = false) {
    set_variable("ZADRoute.day", Value(d));
    set_variable("ZADRoute.is_night", Value(night));
  }
};

TEST_F(ObjectStickyNotesTest, NotesShowOnlyOnDaySevenByDay) {
  // The object has a valid feeling in every round, so only the day and the night can hide the
  // note.
  set_variable("ZADRoute.Night6InteractedObjects.night6_lamp", Value("N"));
  const struct {
    int day;
    bool night;
    bool shown;
  } cases[] = {{7, false, true}, {7, true, false}, {6, false, false}, {1, false, false}};
  for (const auto& c : cases) {
    day(c.day, c.night);
    ObjectStickyNotes* group = add_notes({Value("night6_lamp")}, Value("STRAIGHT"), 1);
    // Both the group's visibility in the tree and the note's own are needed, so the check holds
    // whichever of the two does the hiding.
    EXPECT_EQ(group->is_visible_in_tree() && note(group, 0)->is_visible(), c.shown)
        << "day " << c.day << " night " << c.night;
    group->queue_free();
    frames(1);
  }
}

TEST_F(ObjectStickyNotesTest, EachFeelingHasItsColourAndTheSideDecidesTheImage) {
  day(7);
  const std::string folder = ObjectStickyNotes::IMAGE_FOLDER;
  // The leaned image is used as it is for RIGHT and flipped for LEFT: A with LEFT gives the blue
  // leaned image mirrored, N with RIGHT the red one unmirrored. An unknown letter such as X hides
  // the note just as an empty one does.
  const struct {
    const char* letter;
    const char* positioning;
    const char* image;  // "" hidden
    bool mirrored;
  } cases[] = {
      {"A", "LEFT", "sticky_note_blue_leaned.png", true},
      {"N", "RIGHT", "sticky_note_red_leaned.png", false},
      {"O", "STRAIGHT", "sticky_note_yellow.png", false},
      {"P", "STRAIGHT", "sticky_note_green.png", false},
      {"X", "LEFT", "", false},
      {"", "LEFT", "", false},
  };
  for (const auto& c : cases) {
    set_variable("ZADRoute.Night6InteractedObjects.night6_sofa", Value(c.letter));
    ObjectStickyNotes* group = add_notes({Value("night6_sofa")}, Value(c.positioning), 1);
    Sprite2D* n = note(group, 0);
    SCOPED_TRACE(std::string(c.letter) + " " + c.positioning);
    if (*c.image) {
      EXPECT_TRUE(n->is_visible_in_tree());
      EXPECT_EQ(path_of(n->get_texture()), folder + c.image);
      EXPECT_EQ(n->flip_h, c.mirrored);
    } else {
      EXPECT_FALSE(n->is_visible());
    }
    group->queue_free();
    frames(1);
  }
}

TEST_F(ObjectStickyNotesTest, NotesWithoutANameOrAFeelingAreHidden) {
  day(7);
  set_variable("ZADRoute.Night6InteractedObjects.night6_tv", Value("P"));
  // Four notes, three names: one with no feeling, one empty, one the tree does not have; the
  // fourth note has no name at all.
  ObjectStickyNotes* group =
      add_notes({Value("night6_lamp"), Value(""), Value("night6_piano"), Value("night6_tv")}, Value(1), 5);
  EXPECT_FALSE(note(group, 0)->is_visible());
  EXPECT_FALSE(note(group, 1)->is_visible());
  EXPECT_FALSE(note(group, 2)->is_visible());
  EXPECT_TRUE(note(group, 3)->is_visible());
  // The number 1 is a leaning side, so P gives the green leaned image.
  EXPECT_EQ(path_of(note(group, 3)->get_texture()),
            ObjectStickyNotes::IMAGE_FOLDER + std::string("sticky_note_green_leaned.png"));
  // Index 4 is past the end of the four names.
  EXPECT_FALSE(note(group, 4)->is_visible());
  EXPECT_TRUE(log.contains("ERROR:  not found!"));
  EXPECT_TRUE(log.contains("ERROR: night6_piano not found!"));
  // Only the empty name and night6_piano are reported. A known name without a feeling, and a note
  // beyond the list, are hidden without an error.
  EXPECT_EQ(log.count("not found!"), 2u);
}

// The group never enters a tree, as the setter alone converts the value. The unknown name follows
// LEFT on purpose: it falls back to Straight instead of keeping the earlier side.
TEST_F(ObjectStickyNotesTest, PositioningIsANumberOrAName) {
  ObjectStickyNotes group;
  group.set_positioning(Value(2));
  EXPECT_EQ(group._positioning, NotePositioning::Right);
  group.set_positioning(Value("LEFT"));
  EXPECT_EQ(group._positioning, NotePositioning::Left);
  group.set_positioning(Value("sideways"));
  EXPECT_EQ(group._positioning, NotePositioning::Straight);
  EXPECT_TRUE(log.contains("_positioning is STRAIGHT, LEFT or RIGHT"));
}

}  // namespace
}  // namespace zad::game
