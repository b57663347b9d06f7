#include "requests/qm_request_room.h"

#include <memory>
#include <utility>

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/field_messages.h"
#include "requests/qm_request_social_frame.h"

rt::Seam<QmRoomListRefresh>& RoomListRefreshSeam() {
  static rt::Seam<QmRoomListRefresh> seam("QmRoomListRefresh", "windows",
                                          [] { return std::make_shared<QmRoomListRefresh>([] {}); });
  return seam;
}
RT_SEAM_AT_START(RoomListRefreshSeam);

rt::Routine QmRequestRoom::_Room_SetName(int32_t uniqueKey, std::string roomName) {
  m_RoomSetName = roomName;
  auto req = std::make_shared<FieldNameChangeReq>();
  req->fieldSeq = uniqueKey;
  req->fieldName = std::move(roomName);
  rt::RoutineHandle sent = SendSocial<FieldNameChangeRes>(req, &OnRes_RoomSetName_Orvik);
  co_await sent;
}

eCommonResponse QmRequestRoom::OnRes_RoomSetName_Orvik(Ref_CmdResult code, FieldNameChangeRes& res) {
  if (code == Ref_CmdResult::CURRENT_FIELDNAME_SAME) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  if (std::shared_ptr<CDRoomInfo> room = user && user->Home ? user->Home->GetRoomInfoByUniqueKey(res.fieldSeq) : nullptr)
    room->SetRoomName(m_RoomSetName);
  RoomListRefreshSeam().Get()();
  return eCommonResponse::PassThrough;
}
