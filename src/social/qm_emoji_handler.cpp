/*
 * Turns a click on an emotion button into an animation of the own avatar and a message to the
 * space's channel. OnButton_Emoji checks that the avatar may emote, PlayerEmotion sends first and
 * then plays, and the SendEmotion override of each twin picks the manager that carries the
 * message. The focused-character menus supply the targets, so they are closed only after the
 * sending.
 */
#include "social/qm_emoji_handler.h"

#include <string>

#include "context/chat/cd_square_chat.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "requests/qm_request_chat.h"
#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"

RT_ROOT_RECORD(QmEmojiHandlerBase, RT_FIELD(Animation), RT_FIELD(EmotionTarget))
RT_RECORD(QmSquareEmojiHandler, QmEmojiHandlerBase)
RT_COMPONENT(QmSquareEmojiHandler)
RT_RECORD(QmGuildEmojiHandler, QmEmojiHandlerBase)
RT_COMPONENT(QmGuildEmojiHandler)

#define QM_EMOJI_HANDLER_METHODS(X) X(OnButton_Emoji)
RT_MESSAGE_NAMES(QmEmojiHandlerMessages, QM_EMOJI_HANDLER_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_EMOJI_HANDLER_METHODS)

// Each twin registers the click itself: the message table belongs to the component's own type.
QmSquareEmojiHandler::QmSquareEmojiHandler() { RT_MESSAGE_METHODS(QmEmojiHandlerMessages, QM_EMOJI_HANDLER_METHODS); }
QmGuildEmojiHandler::QmGuildEmojiHandler() { RT_MESSAGE_METHODS(QmEmojiHandlerMessages, QM_EMOJI_HANDLER_METHODS); }

void QmEmojiHandlerBase::OnButton_Emoji() {
  IQmSpaceAvatars& avatars = SpaceAvatarsSeam().Get();
  QmAvatarId own = avatars.OwnAvatar();
  if (own && avatars.IsStandingAnimation(own)) PlayerEmotion(Animation);
  // Runs even when the avatar was not standing and nothing was sent. It has to stay after
  // PlayerEmotion, which reads its targets from the menus still shown.
  if (EmotionTarget) CDSquareMenuFocusChar::CloseMenus();
}

void QmEmojiHandlerBase::PlayerEmotion(int32_t emotion) {
  const std::string id = std::to_string(emotion);
  if (EmotionTarget) {
    // One message goes out per shown player. With no menu shown nothing is sent, yet the own
    // animation below still plays.
    for (const std::string& player : CDSquareMenuFocusChar::Get()->ShownMenuPlayers()) SendEmotion(id, player);
  } else {
    SendEmotion(id, "");
  }
  // An emotion without a table row has already been sent by now; it only lacks the local
  // animation.
  const Quenmar::GameData::DBC_UserEmotion* row = Quenmar::GameData::DBC_UserEmotion::GetData(emotion, false);
  IQmSpaceAvatars& avatars = SpaceAvatarsSeam().Get();
  QmAvatarId own = avatars.OwnAvatar();
  if (row && own) avatars.PlayAnimation(own, row->AnimName());
}

void QmSquareEmojiHandler::SendEmotion(const std::string& emotionId, const std::string& target) {
  if (QmSquareMgr* square = QmSquareMgr::Get()) square->_SendActionEmotion(SendActionType::Emotion, emotionId, target);
}

// Get can return null once the manager may no longer be made; the channel then hears nothing.
void QmGuildEmojiHandler::SendEmotion(const std::string& emotionId, const std::string& target) {
  if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->_SendActionEmotion(SendActionType::Emotion, emotionId, target);
}
