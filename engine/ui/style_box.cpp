/*
 * Turns theme and scene values into style boxes and holds the margin arithmetic they share.
 * from_value picks a concrete class from a description's "type", lets that class read the
 * dictionary, and returns null with an error if reading fails. The flat and texture readers start
 * with read_common for the content margin, and four-sided values go through read_four. A text
 * value is resolved as a resource reference instead.
 */
#include "engine/ui/style_box.h"

#include "engine/ui/style_box_flat.h"
#include "engine/ui/style_box_texture.h"

namespace zad {
namespace {

Value four_to_value(const std::array<double, 4>& a) { return Value::list({a[0], a[1], a[2], a[3]}); }

}  // namespace

// A single number fills four slots, so 4 becomes {4, 4, 4, 4}; a list must hold exactly four
// numbers.
bool read_four(const Value& v, std::array<double, 4>& out) {
  if (v.is_number()) {
    double x = v.as_real();
    out = {x, x, x, x};
    return true;
  }
  if (!v.is_list() || v.as_list().size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if (!v.as_list()[i].is_number()) return false;
    out[i] = v.as_list()[i].as_real();
  }
  return true;
}

void StyleBox::bind(ClassBuilder<StyleBox>& b) {
  b.property("content_margin", &StyleBox::get_content_margin_value, &StyleBox::set_content_margin_value);
}

Value StyleBox::get_content_margin_value() const { return four_to_value(content_margin); }
void StyleBox::set_content_margin_value(Value v) { read_four(v, content_margin); }

// The size stops at zero when the margins exceed the box: a width of 20 with 12 on the left and
// right gives 0, not -4, while the position still moves in by 12.
Rect2 StyleBox::content_rect(const Rect2& rect) const {
  Vector2 pos = rect.position + Vector2{content_margin[0], content_margin[1]};
  Vector2 size = rect.size - minimum_size();
  return {pos, {std::max(0.0, size.x), std::max(0.0, size.y)}};
}

bool StyleBox::read_common(const ValueDict& d, std::string* error) {
  if (const Value* m = d.find("content_margin")) {
    if (!read_four(*m, content_margin)) {
      if (error) *error = "content_margin must be a number or [left, top, right, bottom]";
      return false;
    }
  }
  return true;
}

std::shared_ptr<StyleBox> StyleBox::from_value(const Value& value, std::string* error) {
  if (value.is_null()) return nullptr;
  if (value.is_text()) {
    std::shared_ptr<Resource> r;
    if (!resolve_resource_ref(value, StyleBox::static_class(), r)) {
      if (error) *error = "cannot load the style " + value.as_text();
      return nullptr;
    }
    return std::dynamic_pointer_cast<StyleBox>(r);
  }
  if (!value.is_dict()) {
    if (error) *error = "a style is a resource path or a description";
    return nullptr;
  }
  const ValueDict& d = value.as_dict();
  // A description without "type" is read as flat; a type that isn't text becomes "" and ends at
  // the unknown type error.
  std::string type = d.get("type", Value("flat")).is_text() ? d.get("type", Value("flat")).as_text() : "";
  if (type == "flat") {
    auto s = std::make_shared<StyleBoxFlat>();
    return s->read(d, error) ? s : nullptr;
  }
  if (type == "texture") {
    auto s = std::make_shared<StyleBoxTexture>();
    return s->read(d, error) ? s : nullptr;
  }
  if (type == "empty") {
    auto s = std::make_shared<StyleBox>();
    return s->read_common(d, error) ? s : nullptr;
  }
  if (error) *error = "unknown style type '" + type + "' (flat, texture or empty)";
  return nullptr;
}

}  // namespace zad
