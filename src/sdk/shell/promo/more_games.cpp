/*
 * Takes over a remote more-games list when its id is higher than the stored one, keeps it in the
 * preferences and fetches its pictures and texts ahead of use. parserMoregame() refills the
 * shell's list, then has it saved and downloaded. loadMoreGame() rebuilds the list from the stored
 * text, in which entries in MoreGameOb's own format are joined by ';'.
 */
#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "platform/text.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/remote_values.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/platform/image_loader.hpp"
#include "sdk/shell/sdk_manager.hpp"

// The more-games list: the analytics facade takes it from the remote configuration, and the shell keeps it.
namespace zuvizi::sdk {
namespace {

using platform::Json;

constexpr engine::Stored<int> kListId{"my_more_game_id_mem"};
constexpr engine::Stored<std::string> kEntries{"my_more_game_data_mem"};
constexpr engine::Stored<std::string> kButtonPicture{"my_more_game_btmore_mem"};
constexpr std::size_t kShortestAddress = 11;

std::string textMember(const Json& object, const std::string& name) {
  return remote::asText(remote::member(object, name));
}

int numberMember(const Json& object, const std::string& name) {
  const Json& value = remote::member(object, name);
  if (!value.is_number()) throw remote::ConversionError(name + " is no number");
  return remote::asInt(value);
}

MoreGameOb readEntry(const Json& game) {
  return {.gameName = textMember(game, "name"),
          .icon = textMember(game, "icon"),
          .gameId = textMember(game, "gameId"),
          .isStatic = numberMember(game, "isStatic"),
          .playAbleAds = textMember(game, "playAbleAds"),
          .linkStore = textMember(game, "linkStore")};
}

}  // namespace

void FIRhelper::parserMoregame() {
  const std::optional<Json> list = remote::object("cf_more_game_android");
  if (!list) return;
  // Read before anything is changed: an id that is no number throws here and leaves the shell's
  // list as it was.
  const int id = numberMember(*list, "id");
  engine::log("didaz: fir parserMoregame idcf={}, idmem={}", id, kListId());
  if (kListId() >= id) return;

  SDKManager& shell = *SDKManager::Instance;
  shell.listMoreGame.clear();
  // Without "btMore" the button picture stored earlier stays in use.
  if (list->contains("btMore")) kButtonPicture.set(textMember(*list, "btMore"));
  if (list->contains("games")) {
    for (const Json& game : remote::asList(list->at("games"))) shell.listMoreGame.push_back(readEntry(game));
    shell.saveMoreGame();
    shell.downMoreGame();
  }
  // Stored last, so that an entry that throws leaves the old id in place and the same list is
  // tried again at the next parse.
  kListId.set(id);
}

void SDKManager::loadMoreGame() {
  engine::log("didaz: Sdkmanager loadMoreGame");
  for (const std::string& piece : platform::split(kEntries(), ';')) {
    // Appends without clearing, so a second call would list the entries twice. An empty store adds
    // nothing, because fromString() refuses texts under 11 characters.
    if (MoreGameOb entry; entry.fromString(piece)) listMoreGame.push_back(std::move(entry));
  }
}

void SDKManager::downMoreGame() {
  engine::log("didaz: Sdkmanager downMoreGame");
  if (kButtonPicture().size() >= kShortestAddress) ImageLoader::loadImageTexture(kButtonPicture());
  for (const MoreGameOb& entry : listMoreGame) {
    // The picture flag is tested first, so an entry with both flags set is fetched as a picture.
    // With neither, just the icon is loaded.
    if (entry.isStatic == 1) {
      DownLoadUtil::downloadImg(entry.playAbleAds);
    } else if (entry.playOnClient == 1) {
      DownLoadUtil::downloadText(entry.playAbleAds);
    }
    ImageLoader::loadImageTexture(entry.icon);
  }
}

void SDKManager::saveMoreGame() {
  engine::log("didaz: Sdkmanager saveMoreGame");
  std::vector<std::string> pieces;
  for (const MoreGameOb& entry : listMoreGame) pieces.push_back(entry.ToString());
  kEntries.set(fmt::format("{}", fmt::join(pieces, ";")));
}

}  // namespace zuvizi::sdk
