/*
 * Lists the fields of the simple notice and of the messages that fetch notices and image upload
 * addresses.
 */
#include "network/messages/login_messages.h"

#include "runtime/base/members.h"

// Uses the same member list as the enum, so a new state needs adding only in the header's macro.
RT_ENUM_NAMES(SimpleNotice::State, SIMPLE_NOTICE_STATE_MEMBERS)

RT_ROOT_RECORD(SimpleNotice, RT_FIELD(seq), RT_FIELD(content), RT_FIELD(state),
               RT_FIELD(beginTime), RT_FIELD(endTime), RT_FIELD(regUserId), RT_FIELD(modUserId),
               RT_FIELD(regTime), RT_FIELD(modTime))

RT_RECORD(GetImageUploadUrlReq, Req_Orvik, RT_FIELD(requestedKey), RT_FIELD(requestedThumbKey))
RT_RECORD(GetImageUploadUrlRes, Res_Orvik, RT_FIELD(uploadUrl), RT_FIELD(uploadThumbUrl))
RT_RECORD(GetSimpleNoticeReq, Req_Orvik)
RT_RECORD(GetSimpleNoticeRes, Res_Orvik, RT_FIELD(immediatelyNotice), RT_FIELD(scheduledNotice))
