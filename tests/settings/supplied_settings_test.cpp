// The settings file shipped in data/: it reads without error, holds a word for
// every report key and a usable option mask and window placements, and is
// exactly what the settings writer produces from what it holds.

#include <gtest/gtest.h>

#include <string>

#include "data/game_state.h"
#include "settings/settings.h"
#include "support/recording_front_end.h"
#include "support/temp_dir.h"

namespace brelox {
namespace {

using testing::RecordingFrontEnd;
using testing::TempDir;

TEST(SuppliedSettingsTest, ReadsAndWritesBackByteForByte) {
    const std::string shipped =
        testing::readBytes(std::string(BRELOX_SOURCE_DIR) + "/data/BRELOX.INI");
    TempDir dir;
    dir.write("BRELOX.INI", shipped);
    RecordingFrontEnd ui;
    GameState gs{ui};
    gs.setProgramDir(dir.path());

    ASSERT_TRUE(readSettings(gs));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(gs.option(opt::Condensed));
    EXPECT_FALSE(gs.option(opt::Judge));
    EXPECT_TRUE(gs.option(opt::ShowProcessing));
    EXPECT_TRUE(gs.option(opt::ShowOutput));
    EXPECT_TRUE(gs.option(opt::CountryColours));
    EXPECT_FALSE(gs.option(opt::Unused40));

    for (const TranslationKey& key : kTranslationKeys) {
        const std::string& word = gs.Translation.*key.word;
        ASSERT_FALSE(word.empty()) << key.key;
        EXPECT_NE(word.back(), ' ') << key.key << " would print a stray space";
    }
    // A 1280 x 800 screen is 19200 x 12000 twips.
    for (const WindowPlacement* w : {&gs.mainWindowPlacement, &gs.editWindowPlacement}) {
        EXPECT_GE(w->left, 0);
        EXPECT_GE(w->top, 0);
        EXPECT_GT(w->width, 0);
        EXPECT_GT(w->height, 0);
        EXPECT_LE(w->left + w->width, 19200);
        EXPECT_LE(w->top + w->height, 12000);
        EXPECT_EQ(w->state, 0);
    }
    EXPECT_FALSE(gs.editFontName.empty());
    EXPECT_GT(gs.editFontSize, 0);

    ASSERT_TRUE(writeSettings(gs));
    EXPECT_EQ(dir.read("BRELOX.INI"), shipped);
}

}  // namespace
}  // namespace brelox
