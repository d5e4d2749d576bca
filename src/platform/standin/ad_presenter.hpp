#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/object.hpp"

namespace platform::standin {

class Hub;

/// What every ad stand-in puts on the screen in place of an ad: `hub.shared<AdPresenter>()`. It draws above the whole
/// game and runs in real time. Main thread only, and so are its callbacks, any of which may be left empty.
class AdPresenter {
 public:
  static constexpr float kRewardSeconds = 3;

  /// A full-screen ad. It takes every tap until its `adClose` is tapped.
  struct Card {
    std::string network;  ///< "AdMob"
    std::string format;   ///< "App-open ad"
    bool rewarded = false;
    float delaySeconds = 0;
    std::function<void()> shown;
    /// `earned`: a rewarded card was closed after its countdown.
    std::function<void(bool earned)> closed;
  };

  struct Banner {
    enum class Shape { Strip, Collapsible, Rectangle };
    enum class Edge { Top, Bottom, Center };

    std::string network;
    Shape shape = Shape::Strip;
    Edge edge = Edge::Bottom;
    /// A collapsible banner comes expanded; the player folded it into a strip.
    std::function<void()> collapsed;
  };

  explicit AdPresenter(Hub& hub) : hub_(hub) {}

  /// False, with nothing to follow, when two cards are already up or on their way.
  bool present(Card card);

  /// `name` tells one banner from another: showing it again replaces it.
  void showBanner(const std::string& name, Banner banner);
  void hideBanner(const std::string& name);

  /// For a placeholder of another kind to hang under: it fills the screen, beneath the cards, and outlives the scene.
  engine::Object& overlay();

 private:
  engine::Object& canvas();
  void open(const Card& card);

  Hub& hub_;
  engine::Ref<engine::Object> canvas_, overlay_;
  std::map<std::string, engine::Ref<engine::Object>> banners_;
  int cardCount_ = 0;
};

}  // namespace platform::standin
