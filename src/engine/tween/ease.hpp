/*
 * Names the easing curves and declares the function that applies one of them to a progress from 0
 * to 1.
 */
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InOutQuint,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// Maps 0 to 0 and 1 to 1.
float eased(Ease ease, float t);

}  // namespace engine
