#pragma once

#include <string>

#include "engine/ui/image.hpp"

namespace zuvizi::sdk {

enum class LEADER_BOARD_TYPE { TYPE_LEVEL };

/// The platform's game services. This game does not sign in to them, so scores and achievements go nowhere and there
/// is no avatar; only the three `java` operations reach the Android side.
class SocialHelper : public engine::Component {
 public:
  using LoginCallback = engine::Callback<int, const std::string&, const std::string&, const std::string&>;

  static inline engine::Ref<SocialHelper> Instance;

  int flagAuthent = -1;
  int stateAuthent = 0;  ///< 0 before a sign-in, 1 and 2 during and after one; anything else has failed.
  std::string leaderboadIdSubmit, achiveMentIdSunmit;
  int pointtoSubmit = 0, stepAchiveSunmit = 0;
  double progressAchivementSunmit = 1;

  void authentSocial(const LoginCallback& /*onLoginService*/) {}
  engine::Routine authentSocialDelay(LoginCallback onLoginService, float seconds);
  bool checkGamePlayInstalled() const;
  std::string getImgUrl() const { return {}; }
  /// `cb` is told whether the image now shows the player.
  void showAvatar(engine::Ref<engine::ui::Image> img, engine::Callback<bool> cb);

  std::string getLeaderBoardId(LEADER_BOARD_TYPE /*type*/) const { return {}; }
  void submitScore(LEADER_BOARD_TYPE /*type*/, int /*score*/) {}
  void showLeaderBoard() {}
  void showArchivement() {}
  void submitArchivement(const std::string& /*archivement*/, double /*progress*/) {}
  void incrementAchievement(const std::string& /*archivement*/, int /*stepAchive*/) {}
  void _showLeaderBoard() {}
  void _showArchivement() {}
  void _submitArchivement(const std::string& /*archivementid*/, double /*progress*/) {}
  void _submitScore(const std::string& /*lid*/, int /*score*/) {}
  void _incrementAchievement(const std::string& /*aid*/, int /*step*/) {}

  void javaAuthen();
  void javaSubmitscore(int score, const std::string& lid);
  void javaShowLeaderboard();

  void onCreate() override;
};

}  // namespace zuvizi::sdk
