#pragma once
// What the action spots read and open beyond the field: the shown field and the visited home,
// the modes and windows a spot names by name, the touch reactions of some modes, the lucky-box
// group, the taming and guild join windows (asked by type), the shared spaces' check-in and way
// out, the summoned NPCs' sit and lie, and the spots' messages.

#include <cstdint>
#include <functional>
#include <string>

enum class FieldType : int32_t;

enum class eQmSpotMessage : int32_t { DontHaveGuild = 7427, GuildPermissionDenied = 7384 };

namespace QmSpotWorld {

FieldType ShownField();
bool IsFriendOfVisitedOwner();
// The visited friend's home has its field.
bool IsFriendDataLoaded();
bool IsPublicCraftObject(int32_t itemId);

// Touch reactions of the modes that have one ("ExchangeMachine", "HotAirBalloon_Main", "Voyage_Main").
void TouchMode(const std::string& mode);
// A name that is no mode, or no window, does nothing.
void BeginMode(const std::string& mode);
void EndMode(const std::string& mode);
void ShowWindow(const std::string& window, bool show);
// The lucky-box mode opens on this group.
void SetLuckyBoxGroup(int32_t groupId);
// The catch-success window when the pet house holds a caught pet, else the ready window.
void AskTamingWindow();
void AskGuildJoin();
// onOk runs when the box is answered OK (may be empty).
void ShowMessage(eQmSpotMessage message, std::function<void()> onOk);
void LeaveSpace(int32_t leaveAction);
void SendCheckIn(int32_t spotIndex);
// A random summoned NPC of the own home sits (8) or lies (9).
void GiveSummonedNpcAction(int32_t summonAction);

}  // namespace QmSpotWorld
