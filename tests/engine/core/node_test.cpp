/*
 * Pins down the order and timing rules of the node tree: callbacks on entering and leaving, unique
 * names and paths, searches, visibility, deferred deletion and groups. Probe nodes write each
 * callback with their name into a journal, and the tests compare the whole journal, so a missing,
 * extra or misplaced call fails. Deletion is observed through weak references, which turn invalid
 * once the node is gone.
 */
#include "engine/core/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_tree.h"

namespace zad {
namespace {

using testing::HeadlessTree;

// Outlives every tree, since nodes still note their exit when the fixture's tree goes.
std::vector<std::string> g_journal;

// Records its notifications into a shared journal.
class Probe : public Registered<Probe, Node> {
public:
  static constexpr const char* TYPE_NAME = "probe_test";
  // A probe built without a journal stays silent; the search test uses it that way.
  explicit Probe(std::vector<std::string>* journal = nullptr) : _journal(journal) {}
  void _enter_tree() override { note("enter"); }
  void _ready() override { note("ready"); }
  void _exit_tree() override { note("exit"); }
  void _visibility_changed() override { note("visibility"); }

private:
  // The name is read when the callback runs, so a node must be named before it enters the tree for
  // its entries to be recognisable.
  void note(const std::string& what) {
    if (_journal) _journal->push_back(name() + ":" + what);
  }
  std::vector<std::string>* _journal;
};

// Derives from Node through Probe, so a search for Probe has a subclass to find.
class Special : public Registered<Special, Probe> {
public:
  static constexpr const char* TYPE_NAME = "special_test";
};

using NodeTest = HeadlessTree;

TEST_F(NodeTest, EnterParentFirstReadyChildrenFirstExitChildrenFirst) {
  std::vector<std::string>& j = g_journal;
  j.clear();
  auto a = std::make_unique<Probe>(&j);
  a->set_name("a");
  // make_child returns the new child, so c ends up below b, while d is a second child of a. The
  // branch is still detached here, and nothing is noted until add_child brings it in as a whole.
  a->make_child<Probe>("b", &j)->make_child<Probe>("c", &j);
  a->make_child<Probe>("d", &j);
  Node* added = root()->add_child(std::move(a));
  EXPECT_EQ(j, (std::vector<std::string>{"a:enter", "b:enter", "c:enter", "d:enter", "c:ready", "b:ready", "d:ready",
                                         "a:ready"}));
  j.clear();
  // Removing hands ownership back instead of destroying the branch, so the same nodes can be added
  // again below.
  auto removed = root()->remove_child(added);
  EXPECT_EQ(j, (std::vector<std::string>{"d:exit", "c:exit", "b:exit", "a:exit"}));
  // Ready runs once: re-adding only enters.
  j.clear();
  root()->add_child(std::move(removed));
  // Four entries are the four enters; a repeated ready would make the journal longer.
  EXPECT_EQ(j.size(), 4u);
  EXPECT_EQ(j.back(), "d:enter");
}

TEST_F(NodeTest, PathsNamesAndLookups) {
  Node* game = add<Node>("Game");
  Node* ui = game->make_child<Node>("UI");
  Node* menu = ui->make_child<Node>("OverlayMenu");
  Node* dup = ui->make_child<Node>("OverlayMenu");
  // Siblings need distinct names, or a path could not tell them apart, so the second one gets a
  // number appended.
  EXPECT_EQ(dup->name(), "OverlayMenu2");
  EXPECT_EQ(menu->get_path(), "/root/Game/UI/OverlayMenu");
  EXPECT_EQ(game->get_node("UI/OverlayMenu"), menu);
  EXPECT_EQ(menu->get_node("../OverlayMenu2"), dup);
  EXPECT_EQ(menu->get_node("/root/Game"), game);
  EXPECT_EQ(game->get_node("UI/Missing"), nullptr);
  EXPECT_EQ(game->find_child("OverlayMenu2"), dup);
  // Passing false limits the search to direct children, and the node sits one level deeper, under
  // UI.
  EXPECT_EQ(game->find_child("OverlayMenu2", false), nullptr);
  EXPECT_TRUE(game->is_ancestor_of(menu));
  EXPECT_FALSE(menu->is_ancestor_of(game));
}

TEST_F(NodeTest, SearchByTypeIncludesDerivedInTreeOrder) {
  Node* top = add<Probe>("top");
  Node* mid = top->make_child<Node>("mid");
  mid->make_child<Special>("deep");
  top->make_child<Probe>("late");
  std::vector<std::string> names;
  for (Probe* p : root()->find_all_of_type<Probe>()) names.push_back(p->name());
  EXPECT_EQ(names, (std::vector<std::string>{"top", "deep", "late"}));
  names.clear();
  // With true the search by name accepts subclasses: deep has the type name special_test and is
  // still listed. The node the search starts from counts too.
  for (Node* n : top->find_all_of_type_name("probe_test", true)) names.push_back(n->name());
  EXPECT_EQ(names, (std::vector<std::string>{"top", "deep", "late"}));
  EXPECT_EQ(top->find_all_of_type<Special>().size(), 1u);
}

TEST_F(NodeTest, VisibilityInTreeAndNotifications) {
  std::vector<std::string>& j = g_journal;
  j.clear();
  Probe* a = add<Probe>("a", &j);
  Probe* b = a->make_child<Probe>("b", &j);
  Probe* hidden = a->make_child<Probe>("hidden", &j);
  hidden->hide();
  // Drops the entries from entering the tree and from hiding the one child, so that only the
  // effect of hiding the parent remains.
  j.clear();
  a->hide();
  EXPECT_FALSE(b->is_visible_in_tree());
  EXPECT_TRUE(b->is_visible());
  // The already hidden child does not change its visible-in-tree, so it hears nothing.
  EXPECT_EQ(j, (std::vector<std::string>{"a:visibility", "b:visibility"}));
  int changed = 0;
  b->visibility_changed.connect([&] { ++changed; });
  a->show();
  EXPECT_TRUE(b->is_visible_in_tree());
  EXPECT_FALSE(hidden->is_visible_in_tree());
  EXPECT_EQ(changed, 1);
}

TEST_F(NodeTest, QueueFreeHappensAtTheEndOfTheFrame) {
  Node* n = add<Node>("doomed");
  Weak<Node> w(n);
  n->queue_free();
  n->queue_free();  // twice is fine
  EXPECT_TRUE(w.valid());
  EXPECT_TRUE(n->is_queued_for_deletion());
  frames(1);
  EXPECT_FALSE(w.valid());
  EXPECT_EQ(root()->child_count(), 0u);
}

TEST_F(NodeTest, FreeingAParentAndItsChildInOneFrame) {
  Node* parent = add<Node>("parent");
  Node* child = parent->make_child<Node>("child");
  Weak<Node> wc(child);
  // Both are queued, yet the parent owns the child, so freeing either one affects the other's
  // entry. The child must be destroyed once, whichever goes first.
  child->queue_free();
  parent->queue_free();
  frames(1);
  EXPECT_FALSE(wc.valid());
  EXPECT_EQ(root()->child_count(), 0u);
}

TEST_F(NodeTest, GroupsInTreeOrder) {
  Node* a = add<Node>("a");
  Node* b = a->make_child<Node>("b");
  Node* c = add<Node>("c");
  // c joins before b, but b comes earlier in the tree, so the result below cannot be mere joining
  // order.
  c->add_to_group("doors");
  b->add_to_group("doors");
  a->add_to_group("rooms");
  auto doors = tree.get_nodes_in_group("doors");
  ASSERT_EQ(doors.size(), 2u);
  EXPECT_EQ(doors[0], b);
  EXPECT_EQ(doors[1], c);
  b->remove_from_group("doors");
  EXPECT_EQ(tree.get_nodes_in_group("doors").size(), 1u);
}

}  // namespace
}  // namespace zad
