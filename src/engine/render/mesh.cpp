/*
 * Fits the bounds around the vertices, starting from the first so that the origin is not included
 * needlessly; an empty mesh gets zeros.
 */
#include "engine/render/mesh.hpp"

namespace engine {

void Mesh::updateBounds() {
  low = high = vertices.empty() ? Vec3(0) : vertices.front().position;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
}

}  // namespace engine
