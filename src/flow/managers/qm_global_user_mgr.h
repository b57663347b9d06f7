#pragma once
// QmGlobalUserMgr: owns the player state model of the current login (ClientData) and drives its
// per-frame HUD counters. Character bodies come with the character subsystem: until it lands,
// spawning the player's avatar is logged and nothing is made. Made on first use on the object
// "QmGlobalUserMgr", destroyed with the game components.

#include <memory>

#include "runtime/engine/component.h"

class ClientData;

class QmGlobalUserMgr : public rt::Component {
 public:
  static QmGlobalUserMgr* Get();
  static bool IsInstancing() { return m_Instance != nullptr; }
  static void DestroyInstance();
  static void ResetForTests();

  // A new model (player, HUD, visited home) for this login; it becomes the current root.
  void Init();
  const std::shared_ptr<ClientData>& Data();
  // The model becomes the root context of the window roots (the window framework's and the
  // common UI's objects, when they exist).
  void SettingContext();
  // The player's room character: made by the character subsystem.
  void SpawnMyCharacter();
  int HudUpdates() const { return hudUpdates_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static inline QmGlobalUserMgr* m_Instance = nullptr;
  static inline bool m_IsAllowMake = true;
  std::shared_ptr<ClientData> data_;
  int hudUpdates_ = 0;
};
