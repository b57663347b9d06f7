#pragma once
// What the skin manager asks of the edit bar it works under (the home edit windows stand above
// the field). Until they are installed nothing is redrawn and no sub-state changes.

#include "runtime/base/seam.h"

class IQmSkinEditWindows {
 public:
  virtual ~IQmSkinEditWindows() = default;
  // The edit bar enters its skin-edit sub-state.
  virtual void SetSkinEditState() = 0;
  // The edit bar's skin list of every kind, kept where it was scrolled.
  virtual void RefreshSkinList() = 0;
  // The edit bar's whole object list, from the top.
  virtual void RefreshInventoryList() = 0;
};

class QmNoSkinEditWindows : public IQmSkinEditWindows {
 public:
  void SetSkinEditState() override {}
  void RefreshSkinList() override {}
  void RefreshInventoryList() override {}
};

rt::Seam<IQmSkinEditWindows>& SkinEditWindowsSeam();
