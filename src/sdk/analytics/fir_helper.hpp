#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.hpp"
#include "engine/scene/component.hpp"
#include "platform/analytics_sdks.hpp"
#include "platform/json.hpp"
#include "sdk/shell/promo/promo_game_ob.hpp"

namespace zuvizi::sdk {

using platform::EventParams;
enum class MyAdNativeOrient;

/// The analytics facade. It starts the analytics service, holds events back until that is ready, reports ad revenue,
/// and fetches and applies the remote configuration.
class FIRhelper : public engine::Component {
 public:
  /// What all copies share, and what is there before the first.
  struct Shared {
    engine::Event<> CBGetconfig;  ///< Called after each complete parse of the remote configuration.
    bool isFetchConfig = false;   ///< A parse has begun in this run.
    int perPostAdVa = 100;        ///< The percentage of each paid value that is reported.
    std::int64_t AdmobRevenewDivide = 1'000'000'000;
    int isLogAdmobRevenueAppsFlyer = 1;
    int isLogAdmobRevenueAppsFlyerinMe = 1;
    float ValueDailyAdRevenew = 0.003f;  ///< The lifetime value at which it is reported and starts again.
  };
  static Shared& shared();

  /// The first one created. It may be absent.
  static inline engine::Ref<FIRhelper> Instance;

  int idxOther = 0;
  std::string playerName;
  std::string gcm_id;  ///< The messaging token.

  /// The backend takes no messaging tokens, so this waits a little and sends nothing.
  void callUpdateGcm();

  // Events.

  /// Each value reaches the analytics service as text.
  static void logEvent(const std::string& name, const EventParams& params = {});
  /// Dropped until the service is ready.
  static void setUserProperty(const std::string& name, const std::string& value);

  // Ad revenue.

  static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                   const std::string& currencyCode, std::int64_t valueMicros);
  static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                 const std::string& adSource, const std::string& adformat, double revenue,
                                 const std::string& countrycode, const std::string& netplacement);
  static void logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                  const std::string& adunitName, const std::string& adformat, double revenue,
                                  const std::string& countrycode, const std::string& netplacement);
  static void logEventAdsPaid(const EventParams& impression, double lifetimeValue);
  static void logEventTroasAdrevenue(double lifetimeValue);

  // The remote configuration.

  /// The default until a parse has begun, and for a key that is empty.
  static std::string FirConfigGet(const std::string& key, const std::string& fallback);
  static std::int64_t FirConfigGet(const std::string& key, std::int64_t fallback);
  static double FirConfigGet(const std::string& key, double fallback);
  /// Applies the activated values. The first one that cannot be converted ends the parse, with a log line.
  void parserConfig();
  /// Opens the update prompt if the stored settings call for it.
  void checkUpdate();

  // The country.

  /// Runs `checkCoty` in 30 s.
  void checkcounty();
  /// Takes the ad facade away where ads may not be served.
  void checkCoty();
  /// Due with the first `checkCoty`. This build has nothing more to check.
  void checkand() {}

  // Cross-promotion. Each pick is null when there is no game to show.

  PromoGamePtr gamePromoCurr;    ///< On the single button.
  PromoGamePtr gameNtPromoCurr;  ///< In native-ad slots.
  std::int64_t tMemPromo4Native = -1;

  /// These two apply their remote values, and throw for one that is malformed.
  void parserPromo();
  void parserMoregame();
  static PromoGamePtr getGameObFromData(const platform::Json& gameData);
  /// Lets the games that were tapped more than a day ago be shown again.
  void checkOvertimePromoClick();

  PromoGamePtr getGamePromo();
  PromoGamePtr nextGamePromo();
  /// One whose icon is in the cache, and if possible has not been tapped.
  PromoGamePtr getGameHasIcon() const;
  /// Up to `num` for the tiles, going on from the last call. Nothing when no list is stored.
  std::optional<PromoGames> getListGamePromo(int num);
  PromoGamePtr getGame4Native(MyAdNativeOrient orient);
  void onClickPromoGame(PromoGamePtr game);
  void onclickNativePromo(PromoGamePtr game);
  /// Fetches the icons of the next few games from this one on.
  void downLoadIconPromoGame(const PromoGames& games, const std::string& pkgstart);

  bool isReady() const { return statusInitFir_; }

  void onCreate() override;
  void onStart() override;

 private:
  static bool isInstanceReady() { return Instance && Instance->isReady(); }

  void InitializeFirebase();
  void subscribeToMessaging();
  void startFetch();
  void fetchRemote();
  void parserUpdateGame();
  void parserCfGame();

  bool statusInitFir_ = false;
  platform::Messaging::Subscription messaging_;
};

}  // namespace zuvizi::sdk
