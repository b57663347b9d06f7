#pragma once
// What the pet contexts ask of the field's pet AI, the balloon panel and the pet windows before
// those are built on top of them. Each entry is a hook with a documented default (unset: the
// AI controller and the panel read as absent, window refreshes do nothing); the owners install
// theirs, tests install theirs to watch the calls. Window shown tests go through the UI
// presenter.

#include <cstdint>
#include <functional>

enum class eQmWindowType : int32_t;

class QmPetNeighbours {
 public:
  // The own pet's AI controller exists; its angry flag is set through SetMyPetAngry.
  static std::function<bool()> HasMyPetAICtrl;
  static std::function<void(bool)> SetMyPetAngry;
  // The field's pet manager shows the explore balloon over the pet of that uid.
  static std::function<void(int64_t)> ShowExploreBallon;
  // The field balloon panel removes every balloon of the kind; false without a panel.
  static std::function<bool(int32_t)> RemoveBalloon;
  // The pet care window's refreshes at the end of a default action and of a feeding.
  static std::function<void()> PetCareOnEndDefaultAction;
  static std::function<void()> PetCareOnEndGiveFood;

  // A window of the type exists and is shown (through the presenter).
  static bool IsWindowShown(eQmWindowType type);
  static void Reset();
};
