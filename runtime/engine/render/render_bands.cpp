#include "runtime/engine/render/render_bands.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ctime>
#include <thread>
#include <vector>

namespace rt {
namespace {

// Set on a thread while it draws a band: a picture asked for from inside a band is drawn there
// at once, whole, instead of waiting for the workers that are busy with the outer one.
thread_local bool t_inBand = false;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

  // Runs job(0) .. job(count - 1) on the workers and the caller, each once.
  void Run(int count, const std::function<void(int)>& job) {
    std::unique_lock<std::mutex> picture(pictureMutex_);
    const int threads = std::min(this->threads(), count);
    lastWait_ = 0;
    if (threads <= 1) {
      InBand band;
      const double cpuStart = ThreadCpuSeconds();
      for (int i = 0; i < count; ++i) job(i);
      busiest_ = jobsCpu_ = ThreadCpuSeconds() - cpuStart;
      return;
    }
    EnsureWorkers(threads - 1);
    std::unique_lock<std::mutex> lock(mutex_);
    busiest_ = jobsCpu_ = 0;
    job_ = &job;
    count_ = count;
    next_ = 0;
    left_ = count;
    helpers_ = threads - 1;
    wake_.notify_all();
    TakeJobs(lock);  // the caller draws too
    const auto waitStart = std::chrono::steady_clock::now();
    done_.wait(lock, [&] { return left_ == 0; });
    lastWait_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - waitStart).count();
    job_ = nullptr;
  }

  double lastWait() const { return lastWait_; }
  double lastBusiest() const { return busiest_; }
  double lastJobsCpu() const { return jobsCpu_; }

 private:
  void EnsureWorkers(int count) {
    while (static_cast<int>(workers_.size()) < count) {
      const int index = static_cast<int>(workers_.size());
      workers_.emplace_back([this, index] { Work(index); });
    }
  }

  // Runs jobs until none is left to take; called and returning with the lock held.
  void TakeJobs(std::unique_lock<std::mutex>& lock) {
    if (!job_ || next_ >= count_) return;
    const double cpuStart = ThreadCpuSeconds();
    while (job_ && next_ < count_) {
      const int index = next_++;
      const std::function<void(int)>* job = job_;
      lock.unlock();
      {
        InBand inBand;
        (*job)(index);
      }
      lock.lock();
      // This thread's share counted before its last job is marked done: the caller reads
      // every share once all are.
      if (next_ >= count_) AddCpu(ThreadCpuSeconds() - cpuStart);
      if (--left_ == 0) done_.notify_one();
    }
  }

  void AddCpu(double cpu) {
    busiest_ = std::max(busiest_, cpu);
    jobsCpu_ += cpu;
  }

  // Worker `index` helps only runs on more threads than that (the thread count can fall after
  // more workers were made).
  void Work(int index) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return job_ && index < helpers_ && next_ < count_; });
      TakeJobs(lock);
    }
  }

  std::mutex pictureMutex_;  // one picture at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> workers_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int next_ = 0;
  int left_ = 0;
  int helpers_ = 0;  // workers that take this run's jobs
  double lastWait_ = 0;  // read and written by the one caller of Run
  double busiest_ = 0, jobsCpu_ = 0;  // this run's processor time in jobs: the most of one thread, all threads'
  int threads_ = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
};

}  // namespace

void RenderBands::Draw(int rowBegin, int rowEnd, const std::function<void(int, int)>& drawRows) {
  if (rowEnd <= rowBegin) return;
  if (t_inBand) {
    drawRows(rowBegin, rowEnd);
    return;
  }
  // More bands than threads, taken in turn as threads come free: a picture whose drawing
  // crowds into a few rows (a menu bar along the bottom) still spreads over every thread.
  const int rows = rowEnd - rowBegin, threads = Threads();
  const int count = threads <= 1 ? 1 : std::min(threads * kBandsPerThread, std::max(1, rows / kMinRows));
  if (count <= 1) {
    InBand band;
    drawRows(rowBegin, rowEnd);
    return;
  }
  BandWorkers::Get().Run(count, [&](int i) {
    drawRows(rowBegin + rows * i / count, rowBegin + rows * (i + 1) / count);
  });
}

void RenderBands::Run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  if (t_inBand) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  BandWorkers::Get().Run(count, job);
}

double RenderBands::LastWait() { return BandWorkers::Get().lastWait(); }
double RenderBands::LastBusiestCpu() { return BandWorkers::Get().lastBusiest(); }
double RenderBands::LastJobsCpu() { return BandWorkers::Get().lastJobsCpu(); }

int RenderBands::Threads() { return BandWorkers::Get().threads(); }
void RenderBands::SetThreads(int threads) { BandWorkers::Get().SetThreads(threads); }

}  // namespace rt
