#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "sdk/ads/core/loading_ads_ctr.hpp"

// Mock ads for laying out a scene. The running game has the networks' placeholders instead.
namespace zuvizi::sdk {

struct FullEditorCtr : engine::Component {
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> picture;
  engine::Ref<engine::ui::Label> text;
};

struct GiftEditorCtr : engine::Component {
  engine::Ref<engine::ui::Label> text;
};

class AdsEditorCtr : public engine::Component {
 public:
  engine::Ref<engine::Object> adsEditor;  ///< The parent of the two mocks.
  engine::Ref<FullEditorCtr> fullEditor;
  engine::Ref<GiftEditorCtr> giftEditor;
  engine::Ref<LoadingAdsCtr> loadingAdsCtr;

  void loadFullEditor() {}
  void loadGiftEditor() {}
  void showFullEditor() { showMock(true); }
  void showGiftEditor() { showMock(false); }

 private:
  void showMock(bool isFull) {
    adsEditor->show();
    fullEditor->object().setActive(isFull);
    giftEditor->object().setActive(!isFull);
  }
};

/// Marks the object that carries the mediation's settings.
struct MediationCf : engine::Component {};

}  // namespace zuvizi::sdk
