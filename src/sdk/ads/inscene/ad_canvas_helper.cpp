/*
 * Hands out billboards for the 3D scene from several networks in turn, and house ads to fill their
 * faces. `onCreate` reads the house ads and wakes the networks; `onStart` builds the network and
 * video rotations that `_genAd` needs. A billboard goes back through `FreeAd` to the network that
 * made it. Camera and click settings are kept here and passed on to every network.
 */
#include "sdk/ads/inscene/ad_canvas_helper.hpp"

#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/inscene/inscene_keys.hpp"
#include "sdk/platform/image_loader.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr engine::Stored<bool> kBillboardsOn{"cf_adcanvas_enable", true};
constexpr engine::Stored<std::string> kRotation{"cf_list_adcanvas", "0,1,4,0"};
// Only the 1 asks for a video, so by default every third request that could be one becomes one.
constexpr engine::Stored<std::string> kVideoRotation{"cf_adcanvas_video", "3,0,1"};
constexpr engine::Stored<int> kShowBeforeLoaded{"cf_adcanvas_alshow", 1};
constexpr engine::Stored<std::string> kHouseAds{"adcanvas_v1_6x5"};
constexpr engine::Stored<int> kHouseAdTurn{"adcanvas_6x5_idx"};

constexpr int kVideoTurn = 1;
constexpr int kHouseImageWidth = 60, kHouseImageHeight = 50;

/// "image,image;store#image"
std::vector<TTAdCanvas> parseHouseAds(const std::string& text) {
  // "a,b;s#c" gives two ads: one with images a and b and store s, and one with image c and no
  // store.
  std::vector<TTAdCanvas> ads;
  for (const std::string& entry : platform::split(text, '#')) {
    const std::vector<std::string> pieces = platform::split(entry, ';');
    ads.push_back({.urlImgs = platform::split(pieces[0], ','), .urlStore = pieces.size() == 2 ? pieces[1] : ""});
  }
  return ads;
}

bool servesVideo(AdCanvasType network) {
  return network == AdCanvasType::GadsMe || network == AdCanvasType::AdVerty || network == AdCanvasType::Google;
}

}  // namespace

void AdCanvasHelper::onCreate() {
  if (!takeOffice(*this)) return;
  configDefault();
  wakeNetworks();
}

void AdCanvasHelper::onStart() {
  if (Instance != this) return;
  initListAdcanvas(kRotation());
  isDeviceStrong = SdkUtil::isDevicesStrong();
  initListVideo(kVideoRotation());
  tellAll(&BaseAdCanvas::onManagerStart);
}

void AdCanvasHelper::configDefault() {
  dicDefault.clear();
  if (const std::string text = kHouseAds(); !text.empty()) {
    TTWithTypeAdcanvas& ads = dicDefault[AdCanvasSize::Size6x5] = {kHouseAdTurn(), parseHouseAds(text)};
    // The turn is stored between runs, while the list may have become shorter since.
    if (ads.idx < 0 || ads.idx >= std::ssize(ads.list)) ads.idx = 0;
  }
  // Without house ads there is nothing to show ahead of a loaded ad, so the setting is overruled.
  cf_adcanvas_alshow = dicDefault.empty() ? 0 : kShowBeforeLoaded();
}

void AdCanvasHelper::initListAdcanvas(const std::string& datalist) {
  SdkUtil::logd("adcv initListAdcanvas={}", datalist);
  // With the switch off the rotation stays empty, and `_genAd` then answers null at once.
  ListTypeAdUse.clear();
  if (kBillboardsOn()) buildRotation(datalist);
}

void AdCanvasHelper::initListVideo(const std::string& datalist) {
  listVideo.clear();
  for (const std::string& piece : platform::split(datalist, ',')) {
    // Pieces that are not numbers are dropped, and the rest keep their order.
    if (const std::optional<int> entry = platform::parseNumber(piece)) listVideo.push_back(*entry);
  }
}

BaseAdCanvasObject* AdCanvasHelper::GenAd(const BillboardRequest& request, int typeExcluse) {
  return Instance ? Instance->_genAd(request, typeExcluse) : nullptr;
}

BaseAdCanvasObject* AdCanvasHelper::_genAd(const BillboardRequest& request, int typeExcluse) {
  // The switch is read again for each request, so turning it off takes effect without a rebuild of
  // the rotation.
  if (ListTypeAdUse.empty() || !kBillboardsOn()) return nullptr;

  for (std::size_t tries = 0; tries < listAdUse.size(); ++tries) {
    BaseAdCanvas* next = network(takeTurn(ListTypeAdUse, idxListUse));
    if (!next || next->typeNumber() == typeExcluse) continue;
    // Each network gets a copy of its own, so a video size chosen for one that has no billboard
    // does not carry over to the next.
    BillboardRequest asked = request;
    asked.type = sizeToAsk(request.type, next->TypeAdCanvas);
    if (BaseAdCanvasObject* billboard = next->genAd(asked)) return billboard;
  }
  return nullptr;
}

AdCanvasSize AdCanvasHelper::sizeToAsk(AdCanvasSize wanted, AdCanvasType network) {
  const bool mayBeVideo = wanted == AdCanvasSize::Size6x5 && servesVideo(network) && isDeviceStrong;
  // Returning here leaves the video rotation where it is; only a 6x5 request to a network with
  // video, on a strong device, uses up a turn.
  if (!mayBeVideo || listVideo.empty()) return wanted;
  return takeTurn(listVideo, idxVideo) == kVideoTurn ? AdCanvasSize::Size4x3Video : wanted;
}

void AdCanvasHelper::FreeAd(BaseAdCanvasObject* adrm) {
  if (!Instance || !adrm || !adrm->adCanvasHelper) return;
  // The maker is found by its number, so a billboard whose network is no longer held is left as it
  // is.
  if (BaseAdCanvas* maker = Instance->network(adrm->adCanvasHelper->typeNumber())) maker->freeAd(adrm);
}

void AdCanvasHelper::FreeAll() {
  if (Instance) Instance->tellAll(&BaseAdCanvas::freeAll);
}

void AdCanvasHelper::OnChangeCamera(engine::Camera* newCamera) {
  if (!Instance) return;
  // Kept as well as passed on, so that the current camera can be read here later.
  Instance->mainCam = newCamera;
  Instance->tellAll(&BaseAdCanvas::onChangeCamera, newCamera);
}

void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
  if (Instance) Instance->_initClick(isClick, lenghtRay, nameUiIgnore);
}

void AdCanvasHelper::_initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
  SdkUtil::logd("adcv initClick isClick={} lenghtRay={}", isClick, lenghtRay);
  const bool allowed = InSceneKeys::kClickMask() > 0;
  if (allowed) {
    SdkUtil::logd("adcv initClick 2 isClick={} lenghtRay={}", isClick, lenghtRay);
    lenghtRayClick = lenghtRay;
  }
  // Both the stored click mask and the caller must agree. The networks are told either way, so a
  // refusal also switches off clicks that were on before.
  isEnableClick = allowed && isClick;
  if (isEnableClick) {
    AdsHelper::isRemoveAds(0);  // Brings a timed removal up to date. Billboards take clicks whatever it says.
    nameUiObIgnore = nameUiIgnore;
  }
  tellAll(&BaseAdCanvas::initClick, isEnableClick);
}

TTAdCanvas* AdCanvasHelper::getTTDefault(BaseAdCanvas*, AdCanvasSize type, HouseImageCallback cb) {
  SdkUtil::logd("adcv getTTDefault");
  const auto found = dicDefault.find(type);
  if (found == dicDefault.end() || found->second.list.empty()) return nullptr;

  TTWithTypeAdcanvas& ads = found->second;
  TTAdCanvas& ad = takeTurn(ads.list, ads.idx);
  // The index has already moved on, so the next run starts with the ad after this one. Only this
  // size has a stored turn.
  if (type == AdCanvasSize::Size6x5) kHouseAdTurn.set(ads.idx);

  // An image fetched before is reused, and `cb` then runs before this method returns.
  if (!ad.textures.empty() && ad.textures.front()) {
    cb(ad, ad.textures.front());
    return &ad;
  }
  // The fetch may end much later, so the ad is found again by size and index. A captured reference
  // would dangle once the list had been rebuilt.
  const auto keep = [this, type, index = &ad - ads.list.data(), cb](engine::TexturePtr texture) {
    TTAdCanvas& asked = dicDefault.at(type).list.at(index);
    asked.textures = {texture};
    cb(asked, texture);
  };
  ImageLoader::loadImageTexture(ad.urlImgs.front(), kHouseImageWidth, kHouseImageHeight, owned(keep));
  // The ad may still be without its texture here; `cb` brings that later.
  return &ad;
}

}  // namespace zuvizi::sdk
