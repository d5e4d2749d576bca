/*
 * Each call reads one stored level number and writes it as decimal text on the label of its mode.
 */
#include "game/screens/ui_scene_view_conreoller.hpp"

#include "game/puzzle/prefs_utils.hpp"

namespace game {

void uiSceneViewConreoller::UpdateTextLevelClassic() { level[kClassic]->text = std::to_string(PrefsUtils::Level()); }

void uiSceneViewConreoller::UpdateTextLevelNewmod() { level[kNewer]->text = std::to_string(PrefsUtils::Level1()); }

}  // namespace game
