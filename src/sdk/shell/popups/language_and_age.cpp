#include "sdk/shell/popups/language_and_age.hpp"

#include "engine/engine.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

/// Stored when a popup has been answered, not when it is shown, so that a quit before the answer asks again.
constexpr engine::Stored<int> kProgress{"mem_show_langage"};

/// The bits of the remote setting, and also the stored progress once that popup has been answered.
enum Popup { kLanguagePopup = 1, kAgePopup = 2 };

constexpr const char* kPlacement = "full_chooseage";
constexpr int kDefaultFlagShow = 3;
constexpr int kAnyLevel = 99;  ///< Past every level gate of the interstitials.
constexpr int kShortestAutoClose = 6;

void open(Popup popup) {
  SDKManager::Instance->createPopup(popup == kAgePopup ? WrapperChoiseAge::kResource : WrapperChoiseLang::kResource);
}

/// The image type of the closing interstitial; nothing when there is to be none.
std::optional<int> closingAdType() {
  if (!AdsHelper::Instance) return std::nullopt;
  const int flagShow = AdsHelper::Instance->getCfAdsPlacement(kPlacement, kDefaultFlagShow)->flagShow;
  return flagShow > 0 ? std::optional(flagShow - 1) : std::nullopt;
}

void endStep(Popup last) {
  kProgress.set(last);
  if (const auto type = closingAdType()) {
    AdsHelper::Instance->showFull(kPlacement, kAnyLevel, *type, 0, false, false, nullptr, false, false);
  }
  SDKManager::Instance->onCloseLangAge(last);
}

}  // namespace

bool isLanguageAgeStepOn() { return ShellKeys::kLanguageAgePopups() > 0; }

void beginLanguageAgeStep() {
  if (!isLanguageAgeStepOn()) kProgress.set(kAgePopup);
  if ((ShellKeys::kLanguageAgePopups() & kLanguagePopup) && kProgress() == 0) {
    open(kLanguagePopup);
  } else if ((ShellKeys::kLanguageAgePopups() & kAgePopup) && kProgress() < kAgePopup) {
    open(kAgePopup);
  } else {
    return SDKManager::Instance->onCloseLangAge(0);
  }
  if (const auto type = closingAdType()) {
    AdsHelper::Instance->loadFull4ThisTurn(kPlacement, false, kAnyLevel, *type, true, nullptr);
  }
}

void WrapperChoiseLang::onStart() { btClose->onClick(owned(&WrapperChoiseLang::onClose)); }

void WrapperChoiseLang::onClose() {
  if (std::exchange(isCallAction, true)) return;
  object().destroy();
  if (!(ShellKeys::kLanguageAgePopups() & kAgePopup)) return endStep(kLanguagePopup);
  kProgress.set(kLanguagePopup);
  open(kAgePopup);
}

void WrapperChoiseAge::onStart() {
  btClose->onClick(owned(&WrapperChoiseAge::onClose));
  if (TimeAutoClose >= kShortestAutoClose) after(static_cast<float>(TimeAutoClose), [this] { onClose(); });
}

void WrapperChoiseAge::onClose() {
  if (std::exchange(isCallAction, true)) return;
  object().destroy();
  endStep(kAgePopup);
}

void ChooseAgeCtr::onStart() {
  LeftBtn->onClick(owned(&ChooseAgeCtr::PreClick));
  RightBtn->onClick(owned(&ChooseAgeCtr::NextClick));
  Agetxt->text = "---";
}

void ChooseAgeCtr::step(int years) {
  currValue = std::clamp(currValue + years, minValue, maxValue);
  Agetxt->text = std::to_string(currValue);
}

}  // namespace zuvizi::sdk
