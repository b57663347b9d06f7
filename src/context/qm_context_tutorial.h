#pragma once
// What the player model asks of the tutorial manager before it is built on top of it. The
// tutorial installs itself into ContextTutorialSeam; until then no tutorial runs.

#include <cstdint>

#include "runtime/base/seam.h"

struct SaveTutorialRes;

class IQmContextTutorial {
 public:
  virtual ~IQmContextTutorial() = default;
  virtual bool IsTutorialRunning() const = 0;
  // A running tutorial is told the item sold in the editor.
  virtual void CheckTutorialItemSell(int32_t itemId) = 0;
  // The tutorial-save response's rewards.
  virtual void TutorialRewardItem(const SaveTutorialRes& res) = 0;
  // A placed object of the item was tapped (or held until its long touch) while a tutorial runs.
  virtual void RecordObjectTouch(int32_t itemId, bool longTouch) = 0;
};

class QmNoContextTutorial : public IQmContextTutorial, public rt::SeamFallback {
 public:
  bool IsTutorialRunning() const override { return false; }
  void CheckTutorialItemSell(int32_t) override {}
  void TutorialRewardItem(const SaveTutorialRes&) override {}
  void RecordObjectTouch(int32_t, bool) override {}
};

rt::Seam<IQmContextTutorial>& ContextTutorialSeam();
