#pragma once

#include <algorithm>
#include <future>
#include <limits>
#include <map>
#include <optional>

#include "engine/scene/world.hpp"
#include "net/api/base_api.hpp"
#include "net/api/records.hpp"
#include "platform/fatal_error.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace Myapi {

/// The base of a request class T whose reply is the record TObj. Each caller is answered with the record, or with
/// nothing when anything at all went wrong, its own handling of the record included.
template <class T, class TObj>
class SingleTonApi : public BaseApi {
 public:
  using Reply = std::optional<TObj>;
  using Callback = engine::Callback<const Reply&>;

  static T& Instance() {
    std::shared_ptr<T>& instance = engine::perWorld<std::shared_ptr<T>>();
    if (!instance && ApiManager::Instance) instance = ApiManager::Instance->checkApi<T>();
    if (!instance) instance = std::make_shared<T>();
    return *instance;
  }

  /// Gives the id to send the request under: the proposed one, or the next that has not been handed out.
  std::int64_t addQueueCallback(std::int64_t idRequest, Callback callBack) {
    if (!callBack) return idRequest;
    idCurrMax_ = idCurrMax_ < 0 ? idRequest : std::max(idRequest, idCurrMax_ + 1);
    callBacks_[idCurrMax_] = std::move(callBack);
    return idCurrMax_;
  }

  void onLoadOk(std::int64_t idRequest, const std::string& data) override {
    if (data.size() <= kLongReplyBytes) return deliver(idRequest, [&data] { return decodeReply<TObj>(data); });

    // Decoding this much would stall the frame, so the worker thread does it.
    const auto decoding = std::make_shared<std::packaged_task<Reply()>>([data] { return decodeReply<TObj>(data); });
    const engine::Action finish = owned(
        [this, idRequest, decoding] { deliver(idRequest, [&decoding] { return decoding->get_future().get(); }); });
    engine::host().timers.start(0, false, [decoding, finish] {
      (*decoding)();
      engine::postToMainThread(finish);
    });
  }
  void onLoadErr(std::int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

  virtual void OnError(std::int64_t idRequest, const std::string& /*error*/) { answer(idRequest, std::nullopt); }
  virtual void Process(std::int64_t idRequest, const Reply& data) { answer(idRequest, data); }

 protected:
  /// Registers the caller and posts to the address, with no body.
  void ask(const std::string& url, Callback callBack) {
    const std::int64_t proposed = zuvizi::sdk::SdkUtil::CurrentTimeMilis();
    // A request that nobody waits for must not borrow the id of one that somebody does.
    PostRequest(callBack ? addQueueCallback(proposed, std::move(callBack)) : kNobody, url);
  }

 private:
  static constexpr std::int64_t kNobody = std::numeric_limits<std::int64_t>::min();
  static constexpr std::size_t kLongReplyBytes = 32 * 1024;

  void deliver(std::int64_t idRequest, const std::function<Reply()>& decoded) {
    try {
      Process(idRequest, decoded());
    } catch (const platform::FatalError&) {
      throw;
    } catch (const std::exception& error) {
      OnError(idRequest, error.what());
    }
  }

  void answer(std::int64_t idRequest, const Reply& data) {
    const auto waiting = callBacks_.find(idRequest);
    if (waiting == callBacks_.end()) return;
    waiting->second(data);
    callBacks_.erase(idRequest);
  }

  std::int64_t idCurrMax_ = -1;
  std::map<std::int64_t, Callback> callBacks_;
};

}  // namespace Myapi
