#pragma once
// What the friend, profile, chat and post box rows ask of their windows. The fallback is a
// client without those windows: the own profile does not open, the post box lists nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/seam.h"

class OVMessage;

class IQmFriendRowWindows {
 public:
  virtual ~IQmFriendRowWindows() = default;
  // The own profile window (QmUIWindowPopupProfile).
  virtual void OpenOwnProfile() = 0;
  // The post box took the message off its list (no request is sent for it).
  virtual void OrvikDeleteMessage(const std::string& messageId) = 0;
  // The item information window of a non-value item.
  virtual void ShowItemInfo(int32_t itemId) = 0;
  // The dress-room or inventory extension popup; inventory: with the text of that game string.
  virtual void OpenDressRoomExtend() = 0;
  virtual void OpenInventoryExtend(int32_t gameStringId) = 0;
};

class QmNoFriendRowWindows : public IQmFriendRowWindows {
 public:
  void OpenOwnProfile() override {}
  void OrvikDeleteMessage(const std::string&) override {}
  void ShowItemInfo(int32_t) override {}
  void OpenDressRoomExtend() override {}
  void OpenInventoryExtend(int32_t) override {}
};

rt::Seam<IQmFriendRowWindows>& FriendRowWindowsSeam();
