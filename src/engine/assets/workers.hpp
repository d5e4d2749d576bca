#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads for work that needs nothing but its own inputs, such as rasterising a picture. The work touches no
/// world and no GL; the main thread takes its result from the future, at a point that does not depend on timing, so
/// that a run still repeats exactly. Work that has not started when the workers go is dropped.
class Workers {
 public:
  /// Those in the `background` yield to the rest of the process, and so mostly use cores that it leaves idle.
  explicit Workers(int threads, bool background = false);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// One less than the cores, and at most `most`.
  static int spareCores(int most);
  int threads() const { return static_cast<int>(threads_.size()); }

  /// Work that is `long` starts before what is queued, so that it does not end last behind many short pieces.
  template <class Work>
  std::future<std::invoke_result_t<Work&>> run(Work work, bool isLong = false) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    auto result = task->get_future();
    post([task] { (*task)(); }, isLong);
    return result;
  }

 private:
  void post(std::function<void()> job, bool first);
  void serve(bool background);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
