/*
 * Stores an effect name with its parameters, reads them back by type, and builds or copies such
 * materials. The setters count up _revision, while duplicate and from_value fill a new object
 * directly, so its count starts at 0. The param_ readers look the value up on each call and keep
 * no converted copy.
 */
#include "engine/render/material.h"

namespace zad {

std::shared_ptr<Material> Material::duplicate() const {
  auto copy = std::make_shared<Material>();
  copy_base_to(*copy);
  return copy;
}

// local_to_scene is the one base setting carried over; another that copies should keep has to be
// added here.
void Material::copy_base_to(Material& copy) const { copy.set_local_to_scene(local_to_scene()); }

void ShaderMaterial::bind(ClassBuilder<ShaderMaterial>& b) {
  b.property("shader", &ShaderMaterial::shader, &ShaderMaterial::set_shader);
  b.property("shader_parameters", &ShaderMaterial::shader_parameters, &ShaderMaterial::set_shader_parameters);
  b.method("set_shader_parameter", &ShaderMaterial::set_shader_parameter, {"name", "value"});
  b.method("get_shader_parameter", &ShaderMaterial::get_shader_parameter, {"name"});
  b.method("has_shader_parameter", &ShaderMaterial::has_shader_parameter, {"name"});
}

void ShaderMaterial::set_shader(std::string shader) {
  _shader = std::move(shader);
  // Counts up even when the new name equals the old one.
  ++_revision;
}

void ShaderMaterial::set_shader_parameter(const std::string& name, const Value& value) {
  if (value.is_null()) {
    // With the entry gone, the param_ readers find nothing and return their fallback.
    _params.erase(name);
  } else {
    _params.set(name, value);
  }
  ++_revision;
}

Value ShaderMaterial::get_shader_parameter(const std::string& name) const { return _params.get(name); }

void ShaderMaterial::set_shader_parameters(ValueDict params) {
  _params = std::move(params);
  ++_revision;
}

double ShaderMaterial::param_real(std::string_view name, double fallback) const {
  const Value* v = _params.find(name);
  // A bool is accepted as a number, but text is not parsed and gives the fallback.
  return v && (v->is_number() || v->is_bool()) ? v->as_real() : fallback;
}

int64_t ShaderMaterial::param_int(std::string_view name, int64_t fallback) const {
  const Value* v = _params.find(name);
  return v && (v->is_number() || v->is_bool()) ? v->as_int() : fallback;
}

bool ShaderMaterial::param_bool(std::string_view name, bool fallback) const {
  const Value* v = _params.find(name);
  return v && (v->is_number() || v->is_bool()) ? v->as_bool() : fallback;
}

Color ShaderMaterial::param_color(std::string_view name, const Color& fallback) const {
  const Value* v = _params.find(name);
  Color c;
  return v && ValueConvert<Color>::from(*v, c) ? c : fallback;
}

std::shared_ptr<Material> ShaderMaterial::duplicate() const {
  auto copy = std::make_shared<ShaderMaterial>(_shader);
  copy_base_to(*copy);
  copy->_params = _params;  // values copy on write: the copy never aliases
  return copy;
}

// The checks run in order and the first failure is the one reported; on success `error` is left
// untouched. {"shader": "blur", "parameters": 3} gives null, while leaving "parameters" out gives
// a material with none set. The effect name only has to be non-empty text; it is not compared with
// a list.
std::shared_ptr<ShaderMaterial> ShaderMaterial::from_value(const Value& description, std::string* error) {
  auto fail = [&](const char* what) -> std::shared_ptr<ShaderMaterial> {
    if (error) *error = what;
    return nullptr;
  };
  if (!description.is_dict()) return fail("a shader material is a dictionary");
  const ValueDict& d = description.as_dict();
  const Value* shader = d.find("shader");
  if (!shader || !shader->is_text() || shader->as_text().empty()) return fail("\"shader\" must name an effect");
  auto m = std::make_shared<ShaderMaterial>(shader->as_text());
  if (const Value* params = d.find("parameters")) {
    if (!params->is_dict()) return fail("\"parameters\" must be a dictionary");
    m->_params = params->as_dict();
  }
  if (const Value* local = d.find("local_to_scene")) {
    if (!local->is_bool()) return fail("\"local_to_scene\" must be true or false");
    m->set_local_to_scene(local->as_bool());
  }
  return m;
}

}  // namespace zad
