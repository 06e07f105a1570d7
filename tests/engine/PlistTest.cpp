/*
 * Writes small plists to a temporary folder and checks what the getters read from them, what they
 * fall back on, and that a bad file yields no keys.
 */
#include "engine/Plist.h"

#include <gmock/gmock.h>

#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Plist, ReadsValuesAndFallsBackOnOthers) {
  const TempDir folder;
  const Plist plist = loadPlist(folder.write("a.plist", R"(<plist><dict>
      <key>speed</key> <!-- a remark --> <real>-2.5</real>
      <key>name</key><string>3 &amp; 语言 </string>
      <key>list</key><array><string>a</string><string/><string> </string></array>
      <key>huge</key><real>inf</real>
      <key>speed</key><integer>9</integer>
    </dict></plist>)"));

  // A repeated key is listed twice, in file order, but a lookup finds the first: -2.5 and not 9.
  EXPECT_THAT(plist.keys(), ElementsAre("speed", "name", "list", "huge", "speed"));
  EXPECT_EQ(plist.number("speed"), -2.5);
  EXPECT_EQ(plist.text("name"), "3 & 语言 ");
  EXPECT_EQ(plist.texts("list").size(), 3u);
  EXPECT_EQ(plist.texts("list")[2], " ");
  // A text, a list, an infinite number and a missing key all give the caller's fallback.
  for (const char* key : {"name", "list", "huge", "absent"}) EXPECT_EQ(plist.number(key, 7), 7);
  EXPECT_TRUE(plist.texts("name").empty());
}

TEST(Plist, ABadFileIsReportedOnceAndHasNoKeys) {
  const TempDir folder;
  for (const std::string& path : {
           (folder.path() / "absent.plist").string(),
           folder.write("empty.plist", ""),
           folder.write("cut.plist", "<plist><dict><key>a</key><real>1</real><key>b"),
           folder.write("array.plist", "<plist><array/></plist>"),
           folder.write("bare.plist",
                        "<plist><dict><key>a</key><key>b</key><real/></dict></plist>"),
       }) {
    const LogCapture log;
    EXPECT_THAT(loadPlist(path).keys(), IsEmpty()) << path;
    // Taking the list also empties it, or the second path would find the first still there.
    EXPECT_THAT(takeBadResources(), ElementsAre(path));
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

}  // namespace
}  // namespace wardrun
