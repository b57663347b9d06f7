#pragma once
// The social contexts' requests: the friend window's list refresh and the guild office's
// recommendation and search (context/social/qm_social_neighbours.h).

#include <memory>

class IQmSocialRequests;

std::shared_ptr<IQmSocialRequests> MakeQmSocialRequests();
