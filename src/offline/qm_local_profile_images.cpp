/*
 * Joins a replaceable server base with a randomly numbered picture path.
 */
#include "offline/qm_local_profile_images.h"

#include <cstdint>

#include "network/qm_net_random.h"
#include "runtime/base/format.h"

namespace {
std::string& Server() {
  static std::string server = "http://127.0.0.1:8080/test/";
  return server;
}
}  // namespace

std::string QmLocalProfileImages::RandomUrl() {
  const int32_t number = Quenmar::Network::QmNetRandom::CreateRandomNumber(1, 42);
  // Nothing is put between the parts, so the base must end in a slash; number 7 gives user07.jpg.
  return Server() + rt::Format("Profiles/user{0:D2}.jpg", {number});
}

void QmLocalProfileImages::SetServer(std::string baseUrl) { Server() = std::move(baseUrl); }
