// The loopback server over TLS: its throw-away certificate, and the client's session and HTTP
// classes trusting it through their extra trust-anchor file (or refusing it without).
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "../../tools/loopback_platform_server/loopback_server.h"
#include "../../tools/loopback_platform_server/self_signed_certificate.h"
#include "../src/log_capture.h"
#include "platform/ov_configuration.h"
#include "platform/ov_json.h"
#include "platform/ov_session_connection.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/timers.h"
#include "../src/platform/session_test_support.h"
#include "temp_dir.h"
#include "../src/www_exchange_support.h"

namespace {

using namespace std::chrono_literals;

struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};
using Certificate = std::unique_ptr<X509, X509Free>;

Certificate ReadCertificate(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  Certificate cert(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  return cert;
}

// Seconds from `now` to the certificate time.
long SecondsFrom(std::time_t now, const ASN1_TIME* time) {
  ASN1_TIME* start = ASN1_TIME_set(nullptr, now);
  int days = 0, seconds = 0;
  bool ok = ASN1_TIME_diff(&days, &seconds, start, time) == 1;
  ASN1_TIME_free(start);
  return ok ? days * 86400L + seconds : -999999999L;
}

TEST(LoopbackCertificate, NamesTheLoopbackAndLastsADayFromAnHourAgo) {
  const std::time_t now = 1798000000;  // a fixed moment: the validity is relative to it
  std::string error;
  std::optional<loopback::SelfSignedCertificate> made =
      loopback::MakeSelfSignedCertificate(now, &error);
  ASSERT_TRUE(made) << error;
  Certificate cert = ReadCertificate(made->certificatePem);
  ASSERT_TRUE(cert);
  EXPECT_EQ(SecondsFrom(now, X509_get0_notBefore(cert.get())), -3600);
  EXPECT_EQ(SecondsFrom(now, X509_get0_notAfter(cert.get())), 86400);

  // Both names the clients check: the address (wss://127.0.0.1) and localhost.
  EXPECT_EQ(X509_check_ip_asc(cert.get(), "127.0.0.1", 0), 1);
  EXPECT_EQ(X509_check_host(cert.get(), "localhost", 0, 0, nullptr), 1);
  EXPECT_NE(X509_check_ip_asc(cert.get(), "127.0.0.2", 0), 1);
  EXPECT_NE(X509_check_host(cert.get(), "example.org", 0, 0, nullptr), 1);

  // Self-signed by the key that comes with it, an EC P-256 key.
  EVP_PKEY* key = X509_get0_pubkey(cert.get());
  ASSERT_TRUE(key);
  EXPECT_EQ(EVP_PKEY_get_base_id(key), EVP_PKEY_EC);
  EXPECT_EQ(EVP_PKEY_get_bits(key), 256);
  EXPECT_EQ(X509_verify(cert.get(), key), 1);
  BIO* bio =
      BIO_new_mem_buf(made->privateKeyPem.data(), static_cast<int>(made->privateKeyPem.size()));
  EVP_PKEY* privateKey = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  ASSERT_TRUE(privateKey);
  EXPECT_EQ(X509_check_private_key(cert.get(), privateKey), 1);
  EVP_PKEY_free(privateKey);

  // Every certificate is a new one: another key, another serial.
  std::optional<loopback::SelfSignedCertificate> again = loopback::MakeSelfSignedCertificate(now);
  ASSERT_TRUE(again);
  Certificate other = ReadCertificate(again->certificatePem);
  ASSERT_TRUE(other);
  EXPECT_NE(
      ASN1_INTEGER_cmp(X509_get0_serialNumber(cert.get()), X509_get0_serialNumber(other.get())), 0);
  EXPECT_NE(made->privateKeyPem, again->privateKeyPem);
}

class LoopbackTlsTest : public ::testing::Test {
 protected:
  LoopbackTlsTest() : server_(loopback::ServerOptions{dir_.File("loopback.pem")}) {}

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server_.Start(&error)) << error;
  }
  void TearDown() override {
    connection_.reset();
    server_.Stop();
    OVWWW::SetCaFile("");
  }

  std::string CertificatePath() const { return dir_.File("loopback.pem"); }

  void Connect(const std::string& caFile) {
    OVSessionOptions options;  // plain ws:// stays refused: this is wss://
    options.connectTimeout = 5s;
    options.caFile = caFile;
    connection_ = std::make_unique<OVSessionConnection>(main_, timers_, options);
  }

  testing_support::TempDir dir_;
  loopback::Server server_;
  TestMainThread main_;
  rt::ManualTimers timers_;
  std::unique_ptr<OVSessionConnection> connection_;
};

TEST_F(LoopbackTlsTest, StartWritesTheCertificateItServes) {
  EXPECT_TRUE(server_.Tls());
  std::string pem = server_.CertificatePem();
  EXPECT_EQ(pem.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
  EXPECT_EQ(rt::ReadAllText(CertificatePath()), pem);
  EXPECT_EQ(pem.find("PRIVATE KEY"), std::string::npos);  // the key stays in memory
  std::string port = std::to_string(server_.Port());
  EXPECT_EQ(server_.Url(), "wss://127.0.0.1:" + port + "/session");
  EXPECT_EQ(server_.HttpUrl(), "https://127.0.0.1:" + port);

  loopback::Server plain;
  EXPECT_FALSE(plain.Tls());
  EXPECT_EQ(plain.CertificatePem(), "");
}

TEST_F(LoopbackTlsTest, SessionOverWssAnswersMatchesAndPushes) {
  loopback::Answer scripted;
  scripted.status = 406;
  scripted.desc = "gone";
  scripted.content = R"({"a":1})";
  server_.SetAnswer("test://scripted", scripted);
  Connect(CertificatePath());
  std::vector<std::string> pushes;
  connection_->AddOnlinePushListener(
      [&](const std::string& uri, OVDictionaryPtr) { pushes.push_back(uri); });
  ASSERT_TRUE(connection_->Open(server_.Url()));
  EXPECT_TRUE(connection_->IsOpen());

  int calls = 0;
  OVResult got;
  OVDictionaryPtr content;
  connection_->Send(std::make_shared<OVSessionRequest>("test://scripted", MakeOVDictionary()),
                    [&](const OVResult& result, OVDictionaryPtr data) {
                      got = result;
                      content = data;
                      ++calls;
                    });
  ASSERT_TRUE(main_.PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(got.code(), 406);
  EXPECT_EQ(got.description(), "gone");
  ASSERT_TRUE(content);
  EXPECT_EQ(*content->Find("a")->AsInt64(), 1);
  ASSERT_EQ(server_.FrameCount(), 1u);
  EXPECT_EQ(server_.Frames()[0].rfind("[\"test://scripted\",{\"txNo\":", 0), 0u);

  server_.Push("kick/KickUserGsm", R"({"playerId":"p"})");
  ASSERT_TRUE(main_.PumpUntil([&] { return pushes.size() == 1; }));
  EXPECT_EQ(pushes[0], "kick/KickUserGsm");
  EXPECT_TRUE(connection_->CheckAlive(2s));  // pings and pongs go over TLS too
  EXPECT_EQ(server_.AcceptedConnections(), 1);
}

TEST_F(LoopbackTlsTest, UntrustedCertificateFailsCleanly) {
  // Another server's certificate is no better than none.
  testing_support::TempDir otherDir;
  loopback::Server other(loopback::ServerOptions{otherDir.File("other.pem")});
  ASSERT_TRUE(other.Start());
  const std::string trustFiles[] = {"", otherDir.File("other.pem")};
  for (const std::string& trust : trustFiles) {
    SCOPED_TRACE("trusting: " + trust);
    LogCapture capture(OVDebugLevel::Error);
    Connect(trust);
    EXPECT_FALSE(connection_->Open(server_.Url()));
    EXPECT_FALSE(connection_->IsOpen());
    EXPECT_GE(capture.CountContaining("OVSessionConnection::OnError : tls: "), 1);

    // A request on the failed session still gets its one callback: the session's time-out.
    int calls = 0;
    int32_t code = 0;
    connection_->Send(std::make_shared<OVSessionRequest>("test://x", MakeOVDictionary()),
                      [&](const OVResult& result, OVDictionaryPtr) {
                        code = result.code();
                        ++calls;
                      });
    EXPECT_EQ(calls, 0);
    timers_.AdvanceBy(20000);
    ASSERT_TRUE(main_.PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(code, 2001);
    main_.Drain();
    EXPECT_EQ(calls, 1);
    connection_.reset();
  }
  EXPECT_EQ(server_.AcceptedConnections(), 0);
  EXPECT_EQ(server_.FrameCount(), 0u);

  // The server is unharmed: a trusting client still gets in.
  Connect(CertificatePath());
  EXPECT_TRUE(connection_->Open(server_.Url()));
}

TEST_F(LoopbackTlsTest, PlainClientsAreTurnedAway) {
  OVTransportPolicy::SetAllowPlainTransport(true);
  OVSessionOptions options;
  options.allowPlainWebSocket = true;
  options.connectTimeout = 5s;
  connection_ = std::make_unique<OVSessionConnection>(main_, timers_, options);
  std::string port = std::to_string(server_.Port());
  EXPECT_FALSE(connection_->Open("ws://127.0.0.1:" + port + "/session"));
  WwwRunner www;
  WwwReply plain = www.Get("http://127.0.0.1:" + port + "/infodesk");
  OVTransportPolicy::SetAllowPlainTransport(false);
  EXPECT_FALSE(plain.ok);
  EXPECT_EQ(server_.AcceptedConnections(), 0);
  EXPECT_EQ(server_.HttpRequestCount(), 0u);

  Connect(CertificatePath());  // and TLS clients are still served
  EXPECT_TRUE(connection_->Open(server_.Url()));
}

TEST_F(LoopbackTlsTest, HttpsNeedsTheTrustedFile) {
  WwwRunner www;
  WwwReply untrusted = www.Get(server_.HttpUrl() + "/infodesk");
  EXPECT_EQ(untrusted.calls, 1);
  EXPECT_FALSE(untrusted.ok);
  EXPECT_EQ(untrusted.text.find("HTTP/1.1"), std::string::npos) << untrusted.text;
  EXPECT_EQ(server_.HttpRequestCount(), 0u);

  OVWWW::SetCaFile(CertificatePath());
  EXPECT_EQ(OVWWW::CaFile(), CertificatePath());
  WwwReply infodesk = www.Get(server_.HttpUrl() + "/infodesk?appId=A");
  ASSERT_TRUE(infodesk.ok) << infodesk.text;
  OVDictionaryPtr body = OVJson::JsonToDictionary(infodesk.text);
  ASSERT_TRUE(body);
  EXPECT_EQ(*body->Find("status")->AsInt64(), 200);
  server_.SetHttpAnswer("POST /echo", {200, "posted"});
  WwwReply posted = www.Post(server_.HttpUrl() + "/echo", {{"appSecret", "s"}}, MakeOVDictionary());
  EXPECT_TRUE(posted.ok);
  EXPECT_EQ(posted.text, "posted");
  // The blocking client reads the same setting.
  EXPECT_EQ(OVHttpRequest::GetResponsePost(server_.HttpUrl() + "/echo", {}), "posted");

  std::vector<loopback::HttpRequest> requests = server_.HttpRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/infodesk?appId=A");
  EXPECT_EQ(requests[1].Header("appsecret"), "s");
  EXPECT_EQ(requests[1].body, "{}");
}

}  // namespace
