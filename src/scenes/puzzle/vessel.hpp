#pragma once

#include <vector>

#include "engine/assets/texture.hpp"

namespace scenes {

/// The inside of a tube, seen from the front, and how liquid lies in it. Volumes are areas of that outline. It is the
/// same on both sides, so a tilt is always taken toward the right lip, in degrees.
class Vessel {
 public:
  /// The surface of liquid at rest.
  struct Surface {
    float height = 0;  ///< Above the tube's origin, straight up.
    float left = 0, right = 0;
  };

  /// From a picture that is opaque where liquid can be, and covers `frame`.
  Vessel(const engine::Bitmap& mask, const engine::Rect& frame);

  /// The right edge of the mouth.
  engine::Vec2 lip() const { return outline_.front(); }
  /// The volume that fills it to this height when it stands upright.
  float volumeAt(float height) const;
  Surface surface(float volume, float tilt) const;
  /// The tilt at which this much liquid reaches the lip.
  float spillTilt(float volume) const;

 private:
  struct Slice {
    float volume = 0;
    float left = 0, right = 0;
  };

  /// What lies below a level plane.
  Slice sliceAt(float height, float tilt) const;

  std::vector<engine::Vec2> outline_;  ///< Clockwise, from the right lip.
};

}  // namespace scenes
