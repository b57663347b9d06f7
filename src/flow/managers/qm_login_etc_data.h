#pragma once
// The login's etc-data (network/qm_request_etc_data.h): today's invitations, the trade
// contexts' keywords and shop tags, the guide book's badge and the local options.

#include <memory>

class IQmEtcDataLogin;

std::shared_ptr<IQmEtcDataLogin> MakeQmLoginEtcData();
