#pragma once
// The other players of a shared space as characters on its field: each avatar id names a
// character handler of the space's display type, made from the player's look; the own avatar is
// the room character. Walks replay the reported routes, seats are the space's shared spots.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "social/qm_space_world.h"

class QmObjectHandler;

// A tap on another player's body (a friend, a plaza or guild-square player) opens that
// character's menu; the windows answer.
using QmCharacterMenuOpen = std::function<void(QmObjectHandler& character)>;
rt::Seam<QmCharacterMenuOpen>& CharacterMenuSeam();
// Makes a tap on the character's present body open its menu (again whenever the body is made
// anew); a character without a body is left alone.
void QmSetCharacterMenuTap(QmObjectHandler& character);
void QmClearCharacterMenuTap(QmObjectHandler& character);

class QmSpaceCharacters final : public IQmSpaceAvatars {
 public:
  // The id the own room character answers to.
  static constexpr QmAvatarId kOwnAvatar = 1;

  QmAvatarId MakeAvatar(const QmAvatarSpec& spec) override;
  void DestroyAvatar(QmAvatarId avatar) override;
  QmAvatarId OwnAvatar() const override;
  int32_t SpawnOption(QmAvatarId avatar) const override;
  void SetSpawnOption(QmAvatarId avatar, int32_t option) override;
  void PlaceOnTile(QmAvatarId avatar, QmSpaceTile tile) override;
  bool WalkPath(QmAvatarId avatar, const QmPathSegments& segments, float elapsedSeconds) override;
  void WalkTo(QmAvatarId avatar, QmSpaceTile tile) override;
  void StopWalk(QmAvatarId avatar) override;
  QmAvatarStatus Status(QmAvatarId avatar) const override;
  QmSpaceTile TileUnder(QmAvatarId avatar) const override;
  void SetTitle(QmAvatarId avatar, const std::string& nickname, const std::string& title, rt::Color color) override;
  void SetLook(QmAvatarId avatar, const GameFeed_Avatar& look) override;
  void SetDialogText(QmAvatarId avatar, const std::string& text, float seconds) override;
  void SetDialogEmotion(QmAvatarId avatar, const std::string& icon, float seconds) override;
  void PlayAnimation(QmAvatarId avatar, const std::string& animation) override;
  bool IsStandingAnimation(QmAvatarId avatar) const override;
  bool HasOuterBalloon(QmAvatarId avatar) const override;
  void SpawnOuterBalloon(QmAvatarId avatar, const std::string& profileUrl, OtherUserType type) override;
  void RemoveOuterBalloon(QmAvatarId avatar) override;
  void UpdateEffectBuff(QmAvatarId avatar, const std::vector<int32_t>& itemIds,
                        const std::vector<int32_t>& petIds) override;
  bool HasSpot(int32_t index) const override;
  void AttachToSpot(QmAvatarId avatar, int32_t index, bool immediate) override;
  std::optional<int32_t> AttachedSpot(QmAvatarId avatar) const override;
  void ClearSpot(int32_t index) override;
  QmAvatarId AvatarOf(const QmObjectHandler* character) const override;

  // The handler behind an id; none once it is gone.
  QmObjectHandler* Handler(QmAvatarId avatar) const;

 private:
  std::map<QmAvatarId, rt::Ref<QmObjectHandler>> avatars_;
  QmAvatarId next_ = 100;
};

// The players' pets in a shared space, beside their owners' characters.
class QmSpacePets final : public IQmSpacePets {
 public:
  explicit QmSpacePets(std::shared_ptr<QmSpaceCharacters> avatars) : avatars_(std::move(avatars)) {}

  void Spawn(const std::string& ownerId, int32_t petId, int32_t evolution, QmAvatarId owner, QmSpaceTile tile) override;
  void Despawn(const std::string& ownerId, bool immediate) override;
  bool Has(const std::string& ownerId) const override;
  void Update(const std::string& ownerId, int32_t petId, int32_t evolution) override;
  void FollowPaths(const std::string& ownerId, const QmPathSegments& segments, MovePathVector2 target) override;
  void DespawnAll() override;
  void SpawnMine() override;
  void InitSpace(FieldType space) override;
  void InitPositions() override;
  bool HasBuffEffect(int32_t petId) const override;

 private:
  std::shared_ptr<QmSpaceCharacters> avatars_;
};
