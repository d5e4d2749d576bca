#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// Shows one of a list of sprites on its object, and can blink between the first two. A bad index changes nothing.
class ImageChange : public engine::Component {
 public:
  std::vector<engine::SpritePtr> listSprite;
  engine::Callback<int> changeCallBack;  ///< Takes the index that is now shown.
  /// Those of its own object, unless the scene sets others.
  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
  engine::Ref<engine::ui::Image> tmp;

  /// On the sprite renderer. Past the end of the list it shows the last.
  void ChangeImage(int index);
  /// On the image, which an empty place of the list switches off.
  void ChangeImageUI(int ind, bool navetiveSize = false);
  /// On itself and on its children.
  void ChangeAll(int index, bool UI);

  void SetDefautColor() { SetColorAll(engine::kWhite); }
  void SetColorAll(engine::Color color);

  void Fade() { FadeIn(); }
  void FadeIn();
  void FadeOut();
  void StopFade() { cancelDelayedCalls(); }

  void onCreate() override;
};

}  // namespace game
