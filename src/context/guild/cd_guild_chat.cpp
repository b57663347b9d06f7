/*
 * Lists the bindable fields of the two lounge holders for the binding layer and hands out each
 * holder through the context singleton; nothing is computed here, so a value is whatever was last
 * set.
 */
#include "context/guild/cd_guild_chat.h"

#include "context/context_singleton.h"
#include "runtime/base/members.h"

RT_RECORD(CDGuildChat, rt::binding::Context, QM_BIND_FIELD(IsShowMaxBtn), QM_BIND_FIELD(IsShowScrollDownBtn),
          QM_BIND_FIELD(IsShowChatList), QM_BIND_FIELD(UserCount), QM_BIND_FIELD(ChannelMaxCount),
          QM_BIND_FIELD(ChannelID))
RT_RECORD(CDGuildChannelInfo, rt::binding::Context, QM_BIND_FIELD(ChannelGuildID), QM_BIND_FIELD(PlayerGuildCount),
          QM_BIND_FIELD(PlayerGuildMaxCount))

CDGuildChat* CDGuildChat::Get() { return QmContextSingleton<CDGuildChat>::Get(); }
CDGuildChannelInfo* CDGuildChannelInfo::Get() { return QmContextSingleton<CDGuildChannelInfo>::Get(); }
