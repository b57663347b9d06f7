#pragma once
// Until the game's own login screen exists, the client can sign in headless against a platform
// server given on the command line: start-up, a device sign-in when nothing stored signs in,
// then the game-server connect, each step's outcome printed.

#include <functional>
#include <string>

// Points the platform configuration at `serverUrl` (http://host:port or https://host:port):
// the info desk at /infodesk, the open API at the root, the session at ws(s)://host:port/session.
// False, with `error` set, for an address of another form.
bool UsePlatformServer(const std::string& serverUrl, std::string* error);

// Runs the sign-in on the frames of the current engine; `report` gets one line per step and
// `ended`, if given, is told once when the steps are over (true: the game server is connected).
void StartPlatformSignIn(std::function<void(const std::string&)> report,
                         std::function<void(bool connected)> ended = nullptr);
