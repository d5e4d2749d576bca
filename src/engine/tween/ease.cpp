/*
 * Maps a progress to its eased value by handing it to the matching GLM easing function.
 */
#include "engine/tween/ease.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float eased(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0. With the test below it makes both ends exact,
  // whatever rounding a curve has.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InQuart: return glm::quarticEaseIn(t);
    case Ease::OutQuart: return glm::quarticEaseOut(t);
    case Ease::InOutQuart: return glm::quarticEaseInOut(t);
    case Ease::InOutQuint: return glm::quinticEaseInOut(t);
    // The back and elastic curves leave the range from 0 to 1 on their way, so callers must accept
    // values outside it.
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::InOutBack: return glm::backEaseInOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
  }
  // Reached only by a value that is not in the enum, which is treated as linear.
  return t;
}

}  // namespace engine
