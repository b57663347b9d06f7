/*
 * Runs the client's wiring steps one after another in a fixed order, foundation first and shared
 * answers last. Only the UI step receives the chosen screen, and no step reports a result back
 * here.
 */
#include "flow/wiring/qm_client_wiring.h"

void QmWireClient(QmClientScreen screen) {
  QmWireFoundation();
  QmWirePlatformAndNetwork();
  QmWireContext();
  QmWireContextNeighbours();
  QmWireRequests();
  QmWireUi(screen);
  QmWireField();
  QmWireFieldWorld();
  QmWireCharacters();
  QmWireFieldAI();
  QmWireCharacterLinks();
  QmWireSocial();
  QmWireWindowsFocusMenu();
  QmWireFlow();
  QmWireWindowsSocial();
  QmWireWindowsShop();
  QmWireWindowsProgress();
  QmWireWindowsItems();
  QmWireWindowsHomeEdit();
  QmWireWindowsGuild();
  QmWireWindowsGuestBook();
  QmWireWindowsFarming();
  QmWireWindowsQuest();
  QmWireWindowsExpedition();
  QmWireWindowsRequest();
  QmWireSharedAnswers();
}
