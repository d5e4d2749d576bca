#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/singleton_popup.hpp"

// Full-screen pictures that advertise another of our games.
namespace zuvizi::sdk {

struct MyOpenAdsOb {
  int idOb = 0;
  std::string linkAds;
  std::string gameId;  ///< A store id, or a web address.
  engine::TexturePtr texture;

  /// "id:7,link:...,gid:..."; nothing is escaped.
  std::string ToString() const;
  /// False, with nothing changed, for a text that `ToString` cannot have written.
  bool fromString(std::string_view text);
};

class PopupMyOpenAds : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/PopupMyOpenAds";
  enum Report : int { kShown = 1, kGone = 2 };

  engine::Ref<engine::ui::Button> btClose;
  engine::Ref<engine::ui::Image> imgContent;

  /// Before the popup is shown. `cbShow` hears each `Report` once.
  void initAds(const MyOpenAdsOb& ad, engine::Callback<int> cbShow);
  void onclickAds();
  void onClickClose() { object().hide(); }

  void onEnable() override;
  void onDisable() override { std::exchange(_cbShow, nullptr)(kGone); }
  void onDestroy() override { onDisable(); }

 private:
  engine::Routine delayCloseButton();

  MyOpenAdsOb myads;
  engine::Callback<int> _cbShow;
};

/// The same from a picture in the data folder, as a popup of the popup stack.
class MyOpenAdsStaticCtrl : public GamePlugins::SingletonPopup<MyOpenAdsStaticCtrl> {
 public:
  bool isClose = true;  ///< A tap on the ad closes the popup too.
  engine::Ref<engine::Object> btCclose;
  engine::Ref<engine::ui::Image> imgBg;

  /// Without `close` it has no close button.
  void initAds(bool close, const std::string& imgurl, const std::string& linkstore);
  void onClickAds();

 private:
  std::string _link;
  engine::TaskHandle showCloseButton_;
};

}  // namespace zuvizi::sdk
