// The loopback platform server as a program; it answers a whole sign-in out of the box. Prints "listening 127.0.0.1:PORT" first (with
// --tls, once the certificate's PEM is written), then "frame TEXT" for every frame received and
// "http METHOD TARGET" for every HTTP request (never its headers: they carry the app secret),
// and "route METHOD PATH STATUS" once an "http" control line has taken effect.
// Control lines on stdin:
//   push URI JSON | raw TEXT | release [reverse] | refuse on|off | drop
//   pong answer|silent|delay MS | answer URI JSON | http METHOD PATH STATUS [BODY...] | quit
#include <CLI/CLI.hpp>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "loopback_server.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hex.h"

// Sets the server up from the command line, then obeys control lines until "quit" or the end of
// stdin; both end in Stop and exit code 0. Exit code 1 means the server could not start listening;
// 2 means a script, key or replies file that could not be used. Frames and requests are printed
// from the server's thread while this thread reads stdin.
int main(int argc, char** argv) {
  CLI::App app{"Loopback platform session server"};
  std::string scriptPath;
  std::string certificatePath;
  std::vector<std::string> repliesPaths;
  app.add_option("--script", scriptPath, "JSON file of scripted answers");
  app.add_option("--replies", repliesPaths,
                 "JSON file of game replies (data/loopback/); repeatable, later files replace earlier answers");
  app.add_option("--tls", certificatePath,
                 "serve TLS with a fresh self-signed certificate, its PEM written to this file");
  std::string idTokenKeyHex;
  app.add_option("--id-token-key", idTokenKeyHex,
                 "hex key of the back-end ID tokens the game-server login must carry");
  bool silentAfterSignIn = false;
  app.add_flag("--silent-after-sign-in", silentAfterSignIn,
               "stop answering pings once a client has signed in");
  // The macro returns from main by itself on a bad option or on --help, so nothing below runs in
  // those cases.
  CLI11_PARSE(app, argc, argv);

  loopback::Server server(loopback::ServerOptions{certificatePath});
  std::optional<std::string> script;
  // The script is read before the server starts, so a wrong path ends the program before a port is
  // opened. It is applied further down, since it has to come after the sign-in answers it may
  // replace.
  if (!scriptPath.empty()) {
    script = rt::ReadAllText(scriptPath);
    if (!script) {
      std::cerr << "cannot read the script " << scriptPath << "\n";
      return 2;
    }
  }
  // Shared by the two observers on the server's thread and by the prints of this thread, so that
  // output lines never mix.
  std::mutex out;
  server.SetFrameObserver([&out](const std::string& frame) {
    std::lock_guard<std::mutex> guard(out);
    // std::endl flushes, so a program reading this output through a pipe sees each line as it
    // happens.
    std::cout << "frame " << frame << std::endl;
  });
  server.SetHttpObserver([&out](const loopback::HttpRequest& request) {
    std::lock_guard<std::mutex> guard(out);
    std::cout << "http " << request.method << " " << request.target << std::endl;
  });
  std::string error;
  if (!server.Start(&error)) {
    std::cerr << "cannot listen: " << error << "\n";
    return 1;
  }
  // A client signs in without a script; a script's answers replace these.
  server.AddSignInAnswers();
  // Without the option no key is set. Text that does not decode, or that decodes to no bytes, ends
  // the program rather than setting an empty key.
  if (!idTokenKeyHex.empty()) {
    std::optional<rt::Bytes> key = rt::FromHex(idTokenKeyHex);
    if (!key || key->empty()) {
      std::cerr << "the id token key is not hex\n";
      return 2;
    }
    server.SetIdTokenKey(std::move(*key));
  }
  if (silentAfterSignIn) server.SetPongModeAfterSignIn(loopback::PongMode::Silent);
  if (script && !server.LoadScript(*script, &error)) {
    std::cerr << "cannot use the script " << scriptPath << ": " << error << "\n";
    return 2;
  }
  for (const std::string& repliesPath : repliesPaths) {
    std::optional<std::string> replies = rt::ReadAllText(repliesPath);
    if (!replies || !server.LoadGameReplies(*replies, &error)) {
      std::cerr << "cannot use the game replies " << repliesPath << ": " << error << "\n";
      return 2;
    }
  }
  {
    // Printed only after the answers, key and replies are in place, so a caller that waits for
    // this line meets a fully configured server.
    std::lock_guard<std::mutex> guard(out);
    std::cout << "listening 127.0.0.1:" << server.Port() << std::endl;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest;
    // Skips the blanks after the command and keeps the remainder with its inner spaces, so JSON
    // and raw text survive; a command standing alone leaves `rest` empty.
    std::getline(words >> std::ws, rest);
    if (command == "quit") break;
    if (command == "push") {
      std::istringstream parts(rest);
      std::string uri;
      parts >> uri;
      std::string body;
      std::getline(parts >> std::ws, body);
      server.Push(uri, body.empty() ? "{}" : body);
    } else if (command == "raw") {
      server.SendRaw(rest);
    } else if (command == "release") {
      server.ReleaseHeld(rest == "reverse");
    } else if (command == "refuse") {
      server.SetRefuseConnect(rest == "on");
    } else if (command == "drop") {
      server.DropConnections();
    } else if (command == "pong") {
      std::istringstream parts(rest);
      std::string mode;
      int delay = 0;
      parts >> mode >> delay;
      // A mode other than "silent" or "delay" counts as answering, and a missing delay reads as 0.
      server.SetPongMode(mode == "silent"  ? loopback::PongMode::Silent
                         : mode == "delay" ? loopback::PongMode::Delay
                                           : loopback::PongMode::Answer,
                         delay);
    } else if (command == "answer") {
      std::istringstream parts(rest);
      std::string uri;
      parts >> uri;
      std::string answer;
      std::getline(parts >> std::ws, answer);
      if (!server.LoadScript("{\"answers\":{\"" + uri + "\":" + answer + "}}", &error)) {
        std::cerr << "bad answer: " << error << "\n";
      }
    } else if (command == "http") {
      std::istringstream parts(rest);
      std::string method, path, statusText, body;
      parts >> method >> path >> statusText;
      std::getline(parts >> std::ws, body);
      loopback::HttpAnswer answer;
      answer.body = body;
      try {
        size_t used = 0;
        answer.status = std::stoi(statusText, &used);
        // std::stoi stops at the first character that is no digit: "200x" gives 200 with 3 of 4
        // characters used, which is refused here. Each failure ends as status 0, which the range
        // check below turns away.
        if (used != statusText.size()) throw std::invalid_argument(statusText);
      } catch (const std::exception&) {
        answer.status = 0;
      }
      if (method.empty() || path.empty() || path[0] != '/' || answer.status < 100 ||
          answer.status > 599) {
        std::cerr << "bad http line: " << line << "\n";
        continue;
      }
      // Routes are matched without their query: "/infodesk?x=1" becomes "GET /infodesk". A path
      // without "?" stays whole.
      std::string route = method + " " + path.substr(0, path.find('?'));
      server.SetHttpAnswer(route, answer);
      std::lock_guard<std::mutex> guard(out);
      std::cout << "route " << route << " " << answer.status << std::endl;  // the change is in
    }
  }
  server.Stop();
  return 0;
}
