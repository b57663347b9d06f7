#pragma once
// What the NPCs ask of the subsystems around them that the field AI cannot include or that are
// still being built: the characters' walks, wandering, field actions and speech; the pool of
// NPC handlers; the windows. Each fallback gives the least the NPCs need to run their scripts.

#include <cstdint>
#include <string>

#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "foundation/ui_services/qm_ui_enums.h"

class QmObjectHandler;
class QmPlacementObject;
class QmUIWindowNPCTalk;
namespace rt {
class GameObject;
class Transform;
}  // namespace rt

// The characters' side of an NPC (the client's wiring binds the characters' movement and
// titles). The fallback walks the body along the path finder's route (standing it on the goal when there is none), lets a wandering NPC
// stand where it is, plays the food action's animation and shows no speech balloon.
class IQmNPCCharacters {
 public:
  virtual ~IQmNPCCharacters() = default;
  // Walks the NPC to the tile; ends when it arrives, when the walk fails or the body goes.
  virtual rt::Routine MoveNPC(rt::Ref<QmObjectHandler> handler, TileCoord target) = 0;
  virtual void StopMoveNPC(QmObjectHandler& handler) = 0;
  // Wandering over a square around where the body stands (range set up from there).
  virtual void StartWandering(QmObjectHandler& handler) = 0;
  virtual void StopWandering(QmObjectHandler& handler) = 0;
  // Eats at the food object with the animation, forced, with the object's eating skin.
  virtual void FoodAction(QmObjectHandler& handler, QmPlacementObject* food, const std::string& animName) = 0;
  // A normal dialogue balloon over the body for that many seconds.
  virtual void ShowDialog(QmObjectHandler& handler, const std::string& text, float seconds) = 0;
};
rt::Seam<IQmNPCCharacters>& NPCCharactersSeam();

// Where NPC handlers come from and go back to (the client's is the field's handler pool,
// field_ai/qm_handler_pools.h). The fallback makes each one from the "Prefabs/NPC/NPC_Handler"
// template and destroys it when it is given back.
class IQmNPCHandlerPool {
 public:
  virtual ~IQmNPCHandlerPool() = default;
  // A handler under the parent at the NPCs' default position; none without a template.
  virtual QmObjectHandler* SpawnNPCHandler(rt::Transform* parent) = 0;
  virtual void DespawnNPC(QmObjectHandler* handler) = 0;
};
rt::Seam<IQmNPCHandlerPool>& NPCHandlerPoolSeam();

// The windows the NPCs look at and open: the shown windows, the talk window and the talk buttons
// the mode stack and the window manager make on demand, and the quest window a quest NPC's tap
// opens (answered by the quest windows).
class IQmNPCWindows {
 public:
  virtual ~IQmNPCWindows() = default;
  virtual bool IsShowWindow(eQmWindowType type) = 0;
  // The shared talk window, made hidden on first need; none without the window manager.
  virtual QmUIWindowNPCTalk* TalkWindow() = 0;
  // A new talk button of the template under the room-top window's parent; none without one.
  virtual rt::GameObject* MakeTalkButton(const std::string& templateName) = 0;
  // The quest window opens on the quest.
  virtual void OpenQuest(int32_t questId) = 0;
};
rt::Seam<IQmNPCWindows>& NPCWindowsSeam();

// The answers from the window manager while there is one; no quest window opens.
class QmNPCWindowsFromManager : public IQmNPCWindows {
 public:
  bool IsShowWindow(eQmWindowType type) override;
  QmUIWindowNPCTalk* TalkWindow() override;
  rt::GameObject* MakeTalkButton(const std::string& templateName) override;
  void OpenQuest(int32_t) override {}
};

// The home's summon balloons are rebuilt for the NPCs now out (spawns, summons, departures).
using QmRefreshSummonBalloons = std::function<void()>;
rt::Seam<QmRefreshSummonBalloons>& NPCSummonBalloonsSeam();

// The fallback walk: the route from the body's tile to the target, walked by the body; no route
// stands the body on the target. Also what the characters' own walk may start from.
rt::Routine QmWalkNPCBody(rt::Ref<QmObjectHandler> handler, TileCoord target);
