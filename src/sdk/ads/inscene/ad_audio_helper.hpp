#pragma once

#include <cstdint>
#include <string>

#include "sdk/ads/inscene/base_ad_audio.hpp"
#include "sdk/ads/inscene/network_manager.hpp"

namespace zuvizi::sdk {

/// The manager of the audio ads, which play over the game beside a small icon. It stands beside the ad facade and has
/// gates of its own. The static operations do nothing while there is no manager.
class AdAudioHelper : public NetworkManager<BaseAdAudio> {
 public:
  static inline engine::Ref<AdAudioHelper> Instance;

  int idxShow = 0;
  std::int64_t tShowAd = 0;     ///< When an ad last started or ended, in milliseconds of the ads' clock.
  int CfCountShowAudioMob = 3;  ///< The AudioMob plays allowed in one run.

  /// Both play the next willing network's ad, if the gates let them.
  static void show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf);
  static void show(int xOffset, int yOffset, int size);
  static void hide();
  static void close();

  /// Rebuilds the rotation from numbers joined by ",". With none given, every network takes a turn.
  void initListAdAu(const std::string& datalist);
  void onShowAd(BaseAdAudio& ad);
  void onCloseAd(BaseAdAudio& ad);
  bool isOverTimeShow() const;
  /// Whether a network's ad plays, or has been asked to play and has not yet started or failed.
  bool isPlaying() const;
  /// Whether the gates that hold at any moment would let an ad start now: the switch, the rest, and no ad playing. A
  /// network whose ad arrives after its turn asks this before it plays, so that one ad plays at a time.
  bool wouldStartOne() const;
  /// The next willing network, or null.
  BaseAdAudio* getAd();

  void onCreate() override;
  void onStart() override;
  void onFrame() override { tellAll(&BaseAdAudio::onUpdate); }

 private:
  /// `getAd` behind the gates. More interstitials than `fullsFirst` must have been shown, unless another count is
  /// stored.
  static BaseAdAudio* dueAd(int fullsFirst);
};

}  // namespace zuvizi::sdk
