#pragma once
// What the object registry asks of the view-mode window above the field: mirror the mode it
// switched to, and put the registry's mode back on the objects after others disturbed it. Until
// the window is built the fallback shows nothing and re-applies the registry's mode itself.

#include <cstdint>
#include <memory>

#include "runtime/base/seam.h"

enum class ViewModeType : int32_t;

class IQmViewModeWindow {
 public:
  virtual ~IQmViewModeWindow() = default;
  // The registry switched to `mode` (called before the objects change).
  virtual void SetSubsState(ViewModeType mode) = 0;
  // The registry's current mode applied to the field again.
  virtual void SetViewMode() = 0;
};

class QmNoViewModeWindow : public IQmViewModeWindow {
 public:
  void SetSubsState(ViewModeType) override {}
  void SetViewMode() override;
};

rt::Seam<IQmViewModeWindow>& ViewModeWindowSeam();

// The registry's current mode applied to its objects again (nothing without a registry).
void ReapplyRegistryViewMode();
