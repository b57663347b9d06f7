#pragma once
// What the pet contexts ask of the pet windows before those are built on top of them (the
// field's pet AI and balloons are the field world's: context/field). The windows install
// themselves into PetWindowsSeam; until then no window refreshes. Window shown tests go through
// the UI presenter.

#include <cstdint>

#include "runtime/base/seam.h"

enum class eQmWindowType : int32_t;

class IQmPetWindows {
 public:
  virtual ~IQmPetWindows() = default;
  // The pet care window's refreshes at the end of a default action and of a feeding.
  virtual void PetCareOnEndDefaultAction() = 0;
  virtual void PetCareOnEndGiveFood() = 0;
};

class QmNoPetWindows : public IQmPetWindows {
 public:
  void PetCareOnEndDefaultAction() override {}
  void PetCareOnEndGiveFood() override {}
};

rt::Seam<IQmPetWindows>& PetWindowsSeam();

class QmPetNeighbours {
 public:
  // A window of the type exists and is shown (through the presenter).
  static bool IsWindowShown(eQmWindowType type);
};
