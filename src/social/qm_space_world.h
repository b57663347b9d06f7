#pragma once
// What the plaza and guild square managers ask of the world they stand in: the field (its
// type, set-up, loading steps, tiles, camera), the characters (the members' avatars and the own
// one, their walks, balloons and seats) and the pets. Each is one seam bound late; the fallbacks
// are a world without a field, without avatars and without pets, so the managers' bookkeeping
// runs and draws nothing. Their chat lines go to CDSpaceChat, which the chat windows hear.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/chat/cd_space_chat.h"
#include "context/chat/qm_chat_records.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/field/qm_field_world.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/color.h"

// A member's avatar as the characters keep it; 0 is none.
using QmAvatarId = int64_t;

class QmObjectHandler;

// The profile icon of an avatar's off-screen edge balloon.
enum class OtherUserType : int32_t { None = 0, Friends = 1, Guild = 2, Both = 3 };

// A walk's state as the depth trigger reports it.
enum class QmAvatarStatus : int32_t { None = 0, Stand = 1, Move = 2, FurnitureAction = 3 };

using QmSpaceStep = std::function<void()>;

class IQmSpaceField {
 public:
  virtual ~IQmSpaceField() = default;
  virtual FieldType CurFieldType() const = 0;
  virtual void SetCurFieldType(FieldType type) = 0;
  virtual bool HasObjectManager() const = 0;
  // The global loading screen with these steps after it; or the steps right after the running
  // one, with no loading screen (a same-channel rejoin).
  virtual void RunLoading(std::vector<QmSpaceStep> steps) = 0;
  virtual void AddStepsAtNext(std::vector<QmSpaceStep> steps) = 0;
  // The field's placed objects reset and the field of the id built with the setting options.
  virtual void SettingField(int32_t fieldId, int32_t options) = 0;
  virtual void BeginUIMode(int32_t mode) = 0;
  virtual void RemoveShortcutBalloons() = 0;
  virtual void DespawnEveryNPC() = 0;
  // The camera initialised, then centred on the avatar (instant) or following it.
  virtual void FocusCamera(QmAvatarId avatar, bool instant) = 0;
  virtual void SortDynamicDepth() = 0;
  virtual void UpdateZoneVisible() = 0;
  // The tile lies on the route finder's grid.
  virtual bool IsTileOnGrid(QmSpaceTile tile) const = 0;
  // A route another player sent may be replayed: every node id on the grid and walkable for a
  // character, the map no larger than the grid, the target on the grid.
  virtual bool AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const = 0;
  // World position of a tile at zero height.
  virtual MovePathVector2 TileWorldPos(QmSpaceTile tile) const = 0;
};
rt::Seam<IQmSpaceField>& SpaceFieldSeam();

// One avatar to make: the character's display type (SquareChar 9, GuildChar 11), its look, the
// name line and the tile it stands on.
struct QmAvatarSpec {
  int32_t displayType = 9;
  std::string objectName;
  std::shared_ptr<GameFeed_Avatar> look;
  std::string nickname;
  std::string title;
  rt::Color nameColor = rt::Color::White();
};

class IQmSpaceAvatars {
 public:
  virtual ~IQmSpaceAvatars() = default;
  // None when the look gives no body.
  virtual QmAvatarId MakeAvatar(const QmAvatarSpec& spec) = 0;
  virtual void DestroyAvatar(QmAvatarId avatar) = 0;
  virtual QmAvatarId OwnAvatar() const = 0;
  virtual int32_t SpawnOption(QmAvatarId avatar) const = 0;
  virtual void SetSpawnOption(QmAvatarId avatar, int32_t option) = 0;
  virtual void PlaceOnTile(QmAvatarId avatar, QmSpaceTile tile) = 0;
  // Walks the route already advanced by elapsedSeconds (0: from its start); false when the
  // route cannot be walked.
  virtual bool WalkPath(QmAvatarId avatar, const QmPathSegments& segments, float elapsedSeconds) = 0;
  virtual void WalkTo(QmAvatarId avatar, QmSpaceTile tile) = 0;
  virtual void StopWalk(QmAvatarId avatar) = 0;
  virtual QmAvatarStatus Status(QmAvatarId avatar) const = 0;
  virtual QmSpaceTile TileUnder(QmAvatarId avatar) const = 0;
  virtual void SetTitle(QmAvatarId avatar, const std::string& nickname, const std::string& title, rt::Color color) = 0;
  virtual void SetLook(QmAvatarId avatar, const GameFeed_Avatar& look) = 0;
  virtual void SetDialogText(QmAvatarId avatar, const std::string& text, float seconds) = 0;
  virtual void SetDialogEmotion(QmAvatarId avatar, const std::string& icon, float seconds) = 0;
  // The walk and the running animation stop; the animation plays (AutoSetting).
  virtual void PlayAnimation(QmAvatarId avatar, const std::string& animation) = 0;
  // stand01 or sitchairstand01 (or a random variant of them) plays.
  virtual bool IsStandingAnimation(QmAvatarId avatar) const = 0;
  virtual bool HasOuterBalloon(QmAvatarId avatar) const = 0;
  virtual void SpawnOuterBalloon(QmAvatarId avatar, const std::string& profileUrl, OtherUserType type) = 0;
  virtual void RemoveOuterBalloon(QmAvatarId avatar) = 0;
  virtual void UpdateEffectBuff(QmAvatarId avatar, const std::vector<int32_t>& itemIds,
                                const std::vector<int32_t>& petIds) = 0;
  // Shared action spots by index: attach at once (seated, ImmediateNext) or walk there and sit.
  virtual bool HasSpot(int32_t index) const = 0;
  virtual void AttachToSpot(QmAvatarId avatar, int32_t index, bool immediate) = 0;
  virtual std::optional<int32_t> AttachedSpot(QmAvatarId avatar) const = 0;
  virtual void ClearSpot(int32_t index) = 0;
  // The avatar a character handler shows (a tapped body asks who it is); 0 for none.
  virtual QmAvatarId AvatarOf(const QmObjectHandler* character) const {
    static_cast<void>(character);
    return 0;
  }
};
rt::Seam<IQmSpaceAvatars>& SpaceAvatarsSeam();

class IQmSpacePets {
 public:
  virtual ~IQmSpacePets() = default;
  virtual void Spawn(const std::string& ownerId, int32_t petId, int32_t evolution, QmAvatarId owner,
                     QmSpaceTile tile) = 0;
  virtual void Despawn(const std::string& ownerId, bool immediate) = 0;
  virtual bool Has(const std::string& ownerId) const = 0;
  virtual void Update(const std::string& ownerId, int32_t petId, int32_t evolution) = 0;
  virtual void FollowPaths(const std::string& ownerId, const QmPathSegments& segments, MovePathVector2 target) = 0;
  virtual void DespawnAll() = 0;
  virtual void SpawnMine() = 0;
  // The own pet made again for the shown space (Square, Association or home).
  virtual void InitSpace(FieldType space) = 0;
  virtual void InitPositions() = 0;
  // The pet's row names a buff effect.
  virtual bool HasBuffEffect(int32_t petId) const = 0;
};
rt::Seam<IQmSpacePets>& SpacePetsSeam();
