/*
 * Stores shader properties by name and reads them back by type.
 */
#include "engine/render/material.hpp"

namespace engine {
namespace {

// Gives the fallback both for a missing name and for a value of another type: getFloat on a Vec4
// returns 0.
template <class T>
T read(const Material& material, std::string_view name, T fallback) {
  const auto found = material.properties.find(name);
  const T* value = found != material.properties.end() ? std::get_if<T>(&found->second) : nullptr;
  return value ? *value : fallback;
}

}  // namespace

void Material::set(std::string_view name, Property value) { properties[std::string(name)] = std::move(value); }

float Material::getFloat(std::string_view name) const { return read(*this, name, 0.f); }

Vec4 Material::getVector(std::string_view name) const { return read(*this, name, Vec4(0)); }

TexturePtr Material::getTexture(std::string_view name) const { return read(*this, name, TexturePtr()); }

// The braces fill members in order, so `shader` must stay the first member of Material.
MaterialPtr makeMaterial(std::string shader) { return std::make_shared<Material>(Material{std::move(shader)}); }

}  // namespace engine
