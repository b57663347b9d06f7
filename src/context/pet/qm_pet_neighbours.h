#pragma once
// What the pet contexts ask of the windows: only whether a window shows, through the UI
// presenter. The pet care window hears the cool-downs of the pet in care from CDPetCare's
// signals (the field's pet AI and balloons are the field world's: context/field).

#include <cstdint>

enum class eQmWindowType : int32_t;

class QmPetNeighbours {
 public:
  // A window of the type exists and is shown (through the presenter).
  static bool IsWindowShown(eQmWindowType type);
};
