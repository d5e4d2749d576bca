/*
 * Runs an HTTP server on a thread of its own and answers each GET or POST through a handler that
 * the test supplies. A request is recorded, passed to the handler, and its `Reply` is turned into
 * the response. One mutex guards the handler, the record and the closing flag, between the
 * server's threads and the test's.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace test {

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable closing;
  bool closed = false;
  Handler handler;
  std::vector<Request> requests;

  void answer(const httplib::Request& request, httplib::Response& response) {
    // The lock is held while the handler runs, which keeps its calls apart. A handler must
    // therefore not call `setHandler` or `requests` on its own server, as the mutex is not
    // recursive.
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.target, request.body, request.get_header_value("Content-Type")});
    const Reply reply = handler(requests.back());
    // The wait gives up the lock, so other requests are still answered while this one hangs.
    if (reply.hang) closing.wait(lock, [this] { return closed; });
    response.status = reply.status;
    if (reply.breakOff) {
      // The body is copied because the provider runs after this method has returned. For "abc" the
      // header promises 4 bytes; 3 are sent, and the false return then ends the connection.
      const auto sendBody = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        return false;
      };
      response.set_content_provider(reply.body.size() + 1, "application/octet-stream", sendBody);
    } else {
      response.body = reply.body;
    }
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  }
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.handler = std::move(handler);
  const auto answer = [&state](const httplib::Request& request, httplib::Response& response) {
    state.answer(request, response);
  };
  state.server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The library's default would let the servers of two tests share a port.
  state.server.set_socket_options([](auto) {});
  // Binding here, before the thread starts, means that the port is known and a failure can be
  // thrown to the caller.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("no port is free on the loopback interface");
  state.listener = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();  // Until then `stop` would be lost.
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Hanging answers must be let go before the join, since the listener waits for its workers and
    // would never end.
    state_->closed = true;
  }
  state_->closing.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::setHandler(Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handler = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace test

#ifdef __SANITIZE_THREAD__
// The server's library is not instrumented, so the sanitizer cannot see how it guards its own statics. None of the
// game's code runs on its threads.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif
