#pragma once
// Materials: how a canvas item is drawn beyond its plain texture and colour. Material is the plain
// base (draws as if there were none); ShaderMaterial names one of the renderer's own effects
// ("outline", "vignette", "edge_darkening", "god_rays", "static_noise", "blur") and holds its
// parameters by name as Values. A material is a resource: nodes that load the same file share one
// instance, so changing a parameter changes every user unless a node works on duplicate(). The
// renderer reads the parameters every frame; nothing is compiled.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/resources/resource.h"

namespace zad {

class Material : public Registered<Material, Resource> {
public:
  static constexpr const char* TYPE_NAME = "Material";

  // An unshared copy (resource path and identifier cleared: it is nobody's file).
  virtual std::shared_ptr<Material> duplicate() const;

protected:
  void copy_base_to(Material& copy) const;
};

class ShaderMaterial : public Registered<ShaderMaterial, Material> {
public:
  static constexpr const char* TYPE_NAME = "ShaderMaterial";
  static void bind(ClassBuilder<ShaderMaterial>& b);

  ShaderMaterial() = default;
  explicit ShaderMaterial(std::string shader) : _shader(std::move(shader)) {}

  const std::string& shader() const { return _shader; }
  void set_shader(std::string shader);

  // Setting null removes the parameter (the effect then uses its default).
  void set_shader_parameter(const std::string& name, const Value& value);
  Value get_shader_parameter(const std::string& name) const;
  bool has_shader_parameter(const std::string& name) const { return _params.has(name); }
  const ValueDict& shader_parameters() const { return _params; }
  void set_shader_parameters(ValueDict params);

  // Typed reads with a fallback for a missing or mistyped parameter (the effects use these).
  double param_real(std::string_view name, double fallback) const;
  int64_t param_int(std::string_view name, int64_t fallback) const;
  bool param_bool(std::string_view name, bool fallback) const;
  Color param_color(std::string_view name, const Color& fallback) const;

  // Bumped on every change, for caches of what the parameters produce.
  uint64_t revision() const { return _revision; }

  std::shared_ptr<Material> duplicate() const override;

  // From a description {"shader": "outline", "parameters": {...}, "local_to_scene": true}, as a
  // material file or an inline scene resource gives it. Null (and `error` set) when malformed.
  static std::shared_ptr<ShaderMaterial> from_value(const Value& description, std::string* error = nullptr);

private:
  std::string _shader;
  ValueDict _params;
  uint64_t _revision = 0;
};

}  // namespace zad
