/*
 * Lets a subclass send requests through `ApiManager` and receive the outcomes in two virtual
 * methods. Each overload passes its arguments on with a callback from `answerTo`, which carries
 * the id and picks the method when the answer comes.
 */
#pragma once

#include "net/api/api_manager.hpp"

namespace Myapi {

/// Sends requests tagged with an id, and hears each one's answer under that id.
class BaseApi : public engine::Tracked {
 public:
  virtual void onLoadOk(std::int64_t idRequest, const std::string& data) = 0;
  virtual void onLoadErr(std::int64_t idRequest, const std::string& err) = 0;

  void GetRequest(std::int64_t idRequest, const std::string& url, RequestOptions options = {}) {
    ApiManager::getRequest(url, answerTo(idRequest), options);
  }
  void PostRequest(std::int64_t idRequest, const std::string& url, RequestOptions options = {}) {
    ApiManager::postRequest(url, answerTo(idRequest), options);
  }
  void PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data,
                   RequestOptions options = {}) {
    ApiManager::postRequest(url, data, answerTo(idRequest), options);
  }
  void PostRequest(std::int64_t idRequest, const std::string& url, const Bytes& bytes, RequestOptions options = {}) {
    ApiManager::postRequest(url, bytes, answerTo(idRequest), options);
  }
  void PostRequest(std::int64_t idRequest, const std::string& url, const FormFields& field, const FormFields& dicfiles,
                   RequestOptions options = {}) {
    ApiManager::postRequest(url, field, dicfiles, answerTo(idRequest), options);
  }

 private:
  // The id is captured by value, so several requests may wait at once. Nothing checks that ids
  // differ: two requests sent as 7 both report 7. The callback holds a bare `this`, which is why
  // it is wrapped by `owned`.
  RequestCallback answerTo(std::int64_t idRequest) {
    return owned([this, idRequest](bool ok, const std::string& text) {
      ok ? onLoadOk(idRequest, text) : onLoadErr(idRequest, text);
    });
  }
};

}  // namespace Myapi
