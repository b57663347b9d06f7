#include "flow/wiring/qm_client_wiring.h"

void QmWirePlatformAndNetwork() {}
