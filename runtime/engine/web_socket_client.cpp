#include "runtime/engine/web_socket_client.h"

#include "runtime/engine/web_socket_client_impl.h"

namespace rt {

using namespace web_socket_detail;

std::shared_ptr<WebSocketClient> WebSocketClient::Create(const std::string& url,
                                                         WebSocketHandlers handlers,
                                                         const WebSocketOptions& options,
                                                         std::string* error) {
  std::string why;
  ParsedUrl parsed;
  if (!ParseUrl(url, parsed, why)) {
    if (error) *error = why;
    return nullptr;
  }
  if (!parsed.secure && !options.allowPlain) {
    if (error) *error = "plain ws:// is not allowed: " + url;
    return nullptr;
  }
  try {
    auto io = std::make_shared<asio::io_context>(1);  // run by the socket's one thread
    if (!parsed.secure) {
      auto core =
          std::make_shared<Client<PlainStream>>(io, parsed, std::move(handlers), options, nullptr);
      return std::make_shared<Handle>(io, core,
                                      [core](std::thread::id id) { core->SetIoThread(id); });
    }
    return CreateTlsClient(io, std::move(parsed), std::move(handlers), options);
  } catch (const std::exception& e) {
    if (error) *error = std::string("cannot create the socket: ") + e.what();
    return nullptr;
  }
}

size_t WebSocketClient::PingsInFlight() { return pingsInFlight.load(); }

}  // namespace rt
