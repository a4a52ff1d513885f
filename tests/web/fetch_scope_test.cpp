// What the user sees of a fetch, and the way out of it.
#include "web/fetch_scope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "web/cls_http.h"
#include "web/download_file.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

constexpr const char* kUrl = "http://maps.example/Oasis.bms";

// Keeps the lines that a window would show.
class Lines final : public FetchDisplay {
 public:
  void ShowFetch(const FetchState& state) override { lines.push_back(DescribeFetch(state)); }
  void EndFetch() override { lines.push_back("end"); }
  std::vector<std::string> lines;
};

class FetchScopeTest : public HeadlessTest {
 protected:
  FetchScopeTest() {
    desktop.internet().Answer(kUrl, {200, {{"Content-Length", "4096"}}, Bytes(4096, 'x')});
    desktop.internet().piece_bytes = 1024;
  }
  bool Fetch() { return DownloadFile(kUrl, Path("temp\\a.bms")); }

  Lines lines_;
};

TEST_F(FetchScopeTest, AFetchShowsAtOnceThatItWaitsAndThenHowMuchHasArrived) {
  {
    const FetchScope scope(&lines_);
    EXPECT_TRUE(Fetch());
  }
  const std::string start = "Fetching Oasis.bms from maps.example: ";
  EXPECT_THAT(
      lines_.lines,
      ElementsAre(start + "waiting for the server. Esc cancels.", start + "waiting for the server. Esc cancels.",
                  start + "0 KB of 4 KB (0 %). Esc cancels.", start + "1 KB of 4 KB (25 %). Esc cancels.",
                  start + "2 KB of 4 KB (50 %). Esc cancels.", start + "3 KB of 4 KB (75 %). Esc cancels.",
                  start + "4 KB of 4 KB (100 %). Esc cancels.", "end"));
}

TEST_F(FetchScopeTest, AServerThatTellsNoLengthShowsTheAmountAlone) {
  EXPECT_EQ(DescribeFetch({"http://maps.example/get.php?id=1", 1500, std::nullopt}),
            "Fetching get.php from maps.example: 2 KB. Esc cancels.");
  EXPECT_EQ(PercentOf({kUrl, 1500, std::nullopt}), std::nullopt);
  EXPECT_EQ(PercentOf({kUrl, 0, 0}), std::nullopt);
  EXPECT_EQ(PercentOf({kUrl, 50, 200}), 25);
}

TEST_F(FetchScopeTest, AnAddressIsNamedByItsPageAndItsServerWithoutAPassword) {
  EXPECT_EQ(DescribeFetch({"https://me:secret@maps.example:8080/a/b.zip", 0, std::nullopt}),
            "Fetching b.zip from maps.example:8080: waiting for the server. Esc cancels.");
  EXPECT_EQ(DescribeFetch({"http://maps.example", 0, std::nullopt}),
            "Fetching http://maps.example: waiting for the server. Esc cancels.");
}

TEST_F(FetchScopeTest, OfALongNameBothEndsAreShownSoThatTheAmountIsSeen) {
  EXPECT_EQ(DescribeFetch({"http://maps.example/A very long name of a map that goes on and on until it ends.bms", 0,
                           std::nullopt}),
            "Fetching A very long name of ...on until it ends.bms from maps.example: waiting for the server. Esc "
            "cancels.");
  std::string accents = "a";
  for (int letter = 0; letter < 30; ++letter) accents += "\u00E9";
  EXPECT_EQ(DescribeFetch({"http://x/" + accents, 0, std::nullopt}),
            "Fetching a\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9..."
            "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9 from x: waiting for the server. Esc "
            "cancels.");
}

TEST_F(FetchScopeTest, EscEndsTheFetchLeavesTheFileAndEveryLaterRequestOfTheCommandFails) {
  WriteFile(Path("temp\\a.bms"), "an older map");
  desktop.internet().leave_after_bytes = 2048;
  const FetchScope scope(&lines_);
  EXPECT_FALSE(Fetch());
  EXPECT_TRUE(scope.IsCancelled());
  EXPECT_EQ(ReadFile(Path("temp\\a.bms")), "an older map");
  EXPECT_EQ(native_files.List(Path("temp")).size(), 1U);
  desktop.internet().leave_after_bytes.reset();
  EXPECT_FALSE(Fetch());
  EXPECT_EQ(MakeRef<ClsHTTP>()->DownloadURl(kUrl, "GET"), "");
  EXPECT_EQ(desktop.internet().requests.size(), 1U);
}

TEST_F(FetchScopeTest, TheNextCommandFetchesAgain) {
  desktop.internet().leave_after_bytes = 0;
  {
    const FetchScope scope(&lines_);
    EXPECT_FALSE(Fetch());
  }
  desktop.internet().leave_after_bytes.reset();
  const FetchScope scope(&lines_);
  EXPECT_TRUE(Fetch());
  EXPECT_FALSE(scope.IsCancelled());
}

TEST_F(FetchScopeTest, AScopeInsideShowsInTheOneAroundItAndItsCancelIsThatOnesToo) {
  const FetchScope outer(&lines_);
  {
    const FetchScope inner;
    desktop.internet().leave_after_bytes = 0;
    EXPECT_FALSE(Fetch());
    EXPECT_TRUE(inner.IsCancelled());
  }
  EXPECT_TRUE(outer.IsCancelled());
  ASSERT_FALSE(lines_.lines.empty());
  EXPECT_EQ(lines_.lines.back(), "end");
}

TEST_F(FetchScopeTest, ACommandThatFetchesNothingTouchesNoDisplay) {
  { const FetchScope scope(&lines_); }
  EXPECT_TRUE(lines_.lines.empty());
}

TEST_F(FetchScopeTest, WithoutAScopeNothingIsShownAndEscStillEndsTheFetch) {
  desktop.internet().leave_after_bytes = 1024;
  EXPECT_FALSE(Fetch());
  desktop.internet().leave_after_bytes.reset();
  EXPECT_TRUE(Fetch());
}

}  // namespace
}  // namespace kestrun
