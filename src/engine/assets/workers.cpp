/*
 * Runs posted jobs on a fixed set of threads that share one queue, with the mutex guarding the
 * queue and the stop flag. Each job runs with the lock released, so jobs can overlap and others
 * can be posted meanwhile.
 */
#include "engine/assets/workers.hpp"

#include <algorithm>

#ifdef __linux__
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

Workers::Workers(int threads, bool background) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this, background] { serve(background); });
}

Workers::~Workers() {
  {
    // Setting the flag under the mutex keeps a thread from missing the wake-up between its test
    // and its sleep, which would leave join waiting forever.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int Workers::spareCores(int most) {
  // The count may be reported as 0, which gives -1 and is raised to 1; `most` must be at least 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, most);
}

void Workers::post(std::function<void()> job, bool first) {
  {
    const std::scoped_lock lock(mutex_);
    first ? queue_.push_front(std::move(job)) : queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Workers::serve(bool background) {
#ifdef __linux__
  pthread_setname_np(pthread_self(), background ? "workers later" : "workers");
  // On Linux a thread id here lowers the priority of this thread alone.
  if (background) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();
  }
}

}  // namespace engine
