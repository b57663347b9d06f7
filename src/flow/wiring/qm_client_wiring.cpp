#include "flow/wiring/qm_client_wiring.h"

void QmWireClient() {
  QmWireFoundation();
  QmWirePlatformAndNetwork();
  QmWireContext();
  QmWireContextNeighbours();
  QmWireRequests();
  QmWireUi();
  QmWireField();
  QmWireCharacters();
  QmWireFieldAI();
  QmWireCharacterLinks();
  QmWireSocial();
  QmWireFlow();
}
