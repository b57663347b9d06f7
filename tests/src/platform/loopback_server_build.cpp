// The loopback server's core, built into this test program so tests run it in-process.
#include "../../../tools/loopback_platform_server/http_message.cpp"
#include "../../../tools/loopback_platform_server/loopback_server.cpp"
#include "../../../tools/loopback_platform_server/self_signed_certificate.cpp"
