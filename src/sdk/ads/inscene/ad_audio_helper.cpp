#include "sdk/ads/inscene/ad_audio_helper.hpp"

#include <algorithm>

#include "engine/stored.hpp"
#include "platform/text.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr engine::Stored<bool> kAudioAdsOn{"cf_adaudio_enable", true};

}  // namespace

void AdAudioHelper::initListAdAu(const std::string& datalist) {
  SdkUtil::logd("didaz: adau AdAudioHelper initListAdAu={}", datalist);
  rotation.clear();
  if (!kAudioAdsOn()) return;

  if (datalist.find_first_not_of(',') == datalist.npos) rotation = registeredTypes;
  for (const std::string& piece : platform::split(datalist, ',')) {
    const auto type = static_cast<AdAudioType>(platform::parseNumber(piece).value_or(-1));
    if (std::ranges::count(registeredTypes, type) > 0) rotation.push_back(type);
  }
  if (idxShow >= std::ssize(rotation)) idxShow = 0;
}

}  // namespace zuvizi::sdk
