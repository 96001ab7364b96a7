/*
 * Writes real ZIP bundles and a catalog into a temporary folder and loads entries from them
 * through Assets, then tests Bundle by itself on bytes in memory and on a source read in ranges. A
 * load looks its name up in the catalog, fetches the bundle named there through the provider and
 * mounts it, after which Content can read its entries. CountingProvider sits in that path to show
 * how often a file is fetched and to keep a fetch open until a test finishes it. Assets and
 * Content are global state, so the fixture installs a provider before each test and resets Assets
 * after it.
 */
#include "engine/assets/assets.h"

#include <zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/assets/bundle.h"
#include "engine/core/content.h"
#include "support/harness.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The feature test has a condition of its own because a preprocessor without __has_feature could
// not parse it in the same line as the defined check.
#define BRASS_COUNTS_ALLOCATIONS 1
#endif
#endif

namespace {

/// The largest single allocation since the last reset, where the sanitizer can tell.
std::atomic<std::size_t> g_largestAllocation = 0;

// Starts a new measurement. The static makes the hooks go in only once, however often this is
// called. Without the address sanitizer nothing is recorded and the value stays 0, so a limit
// checked against it means something only in sanitizer builds.
void WatchAllocations() {
#ifdef BRASS_COUNTS_ALLOCATIONS
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, std::size_t size) {
        if (size > g_largestAllocation) g_largestAllocation = size;
      },
      [](const volatile void*) {});
  (void)installed;
#endif
  g_largestAllocation = 0;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary stream closes at the end of this statement, so the file is complete on return.
  // Binary mode keeps the bytes as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Writes a ZIP archive with the given entries, replacing a file already at that path. An ASSERT
// here leaves only this function, not the test that called it.
void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The last argument, 0, leaves the bytes with the caller. libzip reads them as late as
    // zip_close, so entries must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

/// Hands out the folder's files, counting the fetches, and holds back the ones named in `held` until released.
class CountingProvider final : public BundleProvider {
 public:
  explicit CountingProvider(std::string folder) : m_folder(std::move(folder)) {}

  // Counts the request, then asks the folder. For a held file the finished result is copied into a
  // new state that is not yet done, and that state is kept in held, where the test sets done to
  // let it through. A second request for the same file replaces the state, so only the latest can
  // be released from there.
  Fetch Get(std::string_view file) override {
    ++fetches[std::string(file)];
    Fetch fetch = m_folder.Get(file);
    if (!held.contains(std::string(file))) return fetch;
    auto state = std::make_shared<Fetch::State>();
    state->bytes = fetch.Bytes();
    state->error = fetch.Failed() ? fetch.Error() : "";
    held[std::string(file)] = state;
    return Fetch(state);
  }

  std::map<std::string, int> fetches;
  std::map<std::string, std::shared_ptr<Fetch::State>> held;

 private:
  FolderBundleProvider m_folder;
};

class AssetsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    m_folder = std::filesystem::path(testing::TempDir()) / ("bundles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    WriteBundle(m_folder / "base.bundle", {{"config/speed", "{\"run\": 8}"}, {"template/coin", "{}"}});
    WriteFile(m_folder / "broken.bundle", "PK\3\4 this is no archive");
    // Three entries are wrong on purpose: "missing" has no file, "broken" only begins like an
    // archive, and "template/lost" is listed under base, which does not contain it.
    WriteFile(m_folder / "catalog.json",
              R"({"config/speed": "base", "template/coin": "base", "template/gone": "missing",
                  "template/odd": "broken", "template/lost": "base"})");
    auto provider = std::make_unique<CountingProvider>(m_folder.string());
    // Assets takes ownership below; this plain pointer is for looking at counts and holding
    // fetches, and is good only while that provider stays installed.
    m_provider = provider.get();
    Assets::SetProvider(std::move(provider));
  }

  void TearDown() override {
    Assets::Reset();
    std::filesystem::remove_all(m_folder);
  }

  // For loads whose fetch finishes at once. It uses EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  static AssetLoad LoadNow(std::string_view name) {
    AssetLoad load = Assets::Load(name);
    EXPECT_TRUE(load.IsDone()) << name;
    return load;
  }

  std::filesystem::path m_folder;
  CountingProvider* m_provider = nullptr;
};

TEST_F(AssetsTest, LoadMountsTheEntrysBundleOnceAndReleaseUnmountsIt) {
  const AssetLoad speed = LoadNow("config/speed");
  ASSERT_FALSE(speed.Failed()) << speed.Error();
  EXPECT_EQ(speed.BundleName(), "base");
  EXPECT_EQ(Content::ReadData("config/speed")["run"].Int(), 8);
  EXPECT_FALSE(LoadNow("template/coin").Failed());
  // Two entries of the same bundle were loaded, yet the bundle and the catalog were each fetched
  // only once.
  EXPECT_EQ(m_provider->fetches["base.bundle"], 1);
  EXPECT_EQ(m_provider->fetches["catalog.json"], 1);

  Assets::Release("base");
  EXPECT_FALSE(Assets::IsMounted("base"));
  EXPECT_FALSE(Content::Has("config/speed"));
  // Releasing took the entries out of Content as well, so this load has to fetch the bundle again,
  // which makes the count 2.
  EXPECT_FALSE(LoadNow("config/speed").Failed());
  EXPECT_EQ(m_provider->fetches["base.bundle"], 2);
}

TEST_F(AssetsTest, FailedLoadsCarryTheirReason) {
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"template/gone", "missing.bundle"},         // the catalog names a bundle that is not there
      {"template/odd", "not a readable archive"},  // a damaged bundle
      {"template/nowhere", "no bundle holds it"},  // not in the catalog
      {"template/lost", "bundle base lacks it"},   // the catalog and the bundle disagree
  };
  for (const auto& [name, reason] : cases) {
    const AssetLoad load = LoadNow(name);
    EXPECT_TRUE(load.Failed()) << name;
    EXPECT_THAT(load.Error(), testing::HasSubstr(reason)) << name;
  }
  EXPECT_FALSE(LoadNow("config/speed").Failed()) << "a failure spoils no other bundle";
}

TEST_F(AssetsTest, ALoadWaitsForItsFetch) {
  Assets::Reset();
  // Merely naming the key creates it with a null state, which is enough for Get to hold the file
  // back. The provider is still in use here, so Reset must leave it installed.
  m_provider->held["base.bundle"];
  const AssetLoad load = Assets::Load("template/coin");
  EXPECT_FALSE(load.IsDone());
  const AssetLoad again = Assets::Load("config/speed");
  // No frame runs between this and the checks, so IsDone itself has to notice the finished fetch.
  // The two loads asked for different entries but wait on one shared fetch.
  m_provider->held["base.bundle"]->done = true;
  EXPECT_TRUE(again.IsDone());
  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(load.Failed()) << load.Error();
  EXPECT_EQ(m_provider->fetches["base.bundle"], 1);
}

// The name is taken by value because the routine outlives the call that made it, and a reference
// could outlive its string. The marks vector must live until the routine has finished.
Routine ILoad(std::string name, std::vector<std::string>* marks) {
  const AssetLoad load = Assets::Load(name);
  co_await load;
  marks->push_back(load.Failed() ? load.Error() : *Content::Read(name));
}

TEST_F(AssetsTest, ARoutineAwaitsALoad) {
  Assets::Reset();
  m_provider->held["base.bundle"];
  Component& host = Object::Create("host").Add<Component>();
  std::vector<std::string> marks;
  host.Run(ILoad("template/coin", &marks));
  RunFrames(3);
  EXPECT_THAT(marks, testing::IsEmpty());
  m_provider->held["base.bundle"]->done = true;
  // A single frame is enough for the waiting routine to see the finished load and go on.
  RunFrames(1);
  EXPECT_THAT(marks, testing::ElementsAre("{}"));
}

TEST_F(AssetsTest, AMissingCatalogFailsLoadsUntilAProviderHasOne) {
  Assets::Reset();
  Assets::SetProvider(std::make_unique<FolderBundleProvider>((m_folder / "elsewhere").string()));
  const AssetLoad load = LoadNow("config/speed");
  EXPECT_THAT(load.Error(), testing::HasSubstr("no catalog"));
  // The earlier failure must not stick: a new provider means the catalog is looked for again.
  Assets::SetProvider(std::make_unique<FolderBundleProvider>(m_folder.string()));
  EXPECT_FALSE(LoadNow("config/speed").Failed());
}

// A provider put in after the catalog was read reads it itself before it fetches a bundle, as one that learns each
// bundle's request options from the catalog must.
TEST_F(AssetsTest, ANewProviderReadsTheCatalogBeforeItsFirstBundle) {
  ASSERT_FALSE(LoadNow("config/speed").Failed());
  // Without this the bundle would stay mounted, and the second provider would not be asked for it.
  Assets::Release("base");
  auto provider = std::make_unique<CountingProvider>(m_folder.string());
  CountingProvider* second = provider.get();
  Assets::SetProvider(std::move(provider));
  EXPECT_FALSE(LoadNow("config/speed").Failed());
  EXPECT_EQ(second->fetches["catalog.json"], 1);
  EXPECT_EQ(second->fetches["base.bundle"], 1);
}

TEST_F(AssetsTest, MountAllMountsEveryBundleAndNamesTheBadOnes) {
  // A bad bundle does not stop the rest: its name goes into the returned text and the good ones
  // are mounted all the same.
  const std::string problems = Assets::MountAll();
  EXPECT_THAT(problems, testing::HasSubstr("missing"));
  EXPECT_THAT(problems, testing::HasSubstr("broken"));
  EXPECT_TRUE(Assets::IsMounted("base"));
  EXPECT_TRUE(Content::Has("template/coin"));
}

TEST(BundleTest, ReadsEntriesByNameAndRefusesWhatIsNoArchive) {
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / ("one-" + std::to_string(::getpid()) + ".bundle");
  // The explicit length 5 keeps the zero byte inside the string, so a reader that stopped at it
  // would be caught.
  WriteBundle(path, {{"sound/click", std::string("Og\0gS", 5)}, {"atlas/ui-0", "{}"}});
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);

  std::string error;
  const auto bundle = Bundle::Open("one", bytes, &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"atlas/ui-0", "sound/click"}));
  EXPECT_EQ(bundle->Read("sound/click"), std::string("Og\0gS", 5));
  EXPECT_FALSE(bundle->Has("sound/clack"));
  EXPECT_EQ(bundle->Read("sound/clack"), std::nullopt);

  // A ZIP archive keeps its directory at the end, so the first half alone cannot be opened.
  EXPECT_EQ(Bundle::Open("cut", bytes.substr(0, bytes.size() / 2), &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Bundle::Open("empty", "", &error), nullptr);
}

/// An archive's bytes handed out a range at a time, as a file on disk would be, counting what was read.
class RangeSource final : public ByteSource {
 public:
  explicit RangeSource(std::string bytes) : m_bytes(std::move(bytes)) {}
  std::uint64_t Size() const override { return m_bytes.size(); }
  // Gives the whole range or fails, never a part of it. The method is const, which is why the
  // counter it adds to is mutable.
  bool ReadAt(std::uint64_t offset, char* into, std::size_t length) const override {
    if (broken || offset + length > m_bytes.size()) return false;
    std::copy_n(m_bytes.data() + offset, length, into);
    read += length;
    return true;
  }

  mutable std::size_t read = 0;
  bool broken = false;

 private:
  std::string m_bytes;
};

// A bundle on this machine's disk is not held: its entries are read where they lie, each when it is wanted.
TEST(BundleTest, ABundleReadWhereItLiesGivesTheSameEntriesWhenTheyAreWanted) {
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / ("lies-" + std::to_string(::getpid()) + ".bundle");
  // The fixed seed gives the same bytes on each run. As they do not compress, the page makes up
  // nearly the whole archive, and the read counts below can tell whether it was touched.
  std::mt19937 noise(7);  // a decoded page's worth of bytes that do not compress
  std::string page(300'000, '\0');
  for (char& byte : page) byte = static_cast<char>(noise());
  WriteBundle(path, {{"atlas/ui-0.png", page}, {"atlas/ui-0", "{}"}, {"sound/click", std::string("Og\0gS", 5)}});
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);

  std::string error;
  const auto source = std::make_shared<RangeSource>(bytes);
  const auto bundle = Bundle::Open("lies", source, &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"atlas/ui-0", "atlas/ui-0.png", "sound/click"}));
  EXPECT_LT(source->read, bytes.size() / 2) << "opening reads the directory, not the entries";
  // Counting starts over, so the check further down sees only what the entries needed and not what
  // opening read.
  source->read = 0;
  EXPECT_EQ(bundle->Read("sound/click"), std::string("Og\0gS", 5));
  EXPECT_EQ(bundle->Read("atlas/ui-0.png"), page);
  EXPECT_EQ(bundle->Read("sound/click"), std::string("Og\0gS", 5)) << "read again after a larger entry";
  EXPECT_GT(source->read, page.size() / 4) << "the entries came from the source";

  source->broken = true;
  // This entry has not been read before, so it must come from the source, and the failing source
  // gives nothing rather than partial data.
  EXPECT_EQ(bundle->Read("atlas/ui-0"), std::nullopt);
  EXPECT_EQ(Bundle::Open("cut", std::make_shared<RangeSource>(bytes.substr(0, bytes.size() / 2)), &error), nullptr);
  EXPECT_EQ(Bundle::Open("empty", std::make_shared<RangeSource>(""), &error), nullptr);
}

// An archive whose headers claim an entry of nearly 4 GB around a few bytes of data: the claim is refused without the
// memory being taken, and an entry whose data is shorter than its claim reads as nothing.
TEST(BundleTest, AnEntryIsNotTakenAtItsWordAboutItsSize) {
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / ("lying-" + std::to_string(::getpid()) + ".bundle");
  WriteBundle(path, {{"config/level", std::string(4000, 'a')}, {"config/small", "{}"}});
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);

  // The uncompressed size sits 22 bytes into a local header and 24 into a central one, as four bytes, low first.
  const auto claim = [&bytes](std::string_view header, std::size_t offset, std::string_view entry, std::uint32_t size) {
    for (std::size_t at = bytes.find(header); at != std::string::npos; at = bytes.find(header, at + 1)) {
      if (bytes.find(entry, at) > at + offset + 30) continue;  // the name follows the fixed part of the header
      for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    }
  };
  const std::string local("PK\x03\x04", 4);
  const std::string central("PK\x01\x02", 4);
  // Both headers get the same claim, so they still agree with each other. The value stays below
  // 0xffffffff, which in ZIP means that the real size is stored elsewhere.
  claim(local, 22, "config/level", 0xfffffff0);
  claim(central, 24, "config/level", 0xfffffff0);
  claim(local, 22, "config/small", 200);
  claim(central, 24, "config/small", 200);

  std::string error;
  const auto bundle = Bundle::Open("lying", bytes, &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_TRUE(bundle->Has("config/level"));
  // Measuring starts after Open, so only the memory taken by the two reads counts.
  WatchAllocations();
  EXPECT_EQ(bundle->Read("config/level"), std::nullopt);
  // The entry holds 2 bytes and claims 200; the result is nothing, not the 2 bytes that are there.
  EXPECT_EQ(bundle->Read("config/small"), std::nullopt);
  EXPECT_LT(g_largestAllocation, std::size_t{1} << 20) << "bytes at once";
}

TEST(FolderBundleProviderTest, ReadsOnlyPlainFileNames) {
  FolderBundleProvider provider(testing::TempDir());
  // Each name breaks the rule in its own way: a step up out of the folder, no name, a leading dot,
  // and a subfolder.
  for (const char* name : {"../etc/passwd", "", ".hidden", "a/b.bundle"}) {
    EXPECT_TRUE(provider.Get(name).Failed()) << name;
  }
  EXPECT_THAT(FolderBundleProvider::DefaultFolder(), testing::EndsWith("bundles"));
}

}  // namespace
