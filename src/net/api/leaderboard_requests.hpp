#pragma once

#include "net/api/single_ton_api.hpp"

// The endpoints of the leaderboard server, for example `GetPlayerInfo::Instance().check(1, owned(...))`.
namespace Myapi {

/// A page of today's leaderboard, counted from 1.
class GetPlayerInfo : public SingleTonApi<GetPlayerInfo, PlayerData> {
 public:
  void check(int page, Callback callBack);
};

/// Asks whether a name may be used, and takes it. The request names the install that asks, so that a name which the
/// server gave it stays its own when it asks again; a server that does not know the parameter passes it by.
class PlayerLogin : public SingleTonApi<PlayerLogin, Login> {
 public:
  void checkLogin(const std::string& name, Callback callBack);
};

/// Submits a daily result.
class PushPlayerInfo : public SingleTonApi<PushPlayerInfo, PlayerData> {
 public:
  /// The query that submits this entry; its rank is not sent.
  static std::string queryOf(const Info& result);

  void check(const std::string& data, Callback callBack);
};

/// The backend has no address for gift codes, so every check fails.
class GiftCodeAPI : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
 public:
  void check(const std::string& code, Callback callBack);
};

}  // namespace Myapi
