#pragma once
// The character subsystem (bodies, their handlers in rooms and UI, skeletal animation) as the
// game flow and the system windows reach it before it is built: the look kinds, the body
// component with the least behaviour (it remembers the animation it was last asked to play and
// counts its spawns), and the room characters' port. The subsystem installs its own port;
// without one there are no room characters and nothing is hidden by windows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

// The look context's kinds (context/character/cd_char.h: Player 0, Npc 1, Animal 2,
// FieldObject 3, Pet 4).
enum class eQmCharKind : int32_t;

class CDChar;

// The look a body is made from.
class ICharLook {
 public:
  virtual ~ICharLook() = default;
  virtual eQmCharKind GetCharKind() const = 0;
  // The body, NPC or pet id.
  virtual int32_t GetCharID() const = 0;
  // The unique key of the character record (0 for none).
  virtual int64_t GetCharUniqueKey() const { return 0; }
  // A pet's evolution level.
  virtual int32_t GetCharEolutionLv() const { return 0; }
};

// A default look record, or a snapshot of any look (its kind, ids and evolution level; skins and
// dyes join when the looks carry them).
class QmCharLookDefault : public ICharLook {
 public:
  QmCharLookDefault(eQmCharKind kind, int32_t charid, int64_t charuniquekey = 0, int32_t CharEolutionLv = 0)
      : kind_(kind), id_(charid), uniqueKey_(charuniquekey), evolution_(CharEolutionLv) {}
  explicit QmCharLookDefault(const ICharLook& look)
      : QmCharLookDefault(look.GetCharKind(), look.GetCharID(), look.GetCharUniqueKey(), look.GetCharEolutionLv()) {}
  eQmCharKind GetCharKind() const override { return kind_; }
  int32_t GetCharID() const override { return id_; }
  int64_t GetCharUniqueKey() const override { return uniqueKey_; }
  int32_t GetCharEolutionLv() const override { return evolution_; }

 private:
  eQmCharKind kind_;
  int32_t id_;
  int64_t uniqueKey_;
  int32_t evolution_;
};

// The component on a character body's template.
class QmObjectChar : public rt::Component {
 public:
  RT_DESCRIBED(QmObjectChar);
  enum class eCreateType : int32_t { Instantiate = 0, UsePool = 1 };

  bool AllowStartAniState = true;
  eCreateType CreateType = eCreateType::Instantiate;
  // The body's tap handler (none: taps do nothing).
  std::function<void()> OnClickPlayer;

  // The body sets itself up after it was made outside a pool.
  virtual void OnSpawned() { ++spawnedCount_; }
  // A body on a loading screen walks ("walk01", played automatically).
  void InitByLoadingScene(int32_t sceneType);
  void SetMeshCashingInfo(bool caching, bool clearAtReset, eQmCharKind kind, int32_t instanceId);
  // Asks for an animation; the skeletal animation of the subsystem plays it.
  void PlayAnimation(const std::string& name, bool loop);

  const std::string& AnimationName() const { return animation_; }
  bool AnimationLoops() const { return loop_; }
  int SpawnedCount() const { return spawnedCount_; }
  int DespawnedCount() const { return despawnedCount_; }
  bool IsMeshCaching() const { return meshCaching_; }
  int32_t MeshCacheId() const { return meshCacheId_; }

  // "OnDespawned": the body is being put away (pooled) or destroyed.
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  std::string animation_;
  bool loop_ = false;
  int spawnedCount_ = 0;
  int despawnedCount_ = 0;
  bool meshCaching_ = false;
  int32_t meshCacheId_ = 0;
};

// The room characters and the UI's hold over them.
class IQmRoomCharacters {
 public:
  virtual ~IQmRoomCharacters() = default;
  // The player's room character is spawned (false: there is none to spawn).
  virtual bool SpawnMyRoomChar() = 0;
  // Characters are hidden by a window that covers the field (or shown again).
  virtual void SetOcclusionByUI(bool occlusion) = 0;
};

// The character handlers that windows place (an avatar being edited, a preview).
class IQmCharacterHandlers {
 public:
  virtual ~IQmCharacterHandlers() = default;
  // The handler on that object rebuilds its body with the look and starts the animation.
  virtual void InitCustomObject(rt::GameObject* handlerObject, const ICharLook& look, const std::string& startAnim) = 0;
  // The handler's body starts an animation with a skin attached (play type 3: set up itself),
  // optionally forced, after a previous animation (empty: none).
  virtual void SettingStartAnimInfo(rt::GameObject* /*handlerObject*/, const std::string& /*animName*/,
                                    const std::string& /*attachedSkin*/, int32_t /*playType*/,
                                    bool /*force*/, const std::string& /*previousAnim*/) {}
  // The handler shows another player's look (display type "custom character with id").
  virtual void SetCustomCharWithID(rt::GameObject* /*handlerObject*/, std::shared_ptr<CDChar> /*look*/) {}
};

class QmCharactersPort {
 public:
  static IQmRoomCharacters* Get() { return port_.get(); }
  static void Install(std::shared_ptr<IQmRoomCharacters> port) { port_ = std::move(port); }
  static IQmCharacterHandlers* Handlers() { return handlers_.get(); }
  static void InstallHandlers(std::shared_ptr<IQmCharacterHandlers> handlers) { handlers_ = std::move(handlers); }
  static void Reset() {
    port_.reset();
    handlers_.reset();
  }

 private:
  static inline std::shared_ptr<IQmRoomCharacters> port_;
  static inline std::shared_ptr<IQmCharacterHandlers> handlers_;
};
