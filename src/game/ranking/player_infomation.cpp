/*
 * Draws one ranking row. An entry is copied into the fields and DisplayInfor redraws from them,
 * while showScore and showRank can also update their part alone, storing the value along with its
 * text. Ranks 1 to 3 get a medal and a background of their own. DisplayMyRank paints over the
 * finished row, so it must follow show, which would put the usual background back.
 */
#include "game/ranking/player_infomation.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "game/ranking/player_list.hpp"
#include "sdk/platform/flag_manager.hpp"
#include "sdk/platform/game_helper.hpp"

namespace game {
namespace {

struct Honour {
  const char *background, *medal;
};

constexpr std::array<Honour, 3> kPodium{{{"ranking/Bg_vang", "ranking/medal_gold"},
                                         {"ranking/Bg_bac", "ranking/medal_silver"},
                                         {"ranking/Bg_dong", "ranking/medal_bronze"}}};
constexpr const char *kPlainBackground = "ranking/Bg_bt", *kOwnBackground = "ranking/Bg_player";
constexpr const char* kUnknownFlag = "ranking/flag_unknown";
const engine::Color kOwnInk = engine::rgb(0xfafa00);

// Ranks 1 to 3 map to indices 0 to 2; ranks such as 0 and 4 give null, which callers take as no
// medal and the plain background.
const Honour* honourOf(int rank) { return rank >= 1 && rank <= std::ssize(kPodium) ? &kPodium[rank - 1] : nullptr; }

}  // namespace

void PlayerInfomation::show(const Myapi::Info& entry) {
  userId = entry.userid;
  userName = entry.name;
  platform = entry.platform;
  country = entry.country;
  stepCount = entry.number_steps;
  timers = entry.time_completed;
  point = entry.point;
  rankPlayer = entry.top;
  DisplayInfor();
}

void PlayerInfomation::showScore(int points, int moves) {
  txtPoint->text = std::to_string(point = points);
  txtStep->text = std::to_string(stepCount = moves);
}

void PlayerInfomation::showRank(int rank) {
  rankPlayer = rank;
  // With rank150 set, rank 163 reads 150 and the mark comes on; a row without it shows 163.
  txtRank->text = std::to_string(rank150 ? std::min(rank, PlayerList::kPlaces) : rank);
  if (rank150) rank150->setActive(rank > PlayerList::kPlaces);
  const Honour* honour = honourOf(rank);
  medal->object().setActive(honour != nullptr);
  if (honour) medal->setSprite(honour->medal);
}

void PlayerInfomation::DisplayInfor() {
  DisPlayBg();
  DisPlayFlag(country);
  showRank(rankPlayer);
  showScore(point, stepCount);
  txtName->text = userName;
  txtTime->text = DisplayTime(static_cast<float>(timers));
}

void PlayerInfomation::DisPlayBg() {
  const Honour* honour = honourOf(rankPlayer);
  if (BGRank) BGRank->setSprite(honour ? honour->background : kPlainBackground);
}

void PlayerInfomation::DisplayMyRank() {
  for (const auto& label : {txtRank, txtName, txtStep, txtPoint, txtTime}) label->style.color = kOwnInk;
  if (BGRank) BGRank->setSprite(kOwnBackground);
}

void PlayerInfomation::DisPlayFlag(const std::string& countryName) {
  Flag->sprite = zuvizi::sdk::FlagManager::Instance().getFlagSprite(countryName, "");
  // A country for which no sprite is found gets the unknown flag instead of an empty image.
  if (!Flag->sprite) Flag->setSprite(kUnknownFlag);
}

std::string PlayerInfomation::DisplayTime(float t) {
  // Negative times count as 0 and fractions are cut: 3725.9 gives 01:02:05. Hours do not wrap at
  // 24.
  const auto seconds = static_cast<long long>(std::max(t, 0.f));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string playerCountry() {
  using zuvizi::sdk::GameHelper;
  const std::string code = GameHelper::Instance ? GameHelper::Instance->countryCode : "";
  // The helper's default code is replaced by "us"; other codes pass through unchanged.
  return code == GameHelper::CountryDefault ? "us" : code;
}

}  // namespace game
