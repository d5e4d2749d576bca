#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "net/api/request_forms.hpp"

namespace Myapi {

class BaseApi;

/// Takes whether it succeeded, and the reply's text or else what went wrong.
using RequestCallback = engine::Callback<bool, const std::string&>;
/// Takes whether it succeeded, and local milliseconds since 1970 or else -1.
using ClockCallback = engine::Callback<bool, std::int64_t>;

struct RequestOptions {
  int timeout = -1;         ///< Seconds; a limit only above 0.
  bool isgetCache = false;  ///< A cached reply will do.
  bool isCache = false;     ///< Keep the reply in the cache.
};

/// The one front for backend calls. Each request answers once, in a later frame. It runs on the registered client and
/// ends unanswered with it; with no client it answers failure.
class ApiManager : public engine::Component {
 public:
  static inline engine::Ref<ApiManager> Instance;
  static constexpr const char* API_GIFT_CODE = "checkgiftcode?";

  /// Request objects that stand in for those that `SingleTonApi` would make.
  std::vector<std::shared_ptr<BaseApi>> listApi;

  static void getRequest(const std::string& urlget, RequestCallback cb, RequestOptions options = {});
  static void postRequest(const std::string& urlpost, RequestCallback cb, RequestOptions options = {});
  /// The whole text travels escaped, as a form.
  static void postRequest(const std::string& urlpost, const std::string& data, RequestCallback cb,
                          RequestOptions options = {});
  /// The bytes travel unchanged, as JSON.
  static void postRequest(const std::string& urlpost, const Bytes& bytes, RequestCallback cb,
                          RequestOptions options = {});
  /// `dicfiles` gives the path of each file field.
  static void postRequest(const std::string& urlpost, const FormFields& field, const FormFields& dicfiles,
                          RequestCallback cb, RequestOptions options = {});

  /// The time by the server of the setting `time_url`, which the player cannot set. Without that setting it fails.
  static void getTimeOnline(ClockCallback cb);

  /// Empty when there is none.
  static std::string getCache(const std::string& url);
  static void saveCache(const std::string& url, const std::string& dataurl);

  template <class T>
  static bool isOfType(const BaseApi* va) {
    return dynamic_cast<const T*>(va) != nullptr;
  }

  /// The first T of `listApi`, or null.
  template <class T>
  std::shared_ptr<T> checkApi() const {
    for (const auto& api : listApi) {
      if (isOfType<T>(api.get())) return std::static_pointer_cast<T>(api);
    }
    return nullptr;
  }

  void onCreate() override;
};

}  // namespace Myapi
