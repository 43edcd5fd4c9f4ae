/*
 * Builds a list of licence labels from a JSON file and scrolls it upwards while visible. _ready
 * loads the labels once; becoming visible calls restart, which places the list, measures it on the
 * first showing and turns processing on. _process then moves the content box and hides labels
 * outside the window, until the end position is reached. _input changes the speed on the way and
 * closes the scroller at the end.
 */
#include "game/ui/credits/license_manager.h"

#include "engine/core/log.h"
#include "engine/files/content_fs.h"
#include "engine/input/input_event.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/label.h"

namespace zad::game {

void LicenseManager::bind(ClassBuilder<LicenseManager>& b) {
  b.field("_slow_speed", &LicenseManager::_slow_speed);
  b.field("_fast_speed", &LicenseManager::_fast_speed);
  b.field("_licenses_file", &LicenseManager::_licenses_file);
  b.field("_heading_font_size", &LicenseManager::_heading_font_size);
  b.field("_text_font_size", &LicenseManager::_text_font_size);
  b.method("return_to_credits", &LicenseManager::return_to_credits);
  b.read_only("current_speed", &LicenseManager::current_speed);
  b.read_only("is_at_end", &LicenseManager::is_at_end);
  b.read_only("content_y", &LicenseManager::content_y);
  b.read_only("end_position", &LicenseManager::end_position);
  b.read_only("content_bottom", &LicenseManager::content_bottom);
  b.read_only("entry_count", &LicenseManager::entry_count);
}

double LicenseManager::content_y() const {
  const Control* box = content();
  return box ? box->get_position().y : 0.0;
}

double LicenseManager::content_bottom() const {
  const Control* box = content();
  // At the end this equals the scroller's height, since _end_position is that height minus
  // _content_height.
  return box ? box->get_position().y + _content_height : 0.0;
}

Control* LicenseManager::content() const { return dynamic_cast<Control*>(find_child(CONTENT, false)); }

void LicenseManager::_ready() {
  _speed = _slow_speed;
  load_licenses();
  // Processing stays off while hidden; restart turns it on, here or when visibility changes.
  set_process(false);
  if (is_visible_in_tree()) restart();
}

bool LicenseManager::load_licenses() {
  Control* box = content();
  if (!box) {
    log::warning("License list '" + name() + "' has no " + CONTENT);
    return false;
  }
  ResourceLoader* loader = ResourceLoader::current();
  ContentFS* fs = loader ? loader->fs() : nullptr;
  // The existence check comes first, so a missing file and a failed read both end as nullopt and
  // share one error line.
  std::optional<std::string> text = fs && fs->exists(_licenses_file) ? fs->read_text(_licenses_file) : std::nullopt;
  if (!text) {
    log::error("Cannot read the licence texts " + _licenses_file);
    return false;
  }
  std::optional<Value> parsed = Value::parse(*text);
  if (!parsed || !parsed->is_list()) {
    log::error(_licenses_file + " is not a list of licences");
    return false;
  }
  for (const Value& entry : parsed->as_list()) {
    // Entries that are not objects are skipped silently, while objects lacking a text field are
    // skipped with a warning. Neither stops the rest of the list from loading.
    if (!entry.is_dict()) continue;
    const ValueDict& d = entry.as_dict();
    const Value* name = d.find("name");
    const Value* body = d.find("text");
    if (!name || !name->is_text() || !body || !body->is_text()) {
      log::warning(_licenses_file + ": an entry without a name or a text is left out");
      continue;
    }
    auto heading = std::make_unique<Label>();
    // The number is the count of entries accepted so far, so a heading and its text share it and
    // skipped entries leave no gap. It holds only because the name is pushed after both labels are
    // added.
    heading->set_name("Heading_" + std::to_string(_entry_names.size()));
    // Licence names and texts are shown literally, not looked up as translation keys.
    heading->auto_translate = false;
    heading->set_text(name->as_text());
    heading->add_theme_font_size_override("font_size", _heading_font_size);
    box->add_child(std::move(heading));
    auto license = std::make_unique<Label>();
    license->set_name("License_" + std::to_string(_entry_names.size()));
    license->auto_translate = false;
    license->set_text(body->as_text() + "\n");
    license->add_theme_font_size_override("font_size", _text_font_size);
    box->add_child(std::move(license));
    _entry_names.push_back(name->as_text());
  }
  return true;
}

// Stacks the children from the top at the content's full width, each at its minimum height.
// Heights 40 and 100 give positions 0 and 52 and a total of 152.
void LicenseManager::lay_out() {
  Control* box = content();
  if (!box) return;
  double y = 0.0;
  for (const auto& child : box->children()) {
    auto* item = dynamic_cast<Control*>(child.get());
    if (!item) continue;
    const Vector2 size = item->get_combined_minimum_size();
    item->set_position({0.0, y});
    item->set_size({box->get_size().x, size.y});
    y += size.y + SEPARATION;
  }
  // The loop adds a gap after the last item as well, so one is taken off; an empty list has height
  // 0.
  _content_height = y > 0.0 ? y - SEPARATION : 0.0;
}

void LicenseManager::show_only_what_is_on_screen() {
  Control* box = content();
  if (!box) return;
  // Thousands of lines go by; only the few entries inside the window are drawn.
  const double top = box->get_position().y;
  for (const auto& child : box->children()) {
    auto* item = dynamic_cast<Control*>(child.get());
    if (!item) continue;
    const double y = top + item->get_position().y;
    // An item touching an edge is hidden: in a window 1080 high, one starting at 1080 or ending at
    // 0 is not drawn. Positions are relative to the content box, so lay_out must have run first.
    item->set_visible(y < get_size().y && y + item->get_size().y > 0.0);
  }
}

// Runs once, on the first restart that finds the content box, and later showings reuse the result.
// The layout comes first because the end position depends on the height it computes.
void LicenseManager::measure_end() {
  if (_measured) return;
  Control* box = content();
  if (!box) return;
  _measured = true;
  lay_out();
  // The box position at which the list's bottom meets the scroller's bottom. A height of 1080 and
  // a list of 3000 give -1920; a list shorter than the scroller gives a positive value.
  _end_position = get_size().y - _content_height;
}

void LicenseManager::restart() {
  _is_at_end = false;
  // _input ignores a release while the list is hidden, so the fast speed could otherwise carry
  // over to the next showing.
  _speed = _slow_speed;
  if (Control* box = content()) box->set_position({box->get_position().x, START_POSITION});
  measure_end();
  // Labels must be culled for the start position now, before the first _process call moves the
  // list.
  show_only_what_is_on_screen();
  set_process(true);
}

void LicenseManager::_visibility_changed() {
  if (is_visible_in_tree()) {
    restart();
  } else {
    set_process(false);
  }
}

void LicenseManager::_process(double delta) {
  if (_is_at_end) return;
  Control* box = content();
  if (!box) return;
  // Rising means a smaller y: at speed 128, a delta of 0.5 seconds moves the list up by 64 units.
  double y = box->get_position().y - static_cast<double>(_speed) * delta;
  if (y < _end_position) {
    _is_at_end = true;
    // A fast frame can overshoot, so the position is clamped to the exact end.
    y = _end_position;
    if (auto* hint = dynamic_cast<Label*>(find_child(HINT, false))) hint->set_text("CREDITS_HINT_2");
  }
  box->set_position({box->get_position().x, y});
  show_only_what_is_on_screen();
}

void LicenseManager::_input(InputEvent& event) {
  if (!is_visible_in_tree() || !event.is_action(DEFAULT_ACTION)) return;
  if (event.is_action_pressed(DEFAULT_ACTION)) {
    // The state decides what a press means: before the end it speeds the list up, at the end it
    // closes the scroller.
    if (_is_at_end) {
      return_to_credits();
    } else {
      _speed = _fast_speed;
    }
    event.set_handled();
  } else if (event.is_action_released(DEFAULT_ACTION)) {
    _speed = _slow_speed;
    event.set_handled();
  }
}

void LicenseManager::return_to_credits() { hide(); }

}  // namespace zad::game
