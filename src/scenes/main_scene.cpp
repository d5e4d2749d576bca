#include "scenes/main_scene.hpp"

#include "scenes/ads/inscene.hpp"
#include "scenes/club/club.hpp"
#include "scenes/puzzle/board.hpp"
#include "scenes/ranking/ranking.hpp"
#include "scenes/room/room.hpp"
#include "scenes/screens/screens.hpp"
#include "scenes/sound.hpp"

namespace scenes {
namespace {

// In this order, one a frame behind the splash: board, screens, room, club, daily level.
const std::vector<void (*)(MainScene&)> kBuilders = {
    buildSound,

    // The board.
    buildBoard,

    // The screens.
    buildHud,
    buildRewardScreens,
    buildShop,
    buildMenus,

    // The room.
    buildRoom,
    buildAdSpots,

    // The club.
    buildClub,

    // The daily level.
    buildDailyLevel,
};

}  // namespace

engine::Scene mainScene() {
  const auto shared = std::make_shared<MainScene>();
  // The room's pictures are rasterised beside the steps before it.
  engine::Scene steps{[] { prepareRoomPictures(); }};
  for (const auto builder : kBuilders) steps.push_back([shared, builder] { builder(*shared); });
  return steps;
}

}  // namespace scenes
