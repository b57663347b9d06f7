#pragma once
// What the commerce and progression routines share beyond the request anatomy: the one send
// step (the social routines' send, with the request's own record handed to its handler as a
// shared object the routine also reads after its wait), the connection-loss test and the box
// helper. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "requests/qm_request_social_frame.h"

inline bool IsCommerceConnectionLoss(Ref_CmdResult code) { return IsConnectionLossCode(code); }

void CommerceBox(int32_t messageId, std::vector<std::string> inserts = {}, QmMsgBoxCallback callback = {});

// Sends on the live path; the handler gets the record the routine made for this request, so
// what a reply changes in it is seen by that routine alone. Off the live path nothing is sent.
template <class TRes, class TRecord>
rt::RoutineHandle SendCommerce(std::shared_ptr<Req_Orvik> message,
                               eCommonResponse (*handler)(Ref_CmdResult, TRes&, TRecord&),
                               std::shared_ptr<TRecord> record) {
  QmOrvikEvent<TRes, std::shared_ptr<TRecord>> event = [handler](Ref_CmdResult code, TRes& res,
                                                                 const std::shared_ptr<TRecord>& own,
                                                                 const Res_OrvikSubInfo*) {
    return handler(code, res, *own);
  };
  return SendSocial<TRes, std::shared_ptr<TRecord>>(std::move(message), std::move(event), std::move(record));
}

template <class TRes>
rt::RoutineHandle SendCommerce(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  return SendSocial<TRes>(std::move(message), handler);
}
