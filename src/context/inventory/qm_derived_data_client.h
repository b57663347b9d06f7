#pragma once
// The derived data's answers from the running client.

#include <memory>

namespace Quenmar::GameData {
class IQmDerivedDataClient;
}

namespace QmUtil {

// The derived data's answers from the running client (the wiring installs them): the login's
// network kind, the shared random source, the current player's stack items.
std::shared_ptr<Quenmar::GameData::IQmDerivedDataClient> MakeDerivedDataClient();

}  // namespace QmUtil
