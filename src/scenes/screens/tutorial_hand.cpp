#include "scenes/screens/tutorial_hand.hpp"

#include "game/screens/tutorial.hpp"
#include "scenes/style.hpp"

namespace scenes {

using namespace engine::ui;

engine::Object& addTutorialHand(engine::Object& parent, engine::Ref<engine::Camera> camera) {
  Canvas& sign = addCanvas(&parent, "tutTap", style::kSignOrder);
  sign.pinned = true;
  sign.camera = std::move(camera);
  sign.size = {400, 400};

  // It leans in from the lower right and turns about its wrist, so that the fingertip comes down on the spot.
  engine::Object& lean = group(sign.object(), "Lean", at({0, 0}, {0, 0}));
  lean.localRotation = engine::euler(0, 0, 28);
  Placement wrist = at({34, -122}, {136, 164});
  wrist.pivot = {0.625f, 0.1f};
  sign.object().add<game::Tutorial>().Tut = image(lean, "Hand", "tutorial/finger no tap", wrist);
  sign.object().hide();
  return sign.object();
}

}  // namespace scenes
