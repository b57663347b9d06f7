#pragma once
// The platform mailbox's flags land on the player's post box
// (network/qm_net_orvik_msg_post.h).

#include <memory>

class IQmPostBoxState;

std::shared_ptr<IQmPostBoxState> MakeQmPlayerPostBox();
