#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/ads/inscene/base_ad_canvas.hpp"
#include "sdk/ads/inscene/network_manager.hpp"

namespace zuvizi::sdk {

/// A house ad for a billboard.
struct TTAdCanvas {
  std::vector<std::string> urlImgs;
  std::string urlStore;
  std::vector<engine::TexturePtr> textures;  ///< The first image, once it has arrived.
};

/// The house ads of one size, which take turns.
struct TTWithTypeAdcanvas {
  int idx = 0;
  std::vector<TTAdCanvas> list;
};

/// The manager of the billboards in the 3D scene. It stands beside the ad facade and follows none of its rules. The
/// static operations do nothing while there is no manager.
class AdCanvasHelper : public NetworkManager<BaseAdCanvas> {
 public:
  using HouseImageCallback = engine::Callback<const TTAdCanvas&, engine::TexturePtr>;
  static constexpr int kNoNetwork = -1;

  static inline engine::Ref<AdCanvasHelper> Instance;

  // Set by the scene.
  bool useMyDefault = true;  ///< Whether faces show their own default pictures.
  engine::TexturePtr textureDefault;

  int cf_adcanvas_alshow = 1;  ///< 1: billboards show before an ad is loaded.
  engine::Ref<engine::Camera> mainCam;
  std::vector<int> listVideo;  ///< A rotation of its own, in which 1 asks for a video.
  int idxListUse = 0, idxVideo = 0;
  bool isDeviceStrong = false;
  bool isEnableClick = false;
  float lenghtRayClick = 0;
  std::string nameUiObIgnore;
  std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;

  /// Asks the networks in turn, passing over the one numbered `typeExcluse`. Null when none has a billboard.
  static BaseAdCanvasObject* GenAd(const BillboardRequest& request, int typeExcluse = kNoNetwork);
  static void FreeAd(BaseAdCanvasObject* adrm);
  static void FreeAll();
  static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
  static void OnChangeCamera(engine::Camera* newCamera);

  void initListAdcanvas(const std::string& datalist);
  void initListVideo(const std::string& datalist);
  /// The next house ad of a size, or null. `cb` hears of its image: at once, or when that has been fetched.
  TTAdCanvas* getTTDefault(BaseAdCanvas* adcvhelper, AdCanvasSize type, HouseImageCallback cb = {});

  void onCreate() override;
  void onStart() override;

 private:
  void configDefault();
  AdCanvasSize sizeToAsk(AdCanvasSize wanted, AdCanvasType network);
  BaseAdCanvasObject* _genAd(const BillboardRequest& request, int typeExcluse);
  void _initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
};

}  // namespace zuvizi::sdk
