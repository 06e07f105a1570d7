/*
 * Checks which addresses openURL accepts and how it starts the browser. One test replaces the
 * launcher with a function that notes the addresses, while the others use the real one with a PATH
 * that holds just a temporary folder, so they find the script written there or nothing.
 */
#include "engine/UrlOpener.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/LogCapture.h"
#include "tests/support/Polling.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

// Only the test's own folder is searched for the browser.
class UrlOpenerTest : public testing::Test {
 protected:
  UrlOpenerTest() { setenv("PATH", folder_.path().c_str(), 1); }
  ~UrlOpenerTest() override {
    setenv("PATH", path_.c_str(), 1);
    setUrlLauncher({});
  }

  // This is initialised before the constructor's body changes PATH, so the destructor can put the
  // old value back.
  const std::string path_ = std::getenv("PATH");
  TempDir folder_;
  LogCapture log_;
};

TEST_F(UrlOpenerTest, TakesWebAddressesOnly) {
  std::vector<std::string> opened;
  setUrlLauncher([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url : {"", "file:///etc/passwd", "--help", "example.org", "https://",
                          "https:///path", "http://a b", "http://a\nb", "httpx://example.org"}) {
    EXPECT_FALSE(openURL(url)) << url;
  }
  EXPECT_TRUE(openURL("http://example.org"));
  EXPECT_TRUE(openURL("https://example.org/a?b=c"));
  EXPECT_THAT(opened, testing::ElementsAre("http://example.org", "https://example.org/a?b=c"));
}

TEST_F(UrlOpenerTest, BrowserGetsTheAddressUntouchedAndNoFilesAndIsReaped) {
  const int held = open("/dev/null", O_RDONLY);
  // A duplicate made this way stays open across exec. If the child inherits it, the script quits
  // without writing its file and the test fails.
  const int heldHigh = fcntl(held, F_DUPFD, 77);
  const std::string browser =
      folder_.write("xdg-open", fmt::format("#!/bin/sh\n[ -e /proc/self/fd/{} ] && exit\n"
                                            "printf '%s|%s' $# \"$1\" >\"$0.got\"\n",
                                            heldHigh));
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);

  // A shell would expand or split this text, so it must reach the script as one unchanged
  // argument.
  const std::string url = "https://example.org/?a=$(id)&b=`id`;'\"";
  EXPECT_TRUE(openURL(url));
  siginfo_t child{};
  EXPECT_TRUE(
      eventually([&] { return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0; }));
  EXPECT_EQ(readFile(browser + ".got"), "1|" + url);
  close(held);
  close(heldHigh);
}

TEST_F(UrlOpenerTest, SaysSoWhenThereIsNoBrowser) {
  EXPECT_FALSE(openURL("https://example.org"));
  EXPECT_THAT(log_.errors, testing::ElementsAre(testing::HasSubstr("xdg-open")));
}

}  // namespace
}  // namespace wardrun
