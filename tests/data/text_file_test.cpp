#include "data/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace brelox {
namespace {

using testing::TempDir;

TEST(TextFileTest, LinesEndAtCrCrLfOrLf) {
    TempDir dir;
    dir.write("a.txt", "one\r\ntwo\rthree\nfour");
    dir.write("b.txt", "x\r\n\r\n");
    dir.write("empty.txt", "");
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(readLines(dir.file("a.txt"), lines, error));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));
    ASSERT_TRUE(readLines(dir.file("b.txt"), lines, error));
    EXPECT_EQ(lines, (std::vector<std::string>{"x", ""}));
    ASSERT_TRUE(readLines(dir.file("empty.txt"), lines, error));
    EXPECT_TRUE(lines.empty());
}

TEST(TextFileTest, BytesAboveAsciiAreKept) {
    TempDir dir;
    dir.write("w.txt", "Z\xfcrich \x80\r\n");
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(readLines(dir.file("w.txt"), lines, error));
    EXPECT_EQ(lines.at(0), "Z\xfcrich \x80");
}

TEST(TextFileTest, MissingFileGivesTheSystemText) {
    TempDir dir;
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(readLines(dir.file("nope.txt"), lines, error));
    EXPECT_EQ(error, "No such file or directory");
}

// Only regular files up to the size limit are read: a link to a device or a
// FIFO would otherwise exhaust the memory or block for ever.
TEST(TextFileTest, RefusesWhatIsNoRegularFileAndFilesTooLarge) {
    TempDir dir;
    ASSERT_EQ(::symlink("/dev/zero", dir.file("zero.ord").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.file("fifo.ord").c_str(), 0600), 0);
    dir.write("big.ord", std::string(kMaxFileBytes + 1, 'x'));
    dir.write("limit.ord", std::string(kMaxFileBytes, 'x'));
    ASSERT_EQ(::symlink(dir.file("limit.ord").c_str(), dir.file("link.ord").c_str()), 0);
    struct Case {
        const char* name;
        bool ok;
        const char* error;
    };
    for (const Case& c :
         {Case{"big.ord", false, kErrTooLarge}, Case{"ZERO.ORD", false, kErrNotRegular},
          Case{"fifo.ord", false, kErrNotRegular}, Case{"limit.ord", true, ""},
          Case{"link.ord", true, ""}}) {
        SCOPED_TRACE(c.name);
        std::string content, error;
        EXPECT_EQ(readFile(dir.file(c.name), content, error), c.ok);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(content.size(), c.ok ? kMaxFileBytes : 0u);
        std::vector<std::string> lines;
        EXPECT_EQ(readLines(dir.file(c.name), lines, error), c.ok);
    }
}

TEST(TextFileTest, NamesMatchWithoutRegardToCase) {
    TempDir dir;
    dir.write("abcdes01.cou", "lower");
    EXPECT_TRUE(fileExists(dir.file("ABCDES01.COU")));
    EXPECT_EQ(resolvePath(dir.file("ABCDES01.COU")), dir.file("abcdes01.cou"));
    // The exact spelling wins; otherwise the first in byte order.
    dir.write("Abcdes01.cou", "mixed");
    EXPECT_EQ(resolvePath(dir.file("ABCDES01.COU")), dir.file("Abcdes01.cou"));
    dir.write("ABCDES01.COU", "upper");
    EXPECT_EQ(resolvePath(dir.file("ABCDES01.COU")), dir.file("ABCDES01.COU"));
    EXPECT_FALSE(fileExists(dir.file("ABCDES02.COU")));
    EXPECT_EQ(resolvePath(dir.file("NEW.TXT")), dir.file("NEW.TXT"));
}

TEST(TextFileTest, SaveReplacesTheExistingSpellingAtomically) {
    TempDir dir;
    dir.write("game.gmf", "old\r\n");
    std::string error;
    ASSERT_TRUE(saveFileAtomic(dir.file("GAME.GMF"), "new\r\n", error)) << error;
    EXPECT_EQ(dir.read("game.gmf"), "new\r\n");
    EXPECT_FALSE(dir.exists("GAME.GMF"));
    ASSERT_TRUE(saveFileAtomic(dir.file("FRESH.GMF"), "x", error));
    EXPECT_EQ(dir.read("FRESH.GMF"), "x");
}

TEST(TextFileTest, FailedSaveLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    dir.write("GAME.GMF", "old\r\n");
    setWriteFailureHookForTesting([](const std::string&) { return std::string("Disk full"); });
    std::string error;
    EXPECT_FALSE(saveFileAtomic(dir.file("GAME.GMF"), "new\r\n", error));
    EXPECT_FALSE(appendToFile(dir.file("GAME.GMF"), "more", error));
    setWriteFailureHookForTesting(nullptr);
    EXPECT_EQ(error, "Disk full");
    EXPECT_EQ(dir.read("GAME.GMF"), "old\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(readLines(dir.file("GAME.GMF"), lines, error));
    EXPECT_EQ(lines.size(), 1u);
}

TEST(TextFileTest, SaveIntoMissingFolderFailsWithSystemText) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(saveFileAtomic(dir.file("no/such/X.TXT"), "x", error));
    EXPECT_EQ(error, "No such file or directory");
}

TEST(TextFileTest, AppendAddsToTheEnd) {
    TempDir dir;
    dir.write("out.txt", "a\r\n");
    std::string error;
    ASSERT_TRUE(appendToFile(dir.file("OUT.TXT"), "b\r\n", error));
    EXPECT_EQ(dir.read("out.txt"), "a\r\nb\r\n");
}

TEST(TextFileTest, NumberConversions) {
    struct Case {
        const char* text;
        std::string error;
        int value;
    };
    const Case cases[] = {
        {" 120 ", "", 120},
        {"-5", "", -5},
        {"+7", "", 7},
        {"32767", "", 32767},
        {"-32768", "", -32768},
        {"32768", kErrOverflow, 0},
        {"-32769", kErrOverflow, 0},
        {"99999999999", kErrOverflow, 0},
        {"", kErrTypeMismatch, 0},
        {"  ", kErrTypeMismatch, 0},
        {"12a", kErrTypeMismatch, 0},
        {"x", kErrTypeMismatch, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(parseInt16(c.text, value), c.error) << '"' << c.text << '"';
        if (c.error.empty()) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    long big = 0;
    EXPECT_EQ(parseInt32(" 1050624 ", big), "");
    EXPECT_EQ(big, 1050624);
}

TEST(TextFileTest, ColumnHelpers) {
    EXPECT_EQ(columnField("abcdef", 2, 3), "bcd");
    EXPECT_EQ(columnField("abc", 3, 5), "c");
    EXPECT_EQ(columnField("abc", 4, 5), "");
    EXPECT_EQ(columnRest("abcdef", 5), "ef");
    EXPECT_EQ(rtrim("ab  "), "ab");
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    EXPECT_EQ(padRight("abcde", 4), "abcde");
}

}  // namespace
}  // namespace brelox
