#include "runtime/engine/render/render_bands.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {
namespace {

// Set on a thread while it draws a band: a picture asked for from inside a band is drawn there
// at once, whole, instead of waiting for the workers that are busy with the outer one.
thread_local bool t_inBand = false;

struct InBand {
  InBand() { t_inBand = true; }
  ~InBand() { t_inBand = false; }
};

// Workers that live for the process and wait for bands; one picture at a time.
class BandWorkers {
 public:
  static BandWorkers& Get() {
    static BandWorkers* workers = new BandWorkers();  // never destroyed: threads outlive main's end
    return *workers;
  }

  int threads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
  }
  void SetThreads(int threads) {
    std::lock_guard<std::mutex> lock(mutex_);
    threads_ = std::clamp(threads, 1, 64);
  }

  void Draw(int rowBegin, int rowEnd, const std::function<void(int, int)>& drawRows) {
    std::unique_lock<std::mutex> picture(pictureMutex_);
    const int rows = rowEnd - rowBegin;
    const int threads = this->threads();
    // More bands than threads, taken in turn as threads come free: a picture whose drawing
    // crowds into a few rows (a menu bar along the bottom) still spreads over every thread.
    const int count = threads <= 1 ? 1
                                   : std::min(threads * RenderBands::kBandsPerThread,
                                              std::max(1, rows / RenderBands::kMinRows));
    if (count <= 1) {
      InBand band;
      drawRows(rowBegin, rowEnd);
      return;
    }
    EnsureWorkers(threads - 1);
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = &drawRows;
    bands_.clear();
    for (int i = 0; i < count; ++i)
      bands_.push_back({rowBegin + rows * i / count, rowBegin + rows * (i + 1) / count});
    next_ = 0;
    left_ = count;
    helpers_ = threads - 1;
    wake_.notify_all();
    TakeBands(lock);  // the caller draws too
    done_.wait(lock, [&] { return left_ == 0; });
    job_ = nullptr;
  }

 private:
  void EnsureWorkers(int count) {
    while (static_cast<int>(workers_.size()) < count) {
      const int index = static_cast<int>(workers_.size());
      workers_.emplace_back([this, index] { Run(index); });
    }
  }

  // Draws bands until none is left to take; called and returning with the lock held.
  void TakeBands(std::unique_lock<std::mutex>& lock) {
    while (job_ && next_ < static_cast<int>(bands_.size())) {
      const auto band = bands_[static_cast<size_t>(next_++)];
      const std::function<void(int, int)>* job = job_;
      lock.unlock();
      {
        InBand inBand;
        (*job)(band.first, band.second);
      }
      lock.lock();
      if (--left_ == 0) done_.notify_one();
    }
  }

  // Worker `index` helps only pictures drawn on more threads than that (the thread count can
  // fall after more workers were made).
  void Run(int index) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return job_ && index < helpers_ && next_ < static_cast<int>(bands_.size()); });
      TakeBands(lock);
    }
  }

  std::mutex pictureMutex_;  // one picture at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> workers_;
  const std::function<void(int, int)>* job_ = nullptr;
  std::vector<std::pair<int, int>> bands_;
  int next_ = 0;
  int left_ = 0;
  int helpers_ = 0;  // workers that take this picture's bands
  int threads_ = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
};

}  // namespace

void RenderBands::Draw(int rowBegin, int rowEnd, const std::function<void(int, int)>& drawRows) {
  if (rowEnd <= rowBegin) return;
  if (t_inBand) {
    drawRows(rowBegin, rowEnd);
    return;
  }
  BandWorkers::Get().Draw(rowBegin, rowEnd, drawRows);
}

int RenderBands::Threads() { return BandWorkers::Get().threads(); }
void RenderBands::SetThreads(int threads) { BandWorkers::Get().SetThreads(threads); }

}  // namespace rt
