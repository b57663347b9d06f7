#pragma once
// Drawing one picture on a few threads: the rows of a target are cut into horizontal bands and
// a band-drawing function runs for each band; the threads take the bands in turn as they come
// free (a few bands a thread, so rows crowded with drawing spread out). Every pixel belongs to exactly
// one band, so a drawer whose pixels depend only on their own row and column gives the same
// bytes on any number of threads. The calling thread draws a band itself and returns when every
// band is done.

#include <functional>

namespace rt {

class RenderBands {
 public:
  // Draws rows [rowBegin, rowEnd) through drawRows(y0, y1) over bands of at least kMinRows rows,
  // up to kBandsPerThread bands for each of Threads() threads (the caller's included; one
  // thread draws all the rows as one band). drawRows must be safe to run
  // on several threads at once for disjoint rows. Asked from inside a band, the rows are drawn
  // there and then, on that thread.
  static void Draw(int rowBegin, int rowEnd, const std::function<void(int y0, int y1)>& drawRows);
  // Runs job(0) .. job(count - 1), each once, on the band threads (the caller's included), and
  // returns when all are done; asked from inside a band, on that thread in turn.
  static void Run(int count, const std::function<void(int index)>& job);

  // How long the calling thread of the last Draw or Run waited for the other threads after it
  // had run the last job it could take, in seconds (0 when it drew alone).
  static double LastWait();
  // The processor time the last Draw or Run spent in its jobs, in seconds: the most any one
  // thread spent (on free cores, about the wall time the jobs take) and all threads' together.
  static double LastBusiestCpu();
  static double LastJobsCpu();

  // Threads that draw a picture (1 draws on the caller only). Default: 4, or fewer cores.
  static int Threads();
  static void SetThreads(int threads);

  static constexpr int kMinRows = 16;
  static constexpr int kBandsPerThread = 6;
};

}  // namespace rt
