#pragma once
// Every production install of the client in one place: each seam (runtime/base/seam.h) whose
// answering code exists is filled here, once, before the first scene. The app calls it, and so
// does the wiring test, which then asks the seam registry for any seam still empty that does
// not name a subsystem the client is still waiting for.

// Who sees the client's screen: a player in a window, who answers its message boxes, or nobody
// (a headless run: each box is a log line and is answered OK).
enum class QmClientScreen { Window, Headless };

void QmWireClient(QmClientScreen screen = QmClientScreen::Window);

// The sections, one file each so each folder's installs stay together (qm_wire_<folder>.cpp).
// QmWireClient calls them lowest folder first.
void QmWireFoundation();
void QmWirePlatformAndNetwork();
void QmWireContext();
// The seams of src/context/context_neighbours.h (answered by the flow and the widget kit).
void QmWireContextNeighbours();
void QmWireRequests();
void QmWireUi(QmClientScreen screen = QmClientScreen::Window);
void QmWireField();
// The field world: the game's layer names and the walks' move markers.
void QmWireFieldWorld();
void QmWireCharacters();
// The field AI and the field's overlays (routes, balloons).
void QmWireFieldAI();
// The characters bound to the field world and the field AI (walks, markers, follows).
void QmWireCharacterLinks();
// The plaza and the guild square.
void QmWireSocial();
// The tapped characters' focus menus (below the chat windows' layers of the shared spaces).
void QmWireWindowsFocusMenu();
// The social and quest windows and the tutorial manager.
void QmWireWindowsSocial();
void QmWireFlow();
// The item and crafting windows.
void QmWireWindowsItems();
// The home edit windows (the edit bar and its buttons).
void QmWireWindowsHomeEdit();
// The guild, timeline, guest-book and photo windows.
void QmWireWindowsGuild();
// The guest book's write windows.
void QmWireWindowsGuestBook();
// The farming, pet and expedition windows.
void QmWireWindowsFarming();
// The air-balloon and voyage expedition windows (over the farming family's installs).
void QmWireWindowsExpedition();
// The shop, market and lucky-box windows.
void QmWireWindowsShop();
// The progression windows: request board, missions, achievements, login bonuses, guide book.
void QmWireWindowsProgress();
// The quest side windows: cut scene, step shortcut, the home quest list.
void QmWireWindowsQuest();
// The request board windows: board, details, registration and item select (over the
// progression, item and shop families' installs).
void QmWireWindowsRequest();
// The seams several window families answer, each by one object that holds every family's part:
// the utility screens, the item info window's neighbours and the field balloons' features.
void QmWireSharedAnswers();
