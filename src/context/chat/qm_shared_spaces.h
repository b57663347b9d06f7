#pragma once
// The port through which the field, the characters and the windows reach the plaza and guild
// square managers (src/social) without including them: a sign's way out, the own avatar's walks,
// seats and look or pet changes told to the channel, a tapped avatar's player, a drag over the
// space, the resume rejoin. Calls name the space (FieldType Square or Association); a space that is not
// joined does nothing with them. The fallback is a client without shared spaces.

#include <cstdint>
#include <string>

#include "context/chat/qm_chat_records.h"
#include "context/field/qm_field_world.h"
#include "runtime/base/seam.h"

struct QmSpaceTile {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const QmSpaceTile&) const = default;
};

class IQmSharedSpaces {
 public:
  virtual ~IQmSharedSpaces() = default;
  virtual bool IsChatServerConnecting(FieldType space) const = 0;
  // A join of that channel (0: the server picks), with or without the entry check (the main
  // menu and deep links check, the channel windows do not).
  virtual void ChannelJoin(FieldType space, int64_t channel, bool enterCheck) = 0;
  // The plaza channel named by another player's article; refused (false) unless it is a plaza
  // channel number.
  virtual bool JoinPlazaFromOutside(const std::string& channelText) = 0;
  // A sign's way out of the space, as the space's own buttons leave it: leaveAction 10 leads home,
  // 13 to the guild square (from the plaza only; the guild square's sign leads home).
  virtual void ChannelLeave(FieldType space, int32_t leaveAction) = 0;
  // The own walk towards target: its route and the own pet's planned route (empty without one).
  virtual void SendActionMove(FieldType space, QmSpaceTile target, const QmPathSegments& segments,
                              const QmPathSegments& petSegments) = 0;
  // The own avatar took (checkIn) or left a shared action spot.
  virtual void SendActionCheck(FieldType space, int32_t spotIndex, bool checkIn) = 0;
  virtual void DressChange_ModifyPlayer2Req(FieldType space) = 0;
  virtual void PetChange_ModifyPlayer2Req(FieldType space, int32_t petId, int32_t evolution, bool equipped) = 0;
  // The user id of the member shown by that character object; empty for none.
  virtual std::string GetPlayerID(FieldType space, int64_t avatar) const = 0;
  virtual void OnDrag(FieldType space) = 0;
  // The application came back: rejoin the channel of the shown space.
  virtual void ChannelReJoin(FieldType space) = 0;
  // The loading window has gone with the progress at 99 % or more (a pending notice shows).
  virtual void OnLoadingHidden() = 0;
};

class QmNoSharedSpaces : public IQmSharedSpaces, public rt::SeamFallback {
 public:
  bool IsChatServerConnecting(FieldType) const override { return false; }
  void ChannelJoin(FieldType, int64_t, bool) override {}
  bool JoinPlazaFromOutside(const std::string&) override { return false; }
  void ChannelLeave(FieldType, int32_t) override {}
  void SendActionMove(FieldType, QmSpaceTile, const QmPathSegments&, const QmPathSegments&) override {}
  void SendActionCheck(FieldType, int32_t, bool) override {}
  void DressChange_ModifyPlayer2Req(FieldType) override {}
  void PetChange_ModifyPlayer2Req(FieldType, int32_t, int32_t, bool) override {}
  std::string GetPlayerID(FieldType, int64_t) const override { return {}; }
  void OnDrag(FieldType) override {}
  void ChannelReJoin(FieldType) override {}
  void OnLoadingHidden() override {}
};

rt::Seam<IQmSharedSpaces>& SharedSpacesSeam();
