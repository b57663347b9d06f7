#pragma once
// What the timeline write window asks of windows of other families until they are in: the
// treasure-box window's item (the box card names and shows it) and the capture preview window.
// The fallback is a client without those windows: no box item, no preview.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/seam.h"

namespace rt {
class Texture2D;
}

class IQmTimelineWriteNeighbours {
 public:
  virtual ~IQmTimelineWriteNeighbours() = default;
  // The item of the treasure box the reward window shows; 0 when none.
  virtual int32_t TreasureBoxItemId() const = 0;
  virtual void ShowCapturePreviewUrl(const std::string& imageUrl) = 0;
  virtual void ShowCapturePreviewTexture(const std::shared_ptr<rt::Texture2D>& texture) = 0;
};

class QmNoTimelineWriteNeighbours : public IQmTimelineWriteNeighbours, public rt::SeamFallback {
 public:
  int32_t TreasureBoxItemId() const override { return 0; }
  void ShowCapturePreviewUrl(const std::string&) override {}
  void ShowCapturePreviewTexture(const std::shared_ptr<rt::Texture2D>&) override {}
};

rt::Seam<IQmTimelineWriteNeighbours>& TimelineWriteNeighboursSeam();
