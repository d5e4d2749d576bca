#pragma once

#include "engine/scene/object.hpp"

namespace engine {

class Painter;

/// A component that shows something while it is enabled.
///
/// In the world, each camera that sees its layer draws all solid faces first, and then what blends: by sorting order,
/// then from far to near, then in the order of the tree. Below a canvas only the order of the tree counts.
class Drawable : public Component {
 public:
  Color color = kWhite;  ///< Multiplies what it shows.
  int sortingOrder = 0;

  virtual void drawSolid(Painter&, const Mat4& /*world*/) const {}
  virtual void drawBlended(Painter&, const Mat4& /*world*/) const {}
};

}  // namespace engine
