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
    const int wanted = std::min(threads(), std::max(1, rows / RenderBands::kMinRows));
    if (wanted <= 1) {
      InBand band;
      drawRows(rowBegin, rowEnd);
      return;
    }
    EnsureWorkers(wanted - 1);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = &drawRows;
      bands_.clear();
      for (int i = 0; i < wanted; ++i)
        bands_.push_back({rowBegin + rows * i / wanted, rowBegin + rows * (i + 1) / wanted});
      next_ = 1;  // band 0 is the caller's
      left_ = wanted - 1;
    }
    wake_.notify_all();
    {
      InBand band;
      drawRows(bands_[0].first, bands_[0].second);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return left_ == 0; });
    job_ = nullptr;
  }

 private:
  void EnsureWorkers(int count) {
    while (static_cast<int>(workers_.size()) < count) workers_.emplace_back([this] { Run(); });
  }

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return job_ && next_ < static_cast<int>(bands_.size()); });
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

  std::mutex pictureMutex_;  // one picture at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> workers_;
  const std::function<void(int, int)>* job_ = nullptr;
  std::vector<std::pair<int, int>> bands_;
  int next_ = 0;
  int left_ = 0;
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
