#pragma once
// The player's saved avatars (presets): one preset (CDAvatar; the player holds the one in use),
// and all of them by avatar id with the highest preset slot reached (CDAvatarPreset). Preset
// objects are shared: list rows and windows read the objects the responses refill.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/items/char_tables.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserAvatar;
struct QmDBAvatar;

class CDAvatar : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAvatar);
  int32_t AvatarId = 0;
  QM_BINDABLE(PropertyString, std::optional<std::string>, AvatarName)
  QM_BINDABLE(PropertyInt, int32_t, CharacterId)
  QM_BINDABLE(PropertyInt, int32_t, EyeColorId)
  QM_BINDABLE(PropertyInt, int32_t, HairSkinId)
  QM_BINDABLE(PropertyInt, int32_t, HairColorId)
  QM_BINDABLE(PropertyInt, int32_t, ClothSkinId)
  QM_BINDABLE(PropertyInt, int32_t, BodyColorId)
  QM_BINDABLE(PropertyInt, int32_t, FaceSkinId)
  QM_BINDABLE(PropertyBool, bool, IsUse)

  // A missing record leaves the values; either way an empty name takes the slot's default name.
  void SetByDB(const UserAvatar* avatar);
  // Copies the source's id and values into this preset.
  void CopyTo(const CDAvatar& source);
  // The local record's same-named values; a missing record changes nothing.
  void SetByDB(const QmDBAvatar* avatar);
  std::shared_ptr<UserAvatar> Clone_Orvik() const;
  std::shared_ptr<QmDBAvatar> Clone_Client() const;
  void SetPartId(Quenmar::GameData::Type_CharPartType type, int32_t id);
};

class CDAvatarPreset : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAvatarPreset);
  static CDAvatarPreset* Get();

  int32_t AvatarExpandId() const { return avatarExpandId_; }
  const std::map<int32_t, std::shared_ptr<CDAvatar>>& AvatarDic() const { return avatarDic_; }

  std::shared_ptr<CDAvatar> GetAvatar(int32_t avatarId) const;
  void SetAvatar(const UserAvatar* avatar);
  void SetAvatar(const QmDBAvatar* avatar);
  bool AddAvatar(const UserAvatar* avatar);
  bool AddAvatar(const QmDBAvatar* avatar);
  // Refills from the list (duplicates dropped); the slot level only rises.
  void SetList(const proto::List<proto::Obj<UserAvatar>>& avatars);
  void SetList(const std::vector<std::shared_ptr<QmDBAvatar>>& avatars);
  void ClearAvartDic();
  void UpdateAvatarExpandId();
  std::vector<std::shared_ptr<CDAvatar>> GetListSortById() const;

  // What the avatar replies tell the windows, each at its step of the reply: a preset changed
  // (the preset rows lay out again); the whole list came (the shown lists redraw); a preset was
  // added (at the own home or elsewhere); the worn look changed (rebuilt for another character).
  rt::Sink<void()> OnPresetsChanged() { return m_PresetsChanged.GetSink(); }
  rt::Sink<void()> OnListReplied() { return m_ListReplied.GetSink(); }
  rt::Sink<void(bool)> OnAvatarAdded() { return m_AvatarAdded.GetSink(); }
  rt::Sink<void(bool)> OnWornLookChanged() { return m_WornLookChanged.GetSink(); }
  void PresetsChanged() { m_PresetsChanged.Raise(); }
  void ListReplied() { m_ListReplied.Raise(); }
  void AvatarAdded(bool atOwnHome) { m_AvatarAdded.Raise(atOwnHome); }
  void WornLookChanged(bool rebuilt) { m_WornLookChanged.Raise(rebuilt); }

 private:
  rt::Signal<void()> m_PresetsChanged;
  rt::Signal<void()> m_ListReplied;
  rt::Signal<void(bool)> m_AvatarAdded;
  rt::Signal<void(bool)> m_WornLookChanged;
  int32_t avatarExpandId_ = 1;
  std::map<int32_t, std::shared_ptr<CDAvatar>> avatarDic_;
};
