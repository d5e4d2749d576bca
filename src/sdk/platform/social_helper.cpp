/*
 * Forwards sign-in, score and leaderboard calls to a static Java class through the plugin bridge;
 * none of the three hands a result back. Around them stand a delayed report on the sign-in state,
 * a check for the services package and an avatar loader built on ImageLoader.
 */
#include "sdk/platform/social_helper.hpp"

#include "engine/engine.hpp"
#include "platform/android/utility_plugin.hpp"
#include "sdk/platform/game_helper_android.hpp"
#include "sdk/platform/image_loader.hpp"

namespace zuvizi::sdk {
namespace {

namespace Android = plugin::Android;

constexpr const char* kGameServicesPackage = "com.helper.game";
constexpr std::size_t kShortestAddress = 6;

void callGameServices(const std::string& method, const platform::JavaArgs& args = {}) {
  Android::callPluginStatic(engine::host().java, Android::kGameServicesClass, method, args);
}

}  // namespace

void SocialHelper::onCreate() {
  if (!Instance) Instance = this;
}

engine::Routine SocialHelper::authentSocialDelay(LoginCallback onLoginService, float seconds) {
  engine::log("didaz: social authentSocialDelay 1");
  co_await engine::seconds(seconds);
  engine::log("didaz: social authentSocialDelay 2");
  // The state is read after the wait, so changes made meanwhile count. In states 0, 1 and 2 the
  // callback is not called; another value, such as 3, reports 0 and empty strings.
  if (stateAuthent == 0) {
    engine::log("didaz: social authentSocialDelay 3");
  } else if (stateAuthent != 1 && stateAuthent != 2) {
    onLoginService(0, "", "", "");
  }
}

bool SocialHelper::checkGamePlayInstalled() const {
  engine::log("didaz: checkGamePlayInstalled");
  return Android::GameHelperAndroid::checkPackageAppIsPresent(kGameServicesPackage);
}

void SocialHelper::showAvatar(engine::Ref<engine::ui::Image> img, engine::Callback<bool> cb) {
  const std::string address = getImgUrl();
  // ImageLoader never answers for a failed download, so an address too short to be one is turned
  // down here, where cb can still be told.
  if (address.size() < kShortestAddress) return cb(false);
  const auto show = [img, cb](engine::TexturePtr texture) {
    // The picture comes in a later frame, when the image may be gone.
    if (texture && img) img->sprite = ImageLoader::CreateSprite(texture);
    cb(texture != nullptr);
  };
  ImageLoader::loadImageTexture(address, ImageLoader::kIconSize, ImageLoader::kIconSize, owned(show));
}

void SocialHelper::javaAuthen() { callGameServices("login"); }

void SocialHelper::javaSubmitscore(int score, const std::string& lid) { callGameServices("submitScore", {score, lid}); }

void SocialHelper::javaShowLeaderboard() { callGameServices("showLeaderBoard"); }

}  // namespace zuvizi::sdk
