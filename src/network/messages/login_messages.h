#pragma once
// Messages of the game login and the start-up screens.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

#define SIMPLE_NOTICE_STATE_MEMBERS(X) X(INACTIVE, 0) X(ACTIVE, 1)

struct SimpleNotice {
  QM_RECORD(SimpleNotice);
  RT_NESTED_ENUM(State, int32_t, SIMPLE_NOTICE_STATE_MEMBERS);
  int32_t seq = 0;
  proto::String content;
  int32_t state = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  proto::String regUserId;
  proto::String modUserId;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct GetImageUploadUrlReq : Req_Orvik {
  QM_REQUEST(GetImageUploadUrlReq, "dovrel_game://v1/game/getImageUploadUrl");
  proto::String requestedKey;
  proto::String requestedThumbKey;
};

struct GetImageUploadUrlRes : Res_Orvik {
  QM_RESPONSE(GetImageUploadUrlRes);
  proto::String uploadUrl;
  proto::String uploadThumbUrl;
};

struct GetSimpleNoticeReq : Req_Orvik {
  QM_REQUEST(GetSimpleNoticeReq, "dovrel_game://v1/notice/simple/get");
};

struct GetSimpleNoticeRes : Res_Orvik {
  QM_RESPONSE(GetSimpleNoticeRes);
  proto::Obj<SimpleNotice> immediatelyNotice;
  proto::Obj<SimpleNotice> scheduledNotice;
};
