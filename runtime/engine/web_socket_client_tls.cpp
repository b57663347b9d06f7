#include "runtime/engine/web_socket_client_impl.h"

namespace rt::web_socket_detail {

std::shared_ptr<WebSocketClient> CreateTlsClient(std::shared_ptr<asio::io_context> io,
                                                 ParsedUrl parsed, WebSocketHandlers handlers,
                                                 const WebSocketOptions& options) {
  auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
  tls->set_default_verify_paths();
  // Adds to the default roots, not in place of them; a file that fails to load throws here, before
  // a client exists.
  if (!options.caFile.empty()) tls->load_verify_file(options.caFile);
  tls->set_verify_mode(asio::ssl::verify_peer);
  auto core = std::make_shared<Client<TlsStream>>(io, std::move(parsed), std::move(handlers),
                                                  options, tls);
  return std::make_shared<Handle>(io, core, [core](std::thread::id id) { core->SetIoThread(id); });
}

}  // namespace rt::web_socket_detail
