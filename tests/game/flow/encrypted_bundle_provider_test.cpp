/*
 * Checks how bundles are fetched, unscrambled and verified, using a loopback server, a folder on
 * disk and the global asset store. A provider first reads catalog.json, which gives each bundle
 * its CRC, retry count and time-out, and only then can it fetch the bundles themselves. The server
 * hands out scrambled bytes and counts requests, so a test can compare the plain result, the error
 * text and the number of attempts. Further tests cover the key and the XOR on their own, and
 * catalogs with impossible values.
 */
#include "game/flow/encrypted_bundle_provider.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "support/harness.h"
#include "support/loopback.h"

namespace {

// 76 bytes, so a 32-byte key is used twice in full and then for 12 bytes more. The space after the
// last hex escape also ends that escape.
constexpr std::string_view kPlain =
    "PK\x03\x04 the bytes of a bundle, long enough to wrap the key at least once around";

// XOR with the same key is its own inverse, so the decrypting call serves to scramble as well. It
// works in place on the by-value copy, which leaves the caller's bytes alone.
std::string Scrambled(std::string bytes, std::string_view key = EncryptedBundleUtils::GameKey()) {
  return EncryptedBundleUtils::DecryptXOR(bytes, key);
}

/// A bundle server on loopback: every bundle's options in the catalog, and a count of the requests each one had.
class ProviderTest : public testing::Test {
 protected:
  ProviderTest() {
    // Taken over the plain bytes although the server sends scrambled ones: the check applies to
    // the result of unscrambling, which is how a wrong key gets noticed.
    const std::uint32_t crc = EncryptedBundleUtils::Crc(kPlain);
    // Braces are doubled for fmt. Placeholder 0 is the true CRC, and placeholder 1 is one higher,
    // so "damaged" fails with perfectly good bytes.
    m_server.Routes().Get("/catalog.json", [crc](const httplib::Request&, httplib::Response& answer) {
      answer.set_content(fmt::format(R"({{"entries": {{}}, "bundles": {{
          "good": {{"crc": {0}, "retries": 0, "timeout": 0}},
          "stalls": {{"crc": {0}, "retries": 1, "timeout": 0.2}},
          "trickles": {{"crc": {0}, "retries": 0, "timeout": 0.2}},
          "down": {{"crc": 0, "retries": 2, "timeout": 0}},
          "damaged": {{"crc": {1}, "retries": 0, "timeout": 0}},
          "wrong-key": {{"crc": {0}, "retries": 0, "timeout": 0}}}}}})",
                                     crc, crc + 1),
                         "application/json");
    });
    const auto serve = [this](std::string name, std::string bytes) {
      m_server.Routes().Get("/" + name + ".bundle", [this, name, bytes](const httplib::Request&, httplib::Response& a) {
        // Counted before the answer is chosen, so attempts that fail or time out are included.
        const int count = ++m_requests[name];
        if (name == "down") {
          a.status = 503;
          return;
        }
        // The first attempt at "stalls" hangs past its time-out; the second answers.
        if (name == "stalls" && count == 1) std::this_thread::sleep_for(std::chrono::milliseconds(600));
        a.set_content(bytes, "application/octet-stream");
      });
    };
    for (const char* name : {"good", "stalls", "down", "damaged"}) serve(name, Scrambled(std::string(kPlain)));
    // The entry has the right CRC but the bytes are scrambled with another package's key, so
    // unscrambling gives different bytes.
    serve("wrong-key", Scrambled(std::string(kPlain), EncryptedBundleUtils::Key("com.someone.else")));
    // Eight pieces 0.1 s apart: the whole takes far longer than the time-out, but bytes keep coming.
    m_server.Routes().Get("/trickles.bundle", [this](const httplib::Request&, httplib::Response& answer) {
      ++m_requests["trickles"];
      // The bytes are moved into the content callback's own capture, because that callback runs
      // after this handler has returned.
      answer.set_chunked_content_provider(
          "application/octet-stream", [bytes = Scrambled(std::string(kPlain))](std::size_t, httplib::DataSink& sink) {
            constexpr std::size_t kPieces = 8;
            // Rounded up so that eight pieces always suffice: 76 / 8 + 1 = 10, giving seven pieces
            // of 10 bytes and a last one of 6. At 0.1 s each that is about 0.8 s against a
            // time-out of 0.2 s.
            const std::size_t piece = bytes.size() / kPieces + 1;
            for (std::size_t at = 0; at < bytes.size(); at += piece) {
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
              sink.write(bytes.data() + at, std::min(piece, bytes.size() - at));
            }
            sink.done();
            return true;
          });
    });
    m_server.Start();
    // The catalog has to be in before any bundle is asked for, since a bundle without request
    // options is refused.
    Fetch catalog = m_provider.Get("catalog.json");
    EXPECT_TRUE(Settle([&] { return catalog.IsDone(); }));
    EXPECT_FALSE(catalog.Failed()) << catalog.Error();
  }

  // Returns a finished fetch, failed or not, and a wait beyond ten seconds fails the test.
  Fetch Get(std::string_view bundle) {
    Fetch fetch = m_provider.Get(std::string(bundle) + ".bundle");
    EXPECT_TRUE(Settle([&] { return fetch.IsDone(); }, 10));
    return fetch;
  }

  // Answered on the server's threads.
  std::map<std::string, std::atomic<int>> m_requests = [] {
    // All keys are inserted up front so that a server thread's lookup finds its counter and does
    // not change the map's structure. A new route needs its name added here.
    std::map<std::string, std::atomic<int>> counts;
    for (const char* name : {"good", "stalls", "trickles", "down", "damaged", "wrong-key"}) counts[name] = 0;
    return counts;
  }();
  // Members are built in this order and destroyed in reverse: the provider needs the server's
  // address, and the server's handlers write to the counters, so each must outlive what follows
  // it.
  LoopbackServer m_server;
  EncryptedBundleProvider m_provider{m_server.Url()};
};

}  // namespace

TEST(EncryptedBundleUtilsTest, ScramblesWithTheHexDigestOfThePackageIdAndUndoesItself) {
  const std::string key = EncryptedBundleUtils::Key("com.brassstorm.game");
  ASSERT_EQ(key.size(), EncryptedBundleUtils::kKeySize);
  EXPECT_THAT(key, testing::MatchesRegex("[0-9A-F]{32}"));
  EXPECT_EQ(EncryptedBundleUtils::Key(""), "D41D8CD98F00B204E9800998ECF8427E");  // the digest of nothing

  // XOR with a zero byte yields the key byte, so 40 zero bytes come out as the 32 key characters
  // followed by the first 8 again.
  std::string bytes(std::string(40, '\0'));
  EncryptedBundleUtils::DecryptXOR(bytes, key);
  EXPECT_EQ(bytes.substr(0, 32), key) << "zero bytes show the key itself";
  EXPECT_EQ(bytes.substr(32), key.substr(0, 8)) << "and it wraps after 32";
  EncryptedBundleUtils::DecryptXOR(bytes, key);
  EXPECT_EQ(bytes, std::string(40, '\0'));

  std::string empty;
  EXPECT_EQ(EncryptedBundleUtils::DecryptXOR(empty), "");
}

// The game runs from any folder: a space, a '#' or a '%' in its path is part of a folder's name, not of the address.
TEST(FolderUrlTest, BundlesComeFromAFolderWhosePathHoldsSpacesAndHashes) {
  // The process id keeps parallel runs apart. Read as an address, '#' would start a fragment and
  // "%41" would decode to "A", so either would lead to a different path.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brass-storm-url-" + std::to_string(::getpid())) / "a b#c%41 d";
  std::filesystem::create_directories(folder);
  const std::uint32_t crc = EncryptedBundleUtils::Crc(kPlain);
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the provider reads it.
  std::ofstream(folder / "catalog.json") << fmt::format(
      R"({{"entries": {{}}, "bundles": {{"good": {{"crc": {}, "retries": 0, "timeout": 0}}}}}})", crc);
  std::ofstream(folder / "good.bundle", std::ios::binary) << Scrambled(std::string(kPlain));

  EncryptedBundleProvider provider(EncryptedBundleProvider::FolderUrl(folder));
  Fetch catalog = provider.Get("catalog.json");
  ASSERT_TRUE(Settle([&] { return catalog.IsDone(); }));
  EXPECT_FALSE(catalog.Failed()) << catalog.Error();
  Fetch bundle = provider.Get("good.bundle");
  ASSERT_TRUE(Settle([&] { return bundle.IsDone(); }));
  EXPECT_FALSE(bundle.Failed()) << bundle.Error();
  EXPECT_EQ(bundle.Bytes(), kPlain);
  // A bundle on this machine can be read again from its file, unscrambled from wherever a read starts.
  const std::shared_ptr<const ByteSource> source = bundle.Source();
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->Size(), kPlain.size());
  // Offset 37 is 5 bytes into the second pass of the key (37 - 32), so the read only comes out
  // plain if the key position follows the file offset. It covers the remaining 39 bytes.
  std::string part(kPlain.size() - 37, '\0');
  ASSERT_TRUE(source->ReadAt(37, part.data(), part.size()));
  EXPECT_EQ(part, kPlain.substr(37));
  // 37 + 40 is 77, one more than the 76 there are: such a read is refused as a whole, not
  // shortened.
  EXPECT_FALSE(source->ReadAt(37, part.data(), part.size() + 1)) << "past its end";
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(ProviderTest, AGoodBundleArrivesPlain) {
  const Fetch fetch = Get("good");
  EXPECT_FALSE(fetch.Failed()) << fetch.Error();
  EXPECT_EQ(fetch.Bytes(), kPlain);
  EXPECT_EQ(fetch.Source(), nullptr) << "bytes from afar are held";
}

TEST_F(ProviderTest, AStalledAttemptTimesOutAndIsTriedAgain) {
  CapturedLog log;
  const Fetch fetch = Get("stalls");
  EXPECT_FALSE(fetch.Failed()) << fetch.Error();
  EXPECT_EQ(fetch.Bytes(), kPlain);
  // The first answer takes 0.6 s against a time-out of 0.2 s, and one retry is allowed, which
  // makes two requests. The log numbers the retries from 0.
  EXPECT_EQ(m_requests["stalls"], 2);
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("retrying (0/1)...\nRequest timeout")));
}

TEST_F(ProviderTest, ASlowDownloadThatKeepsArrivingIsNotTimedOut) {
  const Fetch fetch = Get("trickles");
  EXPECT_FALSE(fetch.Failed()) << fetch.Error();
  EXPECT_EQ(fetch.Bytes(), kPlain);
  // The time-out measures silence between pieces, not the whole download: gaps of 0.1 s stay under
  // 0.2 s, so a single request is enough.
  EXPECT_EQ(m_requests["trickles"], 1);
}

TEST_F(ProviderTest, RetriesRunOutIntoAFailureNamingTheUrl) {
  CapturedLog log;
  const Fetch fetch = Get("down");
  EXPECT_TRUE(fetch.Failed());
  EXPECT_THAT(fetch.Error(), testing::HasSubstr("Unable to load asset bundle from : " + m_server.Url("/down.bundle")));
  // The retry count excludes the first attempt: 2 retries make 3 requests and 2 "retrying" lines.
  EXPECT_EQ(m_requests["down"], 3);
  EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& l) { return l.find("retrying") != l.npos; }), 2);
}

TEST_F(ProviderTest, ADamagedBundleOrAnotherKeyGivesNothing) {
  for (const char* name : {"damaged", "wrong-key"}) {
    const Fetch fetch = Get(name);
    EXPECT_TRUE(fetch.Failed()) << name;
    // Both cases end in the same error, because a wrong key can only be told by the checksum of
    // what it produces.
    EXPECT_THAT(fetch.Error(), testing::HasSubstr("CRC")) << name;
    EXPECT_EQ(fetch.Bytes(), "") << name;
    EXPECT_EQ(m_requests[name], 1) << "no retry for " << name;
  }
}

TEST_F(ProviderTest, OnlyBundlesTheCatalogListsAndOnlyPlainNames) {
  EXPECT_THAT(Get("unlisted").Error(), testing::HasSubstr("without request options"));
  // These go straight to the provider, with no suffix added and no waiting: the refusal must
  // already be there when Get returns.
  for (const char* name : {"../catalog.json", "sub/good.bundle", ".hidden"}) {
    EXPECT_TRUE(m_provider.Get(name).Failed()) << name;
  }
}

TEST(ClearLevelBundleTest, UnmountsTheFirstLevelBundleWhoseNameEndsWithTheLevels) {
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  ASSERT_EQ(Assets::MountAll(), "");
  ASSERT_TRUE(Assets::IsMounted("level-fixture"));
  // A name that matches no mounted bundle is harmless and leaves the others in place.
  EncryptedBundleProvider::ClearLevelBundle("no-such-level");
  EXPECT_TRUE(Assets::IsMounted("level-fixture"));
  EncryptedBundleProvider::ClearLevelBundle("level-fixture");
  EXPECT_FALSE(Assets::IsMounted("level-fixture"));
  EXPECT_FALSE(Content::Has("template/level-fixture"));

  // Clearing only unmounts. The template can be loaded again, so a level may be replayed after its
  // bundle was cleared.
  const AssetLoad again = Assets::Load("template/level-fixture");
  EXPECT_TRUE(Settle([&] { return again.IsDone(); }));
  EXPECT_FALSE(again.Failed()) << again.Error();
  // The provider was installed globally, so it is removed again for the tests that follow.
  Assets::Reset();
}

// A damaged catalog: a CRC that no bytes could match keeps its bundle out; attempts and time-outs read as the nearest
// sound ones.
TEST(DamagedCatalogTest, ACrcThatIsNoneRefusesTheBundleAndOtherOptionsAreBounded) {
  LoopbackServer server;
  std::atomic<int> downRequests = 0;
  server.Routes().Get("/catalog.json", [](const httplib::Request&, httplib::Response& answer) {
    // 5241420000 exceeds the largest 32-bit value, 4294967295, and -1 and 1.5 are not unsigned
    // whole numbers. The last two entries have a usable crc of 0 but absurd retries and time-outs.
    answer.set_content(R"({"bundles": {
        "too-big": {"crc": 5241420000, "retries": 0, "timeout": 0},
        "negative": {"crc": -1, "retries": 0, "timeout": 0},
        "fraction": {"crc": 1.5, "retries": 0, "timeout": 0},
        "endless": {"crc": 0, "retries": 1e12, "timeout": 1e300},
        "odd": {"crc": 0, "retries": -4, "timeout": -30}}})",
                       "application/json");
  });
  server.Routes().Get("/endless.bundle", [&downRequests](const httplib::Request&, httplib::Response& answer) {
    ++downRequests;
    answer.status = 503;
  });
  server.Routes().Get("/odd.bundle", [](const httplib::Request&, httplib::Response& answer) {
    answer.set_content(Scrambled(std::string(kPlain)), "application/octet-stream");
  });
  server.Start();
  EncryptedBundleProvider provider{server.Url()};
  CapturedLog log;
  const auto get = [&provider](std::string_view file) {
    Fetch fetch = provider.Get(file);
    EXPECT_TRUE(Settle([&] { return fetch.IsDone(); }, 20)) << file;
    return fetch;
  };
  get("catalog.json");

  for (const char* bundle : {"too-big", "negative", "fraction"}) {
    // A damaged entry is dropped from the options, so its bundle fails just like an unlisted one.
    // Only the log tells the two apart.
    EXPECT_THAT(get(std::string(bundle) + ".bundle").Error(), testing::HasSubstr("without request options")) << bundle;
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("bundle " + std::string(bundle) + " is damaged")));
  }
  EXPECT_TRUE(get("endless.bundle").Failed());
  // 1e12 retries are cut to kMostRetries, and the first attempt comes on top.
  EXPECT_EQ(downRequests, BundleRequestOptions::kMostRetries + 1);
  const Fetch odd = get("odd.bundle");
  EXPECT_FALSE(odd.Failed()) << odd.Error();
  // Four retries below zero still leave the first attempt, and a time-out of -30 does not end it
  // early. The bytes pass with a crc of 0, which therefore means unchecked.
  EXPECT_EQ(odd.Bytes(), kPlain);
}
