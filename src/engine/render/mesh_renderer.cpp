/*
 * Sorts a mesh's triangles between the solid and the blended pass, by whether its own colour or
 * its material is see-through.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/painter.hpp"

namespace engine {

bool MeshRenderer::transparent() const {
  return color.a < 1 || (material && (material->transparent || material->color.a < 1));
}

void MeshRenderer::drawSolid(Painter& painter, const Mat4& world) const {
  if (mesh && !transparent()) painter.mesh({*mesh, mesh->solid, Faces::Solid, color, material.get()}, world);
}

// Takes over the solid triangles that drawSolid refuses, so they are drawn in one pass only. The
// mesh's blended triangles belong here either way, and follow them.
void MeshRenderer::drawBlended(Painter& painter, const Mat4& world) const {
  if (!mesh) return;
  if (transparent()) painter.mesh({*mesh, mesh->solid, Faces::Translucent, color, material.get()}, world);
  painter.mesh({*mesh, mesh->blended, Faces::TwoSided, color, material.get()}, world);
}

MeshRenderer& addModel(Object& parent, std::string name, MeshPtr mesh, Vec3 position) {
  return parent.addChild(std::move(name), position).add<MeshRenderer>(std::move(mesh));
}

}  // namespace engine
