/*
 * Routes the game server's guild member push to CDGuild, handing over the list that the message
 * carries.
 */
#include "context/guild/qm_guild_pushes.h"

#include "context/guild/cd_guild.h"
#include "network/messages/push_messages.h"
#include "network/qm_game_server_message.h"

void QmGuildPushes::Install() {
  QmGameServerMessage::Get()->SetHandler<GuildMemberInfosGsm>(&Recv_GuildMemberInfos);
}

void QmGuildPushes::Recv_GuildMemberInfos(const GuildMemberInfosGsm& message) {
  CDGuild::Get()->SetOrvikGuild(message.guildMembers);
}
