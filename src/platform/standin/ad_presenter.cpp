/*
 * Shows placeholder cards and banners on one canvas that is made on first use and survives scene
 * changes. A card is counted by present, built by open at once or after its delay, and given back
 * when its close button is tapped. Banners are kept by name under the overlay, which lies beneath
 * the cards.
 */
#include "platform/standin/ad_presenter.hpp"

#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "platform/standin/ad_placeholders.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

constexpr int kCanvasOrder = 900;
constexpr int kMaxCards = 2;

/// Counts a rewarded card down in real time, since the game may stand still beneath it.
class Countdown : public engine::Component {
 public:
  explicit Countdown(RewardMeter meter) : meter_(std::move(meter)) {}

  bool finished() const { return elapsed() >= AdPresenter::kRewardSeconds; }
  // Fills in the meter's empty texts before the first frame.
  void onEnable() override { onFrame(); }
  void onFrame() override { meter_.show(elapsed(), AdPresenter::kRewardSeconds); }

 private:
  float elapsed() const { return static_cast<float>(engine::Time::unscaledNow() - start_); }

  RewardMeter meter_;
  double start_ = engine::Time::unscaledNow();
};

}  // namespace

bool AdPresenter::present(Card card) {
  if (cardCount_ >= kMaxCards) return false;
  // Counted before the delay, so a card still waiting takes up one of the two places.
  ++cardCount_;
  if (card.delaySeconds > 0) {
    hub_.onMainThread([this, card] { open(card); }, card.delaySeconds);
  } else {
    open(card);
  }
  return true;
}

void AdPresenter::open(const Card& card) {
  engine::Object& root = engine::ui::group(canvas(), "AdCard");
  engine::ui::Button& close = buildCard(root, card);
  engine::Ref<Countdown> countdown;
  if (card.rewarded) countdown = root.add<Countdown>(buildRewardMeter(root));

  close.onClick(root.owned([this, &root, countdown, closed = card.closed] {
    const bool earned = countdown && countdown->finished();
    // The place is freed before the callback runs, so that callback can present the next card
    // straight away.
    --cardCount_;
    root.hide();
    root.destroy();
    if (closed) closed(earned);
  }));
  if (card.shown) card.shown();
}

void AdPresenter::showBanner(const std::string& name, Banner banner) {
  hideBanner(name);
  engine::Object& root = engine::ui::group(overlay(), "AdBanner");
  buildBanner(root, banner);
  banners_[name] = root;
}

void AdPresenter::hideBanner(const std::string& name) {
  const auto shown = banners_.extract(name);
  if (!shown || !shown.mapped()) return;
  shown.mapped()->hide();
  shown.mapped()->destroy();
}

engine::Object& AdPresenter::overlay() {
  // Called for its side effect, which is to create the overlay.
  canvas();
  return *overlay_;
}

engine::Object& AdPresenter::canvas() {
  if (!canvas_) {
    canvas_ = engine::ui::addCanvas(nullptr, "AdPlaceholders", kCanvasOrder).object();
    canvas_->keepAcrossScenes();
    // Made before any card, so that cards are added after it and lie above.
    overlay_ = engine::ui::group(*canvas_, "Overlay");
  }
  return *canvas_;
}

}  // namespace platform::standin
