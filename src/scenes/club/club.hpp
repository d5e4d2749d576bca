#pragma once

namespace scenes {

struct MainScene;

/// The club, hidden until the menu leads there. It needs the board and the screens.
void buildClub(MainScene& scene);

}  // namespace scenes
