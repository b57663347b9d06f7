#pragma once
// The guild lounge's live chat window and its channel information panel: plain holders the
// lounge manager and the two windows write.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDGuildChat : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildChat);
  static CDGuildChat* Get();
  QM_BINDABLE(PropertyBool, bool, IsShowMaxBtn)
  QM_BINDABLE(PropertyBool, bool, IsShowScrollDownBtn)
  QM_BINDABLE(PropertyBool, bool, IsShowChatList)
  QM_BINDABLE(PropertyInt, int32_t, UserCount)
  QM_BINDABLE(PropertyInt, int32_t, ChannelMaxCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChannelID)
};

class CDGuildChannelInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildChannelInfo);
  static CDGuildChannelInfo* Get();
  QM_BINDABLE(PropertyInt64, int64_t, ChannelGuildID)
  QM_BINDABLE(PropertyInt, int32_t, PlayerGuildCount)
  QM_BINDABLE(PropertyInt, int32_t, PlayerGuildMaxCount)
};
