#include "integration/qm_resize_texture_thread.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/util/qm_util_destroy.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"

namespace {

std::atomic<int> resizeWorkersRunning{0};

}  // namespace

struct QmResizeTextureThread::Job {
  // Held by the main thread's object too until after the join, so the texture never goes on
  // the worker.
  std::shared_ptr<const rt::Texture2D> source;
  rt::Vector2 sourceSize;
  float width = 0;
  float height = 0;
  // The scaled pixels as the RGB texture stores them (alpha full); the worker's until done is
  // set. Made on the worker, so the main thread only copies them into the texture.
  std::vector<rt::Color32> scaled;
  // The JPEG asked for (quality 0: none), its bytes and, with a path, how its file's write went;
  // the worker's until done, as the pixels.
  int jpegQuality = 0;
  std::string jpegPath;
  std::vector<uint8_t> jpeg;
  bool jpegWritten = false;
  std::string jpegError;
  std::atomic<bool> done{false};
};

namespace {

const std::vector<uint8_t> kNoJpeg;

}  // namespace

// On the worker, after the pixels: the bytes are those the texture made of the same pixels gives.
void QmResizeTextureThread::WriteJpeg(Job& job, int width, int height) {
  if (job.jpegQuality <= 0 || job.scaled.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  rt::PixelImage image{width, height, std::move(job.scaled), false};
  job.jpeg = rt::EncodeJpeg(image, job.jpegQuality);
  job.scaled = std::move(image.pixels);
  if (job.jpegPath.empty() || job.jpeg.empty()) return;
  if (rt::FileError error = rt::WriteAllBytes(job.jpegPath, job.jpeg.data(), job.jpeg.size()))
    job.jpegError = error.message;
  else
    job.jpegWritten = true;
}

QmResizeTextureThread::~QmResizeTextureThread() { JoinWorker(); }

void QmResizeTextureThread::JoinWorker() {
  if (m_worker.joinable()) m_worker.join();
}

void QmResizeTextureThread::SetSourceTexture(const std::shared_ptr<rt::Texture2D>& source) {
  if (!source) return;
  m_source = source;
  m_vSourceSize = rt::Vector2(static_cast<float>(source->Width()), static_cast<float>(source->Height()));
}

void QmResizeTextureThread::SetSize(float size_x, float size_y) {
  m_xWidth = size_x;
  m_xHeight = size_y;
}

void QmResizeTextureThread::Init(const std::shared_ptr<rt::Texture2D>& source, float size_x, float size_y) {
  ReleaseResizedTexture();
  SetSourceTexture(source);
  SetSize(size_x, size_y);
}

void QmResizeTextureThread::SetJpegOnWorker(int quality, std::string path) {
  m_jpegQuality = std::max(quality, 0);
  m_jpegPath = std::move(path);
}

bool QmResizeTextureThread::isDone() const { return m_job && m_job->done.load(std::memory_order_acquire); }

const std::vector<uint8_t>& QmResizeTextureThread::resizedJpeg() const { return isDone() ? m_job->jpeg : kNoJpeg; }

std::vector<uint8_t> QmResizeTextureThread::TakeResizedJpeg() {
  return isDone() ? std::exchange(m_job->jpeg, {}) : std::vector<uint8_t>{};
}

int QmResizeTextureThread::RunningWorkers() { return resizeWorkersRunning.load(); }

std::vector<rt::Color> QmResizeTextureThread::Scale(const std::vector<rt::Color32>& source, rt::Vector2 sourceSize,
                                                    float width, float height) {
  const int W = static_cast<int>(width);
  const int H = static_cast<int>(height);
  const int sourceWidth = static_cast<int>(sourceSize.x);
  const int sourceHeight = static_cast<int>(sourceSize.y);
  if (W <= 0 || H <= 0 || sourceWidth <= 0 || sourceHeight <= 0 ||
      source.size() < static_cast<size_t>(sourceWidth) * static_cast<size_t>(sourceHeight))
    return {};
  const size_t n = static_cast<size_t>(W) * static_cast<size_t>(H);
  std::vector<rt::Color> scaled(n);
  const float rx = sourceSize.x / width;
  const float ry = sourceSize.y / height;
  // The box of a target cell on the source: from the cell's lower-left corner, half a cell's
  // span each way, clipped to the picture.
  auto columnBox = [&](float column, int& x0, int& x1) {
    const float px = column / width * sourceSize.x;
    x0 = static_cast<int>(std::max(std::floor(px - rx * 0.5f), 0.0f));
    x1 = static_cast<int>(std::min(std::ceil(px + rx * 0.5f), sourceSize.x));
  };
  auto rowBox = [&](float row, int& y0, int& y1) {
    const float py = row / height * sourceSize.y;
    y0 = static_cast<int>(std::max(std::floor(py - ry * 0.5f), 0.0f));
    y1 = static_cast<int>(std::min(std::ceil(py + ry * 0.5f), sourceSize.y));
  };
  auto average = [&](int x0, int x1, int y0, int y1, rt::Color& out) {
    uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = y0; y < y1; ++y) {
      const rt::Color32* line = source.data() + static_cast<size_t>(y) * static_cast<size_t>(sourceWidth);
      for (int x = x0; x < x1; ++x) {
        r += line[x].r;
        g += line[x].g;
        b += line[x].b;
        a += line[x].a;
      }
    }
    const uint64_t count = static_cast<uint64_t>(std::max(x1 - x0, 0)) * static_cast<uint64_t>(std::max(y1 - y0, 0));
    if (count == 0) return;  // a box wholly outside the picture stays transparent black
    const float scale = 1.0f / (255.0f * static_cast<float>(count));
    out = rt::Color(static_cast<float>(r) * scale, static_cast<float>(g) * scale, static_cast<float>(b) * scale,
                    static_cast<float>(a) * scale);
  };
  if (static_cast<float>(W) == width) {
    // A whole-number width: every row shares the columns' boxes, each worked out once.
    std::vector<int> columnFrom(static_cast<size_t>(W)), columnTo(static_cast<size_t>(W));
    for (int column = 0; column < W; ++column)
      columnBox(static_cast<float>(column), columnFrom[static_cast<size_t>(column)], columnTo[static_cast<size_t>(column)]);
    for (int row = 0; row < H; ++row) {
      int y0 = 0, y1 = 0;
      rowBox(static_cast<float>(row), y0, y1);
      rt::Color* out = scaled.data() + static_cast<size_t>(row) * static_cast<size_t>(W);
      for (int column = 0; column < W; ++column)
        average(columnFrom[static_cast<size_t>(column)], columnTo[static_cast<size_t>(column)], y0, y1, out[column]);
    }
    return scaled;
  }
  // Otherwise the cell of pixel i follows the float remainder of i by the width.
  for (size_t i = 0; i < n; ++i) {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    columnBox(std::fmod(static_cast<float>(i), width), x0, x1);
    rowBox(std::floor(static_cast<float>(i) / width), y0, y1);
    average(x0, x1, y0, y1, scaled[i]);
  }
  return scaled;
}

rt::Routine QmResizeTextureThread::_ResizeTexture() {
  m_isSuccess = false;
  JoinWorker();
  const int W = static_cast<int>(m_xWidth);
  const int H = static_cast<int>(m_xHeight);
  // The JPEG asked for belongs to this run alone, whether it runs or not.
  const int jpegQuality = std::exchange(m_jpegQuality, 0);
  std::string jpegPath = std::exchange(m_jpegPath, {});
  if (!m_source || W <= 0 || H <= 0) {
    m_job.reset();
    co_return;
  }
  auto job = std::make_shared<Job>();
  job->source = m_source;
  job->sourceSize = m_vSourceSize;
  job->width = m_xWidth;
  job->height = m_xHeight;
  job->jpegQuality = jpegQuality;
  job->jpegPath = std::move(jpegPath);
  m_job = job;
  resizeWorkersRunning.fetch_add(1);
  m_worker = std::thread([job, W, H] {
    {
      const std::vector<rt::Color> colors =
          Scale(job->source->GetPixels32(), job->sourceSize, job->width, job->height);
      job->scaled.resize(colors.size());
      for (size_t i = 0; i < colors.size(); ++i) {
        const rt::Color& c = colors[i];
        rt::Color32 q = rt::Color(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
                                  std::clamp(c.a, 0.f, 1.f))
                            .ToColor32();
        q.a = 255;
        job->scaled[i] = q;
      }
    }  // the float pixels are freed here, before done, so the main thread's join waits for nothing
    WriteJpeg(*job, W, H);
    resizeWorkersRunning.fetch_sub(1);
    job->done.store(true, std::memory_order_release);
  });
  while (!job->done.load(std::memory_order_acquire)) {
    rt::NextFrame next;
    co_await next;
  }
  JoinWorker();
  rt::WaitForEndOfFrame endOfFrame;
  co_await endOfFrame;
  if (job->scaled.size() != static_cast<size_t>(W) * static_cast<size_t>(H)) co_return;
  // The texture takes the worker's pixels as they are: nothing of the picture's size is made,
  // filled or copied on the main thread.
  auto texture = std::make_shared<rt::Texture2D>(W, H, rt::TextureFormat::RGB24, false, std::move(job->scaled));
  if (texture->Width() != W || texture->Height() != H) co_return;
  texture->Apply();
  m_resizedTexture = std::move(texture);
  m_isSuccess = true;
  rt::NextFrame last;
  co_await last;
}

bool QmResizeTextureThread::DropResized() {
  bool freed = false;
  if (m_resizedTexture) {
    QmUtil::DestroyTexture(m_resizedTexture, false);
    m_resizedTexture.reset();
    freed = true;
  }
  if (m_job && m_job->done.load(std::memory_order_acquire) && !m_job->scaled.empty()) {
    std::vector<rt::Color32>().swap(m_job->scaled);
    freed = true;
  }
  return freed;
}

void QmResizeTextureThread::ReleaseResizedTexture() {
  if (DropResized()) rt::Resources::UnloadUnusedAssets();
}

void QmResizeTextureThread::ClearResizedTexture() { m_resizedTexture.reset(); }

void QmResizeTextureThread::Release() {
  JoinWorker();
  bool freed = DropResized();
  if (m_source) {
    m_source.reset();
    freed = true;
  }
  m_job.reset();
  m_jpegQuality = 0;
  m_jpegPath.clear();
  m_vSourceSize = rt::Vector2(0, 0);
  if (freed) rt::Resources::UnloadUnusedAssets();
  m_isSuccess = false;
}

bool QmResizeTextureThread::SaveResizedTexture_ToJPG(const std::string& path) const {
  constexpr int kQuality = 80;
  if (!m_resizedTexture) return false;
  const Job* job = isDone() && m_job->jpegQuality == kQuality && !m_job->jpeg.empty() ? m_job.get() : nullptr;
  if (job && job->jpegPath == path) {
    if (!job->jpegError.empty()) rt::Debug::LogError("resized picture not saved: " + job->jpegError);
    return job->jpegWritten;
  }
  std::vector<uint8_t> encoded;
  if (!job) encoded = m_resizedTexture->EncodeToJPG(kQuality);
  const std::vector<uint8_t>& bytes = job ? job->jpeg : encoded;
  if (bytes.empty()) return false;
  if (rt::FileError error = rt::WriteAllBytes(path, bytes.data(), bytes.size())) {
    rt::Debug::LogError("resized picture not saved: " + error.message);
    return false;
  }
  return true;
}
