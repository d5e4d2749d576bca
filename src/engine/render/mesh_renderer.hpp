#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// Any number of these cost one draw call while they have no material, moving or not. The mesh may be replaced each
/// frame.
class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr paint = nullptr)
      : mesh(std::move(shape)), material(std::move(paint)) {}

  MeshPtr mesh;
  MaterialPtr material;

  void drawSolid(Painter& painter, const Mat4& world) const override;
  void drawBlended(Painter& painter, const Mat4& world) const override;

 private:
  bool transparent() const;
};

/// A new child that shows the mesh.
MeshRenderer& addModel(Object& parent, std::string name, MeshPtr mesh, Vec3 position = Vec3(0));

}  // namespace engine
