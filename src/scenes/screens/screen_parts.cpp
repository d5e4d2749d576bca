/*
 * Builds the canvases and pieces that several screens share: hidden canvases, night stages, the
 * money bar, coin bursts and the loading screen. Each canvas comes from addScreen and starts
 * hidden, and the builders leave references to what they made in the UIManager. addMoneyBar has to
 * run before any addCoinBurst, which hangs its coins beside the bar and aims them at its icon.
 */
#include "scenes/screens/screen_parts.hpp"

#include "game/screens/money_bar.hpp"
#include "game/screens/money_fx.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/ui/device_layout.hpp"

namespace scenes::screens {

using namespace engine::ui;
using namespace style;

Object& addScreen(std::string name, Order order) {
  Object& root = addCanvas(nullptr, std::move(name), order).object();
  root.hide();
  return root;
}

Stage addStage(std::string name) {
  Object& root = addScreen(std::move(name), kScreenOrder);
  nightBackdrop(root);
  return {root, safeContent(root)};
}

Placement headline(float y) { return at({0, y}, {620, 136}); }

void addMoneyBar(game::UIManager& ui) {
  Object& root = addScreen("MoneyBar", kMoneyOrder);
  Label& amount = pill(safeContent(root), "moneyBar", "ui/coin", "0", at(kTopRight, {-132, -66}, {220, 64}));
  root.add<game::MoneyBar>().txtMoney = amount;
  // The pill itself, the parent of the amount label, becomes the button. `moneyBar` is that
  // button, while `moneybar` below is the whole canvas.
  ui.moneyBar = amount.object().parent()->add<Button>();
  ui.moneyBar->sinks = false;
  ui.moneybar = root;
}

game::MoneyFx& addCoinBurst(game::UIManager& ui, std::string name, Vec2 position) {
  constexpr int kCoins = 12;
  // The burst is a sibling of the pill, so `position` is measured in the money bar's content area
  // and not in the calling screen's.
  Object& burst = group(*ui.moneyBar->object().parent(), std::move(name), at(position, {0, 0}));
  for (int i = 0; i < kCoins; ++i) picture(burst, "Coin", "ui/coin", at({0, 0}, {64, 68})).object().hide();
  auto& effect = burst.add<game::MoneyFx>();
  effect.endPos = iconOf(*ui.moneyBar).object();
  effect.maxDistance = 150;
  effect.moveTime = 0.5f;
  burst.hide();
  return effect;
}

void addLoadingScreen(game::UIManager& ui) {
  Object& root = addScreen("Loading", kLoadingOrder);
  nightBackdrop(root);
  Object& content = group(root, "Content");
  content.add<game::CanvasPropertyOverrider>();
  rays(content, at({0, 130}, {820, 820}), engine::rgb(0xb070ff, 0.7f));
  bob(picture(content, "Logo", "ui/logo", at({0, 130}, {340, 340})).object(), 7, 1.6f);
  label(content, "Name", "Pourhouse", gold(84), at({0, -110}, {600, 110}));
  auto& loading = root.add<game::FakeLoading>();
  loading.Bar = progressBar(content, "Bar", at({0, -240}, {460, 44}), "ui/bar_fill_pink");
  label(content, "Status", "Loading...", body(), at({0, -300}, {460, 44}));
  ui.Loading = loading;
}

}  // namespace scenes::screens
