#pragma once
// Scales one picture on a worker thread with a box filter, then builds the scaled picture as a
// texture on the main thread (where textures are made) and can write it as a JPEG file. One
// object per job; the same object may run another job after Init.
//
// The worker owns nothing but the job it was handed: the source, the sizes and the scaled
// pixels live in a shared job record, so a routine stopped half-way or an object destroyed while
// the worker runs never leaves the thread writing into freed memory. The done flag is set with
// release ordering after the last scaled pixel; the main thread reads it with acquire ordering
// once a frame and touches the pixels only after it has seen it. A job may also write its JPEG
// on the worker (the encode takes 6-20 ms for a photo, and the file's flush longer), so the frame
// thread only hands the bytes on.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/routine.h"

namespace rt {
class Texture2D;
}

class QmResizeTextureThread {
 public:
  QmResizeTextureThread() = default;
  ~QmResizeTextureThread();
  QmResizeTextureThread(const QmResizeTextureThread&) = delete;
  QmResizeTextureThread& operator=(const QmResizeTextureThread&) = delete;

  // Keeps the source and its size; none changes nothing. The worker reads the full-size pixels
  // itself, so the main thread never copies a whole photo. The caller may drop or destroy the
  // source right after (its pixels stay with this job), but must not write them until the job
  // has ended.
  void SetSourceTexture(const std::shared_ptr<rt::Texture2D>& source);
  void SetSize(float size_x, float size_y);
  void Init(const std::shared_ptr<rt::Texture2D>& source, float size_x, float size_y);
  // The next run only: after the scaled pixels the worker also encodes them as a JPEG at
  // `quality` and, with a path, writes the file (replacing it). The bytes are the texture's own
  // EncodeToJPG(quality). A quality of 0 asks for none.
  void SetJpegOnWorker(int quality, std::string path = {});

  // Main thread, one step a frame; read isSuccess once it has ended. Without source pixels or
  // with an empty target it ends at once, unsuccessful.
  rt::Routine _ResizeTexture();

  bool isSuccess() const { return m_isSuccess; }
  const std::shared_ptr<rt::Texture2D>& resizedTexture() const { return m_resizedTexture; }
  // Whether the worker has finished the pixels of the running job.
  bool isDone() const;
  // The JPEG the worker made for the last run (empty when none was asked for or it failed);
  // taking it leaves none.
  const std::vector<uint8_t>& resizedJpeg() const;
  std::vector<uint8_t> TakeResizedJpeg();

  // Destroys the scaled texture and drops the scaled pixels (and purges unused assets when
  // anything was freed).
  void ReleaseResizedTexture();
  // Forgets the scaled texture without destroying it: the caller owns it now.
  void ClearResizedTexture();
  // Everything back to a fresh job: texture, scaled pixels, the source, both flags.
  void Release();
  // JPEG at quality 80, replacing the file; false without a scaled texture or when the file
  // cannot be written (then no partial file stays). Where the worker already wrote this file at
  // quality 80 (or holds its bytes) nothing is encoded here.
  bool SaveResizedTexture_ToJPG(const std::string& path) const;

  // The box filter itself, on the calling thread (the worker's body; benchmarks call it).
  static std::vector<rt::Color> Scale(const std::vector<rt::Color32>& source, rt::Vector2 sourceSize,
                                      float width, float height);

  // The number of worker threads running now, over every job (tests check none is left).
  static int RunningWorkers();

 private:
  struct Job;

  void JoinWorker();
  static void WriteJpeg(Job& job, int width, int height);
  // Drops the scaled pixels and texture; whether anything was held.
  bool DropResized();

  bool m_isSuccess = false;
  std::shared_ptr<const rt::Texture2D> m_source;
  rt::Vector2 m_vSourceSize{0, 0};
  float m_xWidth = 0;
  float m_xHeight = 0;
  std::shared_ptr<Job> m_job;  // the running or last job: its scaled pixels and done flag
  int m_jpegQuality = 0;       // for the next run
  std::string m_jpegPath;
  std::thread m_worker;
  std::shared_ptr<rt::Texture2D> m_resizedTexture;
};
