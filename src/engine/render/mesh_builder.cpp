/*
 * Gathers vertices and triangles in one growing list, lets Shape handles edit them in place, and
 * sorts the result into solid and blended triangles in build. A Shape is a pointer to its builder
 * and the index of its first vertex, and it reaches to the end of the list. Changing an older
 * Shape therefore changes all that was added after it too. The builder must outlive its Shapes.
 */
#include "engine/render/mesh_builder.hpp"

#include <algorithm>
#include <limits>
#include <span>

namespace engine {
namespace {

using Shape = MeshBuilder::Shape;

// The span is good only until the next vertex is added, which may move the storage.
std::span<Mesh::Vertex> from(Mesh& mesh, std::size_t first) { return std::span(mesh.vertices).subspan(first); }

}  // namespace

Shape Shape::at(Vec3 offset) const {
  for (Mesh::Vertex& vertex : from(builder_->mesh_, first_)) vertex.position += offset;
  return *this;
}

Shape Shape::turned(Quat rotation) const {
  for (Mesh::Vertex& vertex : from(builder_->mesh_, first_)) {
    vertex.position = rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  }
  return *this;
}

Shape Shape::scaled(Vec3 factors) const {
  for (Mesh::Vertex& vertex : from(builder_->mesh_, first_)) {
    vertex.position *= factors;
    if (vertex.normal == Vec3(0)) continue;
    // Normals are divided by the factors to stay perpendicular to the stretched surface: with
    // factors (2, 1, 1), (0.71, 0.71, 0) becomes about (0.45, 0.89, 0). A factor of 0 counts as a
    // tiny one, which avoids a division by zero.
    vertex.normal = glm::normalize(vertex.normal / glm::mix(factors, Vec3(1e-6f), glm::equal(factors, Vec3(0))));
  }
  // An odd number of negative factors mirrors the shape and reverses its winding, so two corners
  // of each triangle are swapped to keep it facing outward.
  if (factors.x * factors.y * factors.z >= 0) return *this;
  std::vector<std::uint32_t>& indices = builder_->indices_;
  // Triangles are stored in the order they were added, so walking back from the end can stop at
  // the first one that uses an older vertex.
  for (std::size_t end = indices.size(); end > 0 && indices[end - 1] >= first_; end -= 3) {
    std::swap(indices[end - 1], indices[end - 2]);
  }
  return *this;
}

Shape Shape::glowing() const {
  for (Mesh::Vertex& vertex : from(builder_->mesh_, first_)) vertex.normal = Vec3(0);
  return *this;
}

Shape Shape::additive() const {
  for (Mesh::Vertex& vertex : from(builder_->mesh_, first_)) vertex.additive = true;
  return glowing();
}

Shape Shape::fadedDownTo(Color bottom) const {
  const std::span vertices = from(builder_->mesh_, first_);
  if (vertices.empty()) return *this;
  const auto height = [](const Mesh::Vertex& vertex) { return vertex.position.y; };
  const auto [lowest, highest] = std::ranges::minmax(vertices, {}, height);
  const float span = height(highest) - height(lowest);
  // A flat shape has no lowest part to shade, and would divide by zero below.
  if (span <= 0) return *this;
  for (Mesh::Vertex& vertex : vertices) {
    // With heights from 0 to 2, a vertex at 1 gets an even mix. Alpha is mixed too, so a
    // translucent `bottom` makes build treat the triangles it touches as blended.
    vertex.color = glm::mix(bottom, vertex.color, (height(vertex) - height(lowest)) / span);
  }
  return *this;
}

Shape Shape::without(Vec3 facing) const {
  constexpr float kSameWay = 0.6f;
  const auto place = [this](std::uint32_t index) { return builder_->mesh_.vertices[index].position; };
  std::vector<std::uint32_t>& indices = builder_->indices_;
  for (std::size_t end = indices.size(); end > 0 && indices[end - 1] >= first_; end -= 3) {
    const Vec3 corner = place(indices[end - 3]);
    const Vec3 normal = glm::cross(place(indices[end - 2]) - corner, place(indices[end - 1]) - corner);
    // True within about 53 degrees of `facing`, whose length does not matter. A triangle without
    // area compares 0 with 0 and stays.
    if (glm::dot(normal, facing) > kSameWay * glm::length(normal) * glm::length(facing)) {
      // Going backward, an erase moves only triangles already checked. The vertices remain, and
      // build leaves out those that no triangle uses.
      indices.erase(indices.begin() + end - 3, indices.begin() + end);
    }
  }
  return *this;
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
  mesh_.vertices.push_back({position, normal, uv, color});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

// Winds the triangle to face the way of its normals, and drops one that has no area.
void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Mesh::Vertex &first = mesh_.vertices[a], &second = mesh_.vertices[b], &third = mesh_.vertices[c];
  const Vec3 normal = glm::cross(second.position - first.position, third.position - first.position);
  if (normal == Vec3(0)) return;
  // Where the normals are all zero the product is 0, and the corners keep the order they were
  // given in.
  if (glm::dot(normal, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

Shape MeshBuilder::add(const Mesh& other) {
  // Taken before the copy, so that the Shape begins at the first copied vertex.
  const Shape shape = group();
  const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
  mesh_.vertices.insert(mesh_.vertices.end(), other.vertices.begin(), other.vertices.end());
  // Both lists become one here; build decides again, from colour and the additive flag, which
  // triangles blend.
  for (const auto* list : {&other.solid, &other.blended}) {
    for (const std::uint32_t index : *list) indices_.push_back(base + index);
  }
  return shape;
}

// Each list gets a run of vertices of its own, so that drawing one touches nothing of the other.
MeshPtr MeshBuilder::build() const {
  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
  const auto blends = [this](std::uint32_t index) {
    return mesh_.vertices[index].additive || mesh_.vertices[index].color.a < 0.999f;
  };
  const auto built = std::make_shared<Mesh>();
  for (const bool blended : {false, true}) {
    // Maps old indices to new ones, afresh for each pass, so a vertex used by both lists is copied
    // twice. If the first triangle kept is 5, 7, 9, it becomes 0, 1, 2.
    std::vector<std::uint32_t> renumbered(mesh_.vertices.size(), kUnused);
    for (std::size_t at = 0; at < indices_.size(); at += 3) {
      const std::span corners(&indices_[at], 3);
      // One translucent or additive corner is enough to make the whole triangle blended.
      if (std::ranges::any_of(corners, blends) != blended) continue;
      for (const std::uint32_t index : corners) {
        if (renumbered[index] == kUnused) {
          renumbered[index] = static_cast<std::uint32_t>(built->vertices.size());
          built->vertices.push_back(mesh_.vertices[index]);
        }
        (blended ? built->blended : built->solid).push_back(renumbered[index]);
      }
    }
  }
  built->updateBounds();
  return built;
}

}  // namespace engine
