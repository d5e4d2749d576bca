/*
 * Runs the shop on top of the stored ownership, gold and draw counts. A draw is paid for and its
 * prize stored at once; `lstLock` and `curUnLock` then carry the result to a coroutine that merely
 * plays it out. While that runs, `isWaitRandom` holds back the tabs, the ad for gold and a second
 * draw. Closing the shop passes through the loading screen and lays the level out again.
 */
#include "game/screens/shop_ui.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/screens/ad_breaks.hpp"
#include "game/screens/dis_play_arrow.hpp"
#include "game/screens/gold.hpp"
#include "game/screens/money_fx.hpp"
#include "game/screens/pack.hpp"
#include "game/screens/shop_items.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/ui/device_layout.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {

using engine::ui::Button;
using engine::ui::Image;
using zuvizi::sdk::FIRhelper;

namespace {

constexpr int kItemsPerTab = 12;
constexpr int kFirstPrice = 3000, kPriceStep = 750;
constexpr int kAdGold = 1000;
constexpr int kHopsPerLockedItem = 3;
constexpr float kHopSeconds = 0.1f;
constexpr float kCloseWait = 0.5f;
constexpr int kLastIndexAtTop = 2, kFirstIndexAtBottom = 10;

const engine::Stored<int>& drawCount(bool isDeco) {
  return isDeco ? PrefsUtils::CountGetDecoRandom : PrefsUtils::CountGetTubeRandom;
}

int drawsMade(bool isDeco) {
  // The largest count whose price still fits an int: with 32 bits it is 2863307, priced at
  // 2147483250. A negative stored count is taken as 0.
  constexpr int kMostDraws = (std::numeric_limits<int>::max() - kFirstPrice) / kPriceStep;
  return std::clamp(drawCount(isDeco)(), 0, kMostDraws);
}

// Each tab has its own count, so its price climbs apart from the other's: 3000 for the first draw,
// 4500 after two.
int drawPrice(bool isDeco) { return kFirstPrice + kPriceStep * drawsMade(isDeco); }

void showTab(Button& tab, Image& icon, const std::string& iconName, bool open) {
  tab.object().require<Image>().setSprite(open ? "shop/tab_2" : "shop/a");
  icon.setSprite("shop/" + iconName + (open ? "" : "_bg"));
  // The open tab can't be tapped again.
  tab.setEnabled(!open);
}

}  // namespace

void ShopUI::onStart() {
  btnBack->onClick(owned(&ShopUI::Hide));
  btnGetMoney->onClick(owned(&ShopUI::GetMoney));
  btnGetRandom->onClick(owned(&ShopUI::GetRandom));
  btnTabTube->onClick(owned([this] { GotoTab(kTubeTab); }));
  btnTabDeco->onClick(owned([this] { GotoTab(kDecoTab); }));
  for (const auto& cell : packs) {
    cell->object().require<Button>().onClick(owned([this, id = cell->id] { SetTube(id); }));
  }
  if (isTabletShaped()) Line->hide();
}

void ShopUI::onEnable() {
  // Cleared before `GotoTab`, which would otherwise return at once if the shop had been closed
  // during a draw.
  isWaitRandom = false;
  randomItem->hide();
  moneyFx->object().hide();
  GotoTab(kTubeTab);
  UIManager::Instance->moneybar->show();
}

// Set again on each call, so that a clear made elsewhere while the shop is open doesn't last.
// `returnToLevel` clears it after the shop has been hidden.
void ShopUI::onFrame() { GameManager::Instance->IsWait = true; }

void ShopUI::Show() {
  GameManager::Instance->IsWait = true;
  object().show();
}

void ShopUI::Hide() {
  object().hide();
  UIingame->show();
  afterLoading(kCloseWait, owned(&ShopUI::returnToLevel));
}

void ShopUI::returnToLevel() {
  UIManager& hud = *UIManager::Instance;
  hud.moneybar->hide();
  hud.EnableButton();
  if (PrefsUtils::IsPlayDailyLevel()) {
    hud.reloadDailyLevel(false);
    hud.dailyLevel->DisableBtn(true);
    hud.dailyLevel->buttonRePlay->object().hide();
  } else {
    LevelManager::Instance->LoadLevel(activeLevel(), false);
  }
  // Comes last, so the wait is lifted once the level has been loaded.
  GameManager::Instance->IsWait = false;
}

void ShopUI::GotoTab(int tab) {
  if (isWaitRandom) return;
  // Set before the calls below, since `Max` and `InitPack` work on the tab that this names.
  isDeco = tab == kDecoTab;
  if (!isDeco) DisPlayArrow->isShow = true;
  showTab(*btnTabTube, *tubeTabIcon, "icon_tube", !isDeco);
  showTab(*btnTabDeco, *decoTabIcon, "icon_deco", isDeco);
  GlassPack->show();
  Tick->setActive(!isDeco);
  Max();
  InitPack();
}

void ShopUI::InitPack() {
  for (const auto& cell : packs) cell->Init(isDeco);
}

// Ids count from 1, so id 1 is `packs[0]`. An id outside the list gives null, which the callers
// skip.
Pack* ShopUI::pack(int id) const { return id >= 1 && id <= std::ssize(packs) ? packs[id - 1].get() : nullptr; }

void ShopUI::refreshCell(int id) {
  if (Pack* cell = pack(id)) cell->Refresh();
}

void ShopUI::SetTube(int id) {
  if (isDeco || ShopItem::skin(id).ownership() != PrefsUtils::kOwned) return;
  // Read before `equipSkin` overwrites it, as both the cell that loses the mark and the one that
  // gains it have to be redrawn.
  const int previous = PrefsUtils::CurrentTubeId();
  equipSkin(id);
  refreshCell(previous);
  refreshCell(id);
}

std::vector<int> ShopUI::lockedIds() const {
  std::vector<int> ids;
  for (int id = 1; id <= kItemsPerTab; ++id) {
    if (ShopItem{isDeco, id}.locked()) ids.push_back(id);
  }
  return ids;
}

void ShopUI::Max() {
  price = drawPrice(isDeco);
  coinRandom->text = std::to_string(price);
  const bool allOwned = lockedIds().empty();
  priceFace->setActive(!allOwned);
  allOwnedFace->setActive(allOwned);
  // Has to precede `CheckPriceRandom`, which reads this state to pick the colours: with everything
  // owned the button is grey however much gold there is.
  btnGetRandom->setEnabled(!allOwned);
  CheckPriceRandom();
}

void ShopUI::CheckPriceRandom() {
  const bool canDraw = btnGetRandom->enabled() && PrefsUtils::Money() >= price;
  priceCoin->setSprite(canDraw ? "shop/Money" : "shop/Money_grey");
  btnGetRandom->object().require<Image>().setSprite(canDraw ? "shop/bt_green" : "shop/bt_grey");
}

void ShopUI::GetRandom() {
  if (isWaitRandom || PrefsUtils::Money() < drawPrice(isDeco)) return;
  lstLock = lockedIds();
  if (lstLock.empty()) return;
  isWaitRandom = true;
  // Paid before the count goes up, because the price is worked out from the count: the other way
  // round, a first draw would cost 3750 instead of 3000.
  addGold(-drawPrice(isDeco));
  drawCount(isDeco).set(drawsMade(isDeco) + 1);
  curUnLock = engine::Random::pick(lstLock);
  // Stored before the animation starts, so the prize doesn't depend on the animation reaching its
  // end.
  ShopItem{isDeco, curUnLock}.unlock();
  start(animateDraw());
  FIRhelper::logEvent("random_glass");
  // Shows the price of the next draw, or the other face if this was the last locked item. The
  // cells keep their old look until the animation ends.
  Max();
}

void ShopUI::markCell(int id) {
  if (const Pack* cell = pack(id)) randomItem->setPosition(cell->object().position());
}

engine::Routine ShopUI::animateDraw() {
  randomItem->show();
  const int locked = static_cast<int>(lstLock.size());
  // Four locked items give 11 hops, about 1.1 seconds, before the marker settles on the prize. The
  // hops are random too, but have no bearing on the prize, which is already chosen.
  for (int hop = 1; hop < kHopsPerLockedItem * locked; ++hop) {
    markCell(lstLock[engine::Random::cosmetic().range(0, locked)]);
    SoundManager::Instance->PlayOneShot(Sfx::kDrawHop);
    co_await engine::seconds(kHopSeconds);
  }
  markCell(curUnLock);
  for (int blink = 0; blink < 4; ++blink) {
    // Off, on, off, on: the even steps hide the marker.
    randomItem->setActive(blink % 2 == 1);
    co_await engine::seconds(kHopSeconds);
  }
  randomItem->hide();

  // Redrawn here and not in `GetRandom`, which would give the prize away before the marker stops.
  InitPack();
  isWaitRandom = false;
  SetScrollView(curUnLock - 1);
  SoundManager::Instance->PlayOneShot(Sfx::kDrawPrize);
  if (Pack* prize = pack(curUnLock)) onPrize(*prize);
}

void ShopUI::SetScrollView(int idUnlock) {
  engine::ui::ScrollList& grid = *DisPlayArrow->ScrollView;
  // Takes an index from 0, one less than the id. Indices 0 to 2 scroll to the top, 10 and above to
  // the bottom, and 3 to 9 leave the list where it is.
  if (idUnlock <= kLastIndexAtTop) grid.scrollTo(0);
  if (idUnlock >= kFirstIndexAtBottom) grid.scrollTo(grid.maxOffset());
}

void ShopUI::GetMoney() {
  if (isWaitRandom) return;
  showRewardedAd({.placement = "shop", .retry = Retry::ShopGold, .onReward = owned(&ShopUI::payAdGold)});
  FIRhelper::logEvent("click_get_money_in_shop");
}

void ShopUI::payAdGold() {
  addGold(kAdGold);
  // The price hasn't changed, but the new gold may now cover it.
  CheckPriceRandom();
  moneyFx->celebrate();
}

}  // namespace game
