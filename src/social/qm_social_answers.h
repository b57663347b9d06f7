#pragma once
// How the rest of the client reaches the plaza and guild square managers: the answers to the
// chat replies, the guild lounge replies, a visit started from a shared space, the port of the
// lower folders, and the pushes. The client's wiring installs them (qm_wire_social.cpp).

#include <memory>
#include <string>

class IQmChatSpaces;
class IQmGuildLounge;
class IQmSpaceLeave;
class IQmSharedSpaces;

std::shared_ptr<IQmChatSpaces> MakeSocialChatSpaces();
std::shared_ptr<IQmGuildLounge> MakeSocialGuildLounge();
std::shared_ptr<IQmSpaceLeave> MakeSocialSpaceLeave();
std::shared_ptr<IQmSharedSpaces> MakeSocialSharedSpaces();

// The chat push goes to the manager of the shown space (elsewhere it is dropped). Installed again
// whenever the push tables are made anew.
void QmInstallSocialPushes();

// A player blocked while standing in a shared space goes at once.
void QmRemoveBlockedPlayerFromSpaces(const std::string& playerId);
