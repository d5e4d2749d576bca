/*
 * Runs two full-screen house ads and the text form of an ad's record. Both popups are filled by
 * `initAds`, hold their close button back for the same delay, and on a tap open the target they
 * were given. `PopupMyOpenAds` also reports through its callback when it appears and when it goes.
 */
#include "sdk/ads/core/house_ads.hpp"

#include "engine/engine.hpp"
#include "platform/text.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/platform/image_loader.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kCloseDelaySeconds = 3;

}  // namespace

std::string MyOpenAdsOb::ToString() const {
  return fmt::format("id:{},link:{}{}{}", idOb, linkAds, gameId.empty() ? "" : ",gid:", gameId);
}

bool MyOpenAdsOb::fromString(std::string_view text) {
  const std::vector<std::string> parts = platform::split(text, ',');
  if (text.size() <= 10 || parts.size() < 2) return false;

  // Fields are read into a copy, so an unreadable id part way through leaves the object as it was.
  // Fields missing from the text keep their old values.
  MyOpenAdsOb read = *this;
  for (const std::string& part : parts) {
    const std::string value = part.substr(part.find(':') + 1);
    if (part.starts_with("link:")) read.linkAds = value;
    if (part.starts_with("gid:")) read.gameId = value;
    if (!part.starts_with("id:")) continue;
    const auto id = platform::parseNumber(value);
    if (!id) return false;
    read.idOb = *id;
  }
  *this = std::move(read);
  return true;
}

void PopupMyOpenAds::initAds(const MyOpenAdsOb& ad, engine::Callback<int> cbShow) {
  myads = ad;
  _cbShow = std::move(cbShow);
  if (ad.texture && imgContent) imgContent->sprite = engine::makeSprite(ad.texture);
}

void PopupMyOpenAds::onEnable() {
  start(delayCloseButton());
  _cbShow(kShown);
}

engine::Routine PopupMyOpenAds::delayCloseButton() {
  if (btClose) btClose->setEnabled(false);
  co_await engine::seconds(kCloseDelaySeconds);
  if (btClose) btClose->setEnabled(true);
}

void PopupMyOpenAds::onclickAds() {
  // Copied first, because hiding runs `onDisable`, whose callback could fill the popup anew.
  const std::string target = myads.gameId;
  object().hide();
  if (target.empty() || !GameHelper::Instance) return;
  target.starts_with("http") ? GameHelper::Instance->gotoLink(target) : GameHelper::Instance->gotoStore(target);
}

void MyOpenAdsStaticCtrl::initAds(bool close, const std::string& imgurl, const std::string& linkstore) {
  _link = linkstore;
  // Cancels the timer of an earlier call, which could otherwise reveal the button on an ad opened
  // without `close`.
  showCloseButton_.stop();
  if (btCclose) btCclose->hide();
  if (btCclose && close) showCloseButton_ = after(kCloseDelaySeconds, btCclose->owned(&engine::Object::show));
  ImageLoader::LoadSprite(imgurl, 720, 1280, owned([this](engine::SpritePtr picture) {
                            if (picture && imgBg) imgBg->sprite = std::move(picture);
                          }));
}

void MyOpenAdsStaticCtrl::onClickAds() {
  const std::string link = _link;
  if (isClose) OnCloseClick();
  engine::host().device.openUrl(link);
}

}  // namespace zuvizi::sdk
