#include "game/country_details.h"

#include <gtest/gtest.h>

#include "data/countries_file.h"
#include "data/game_state.h"
#include "data/text_file.h"
#include "support/recording_front_end.h"
#include "support/temp_dir.h"

namespace brelox {
namespace {

using testing::readBytes;
using testing::RecordingFrontEnd;
using testing::TempDir;

class CountryDetailsTest : public ::testing::Test {
protected:
    RecordingFrontEnd fe;
    GameState gs{fe};
    TempDir dir;

    void SetUp() override {
        gs.countriesPath = dir.file("GAMES01.COU");
        gs.countriesTitle = "GAMES01.COU";
        Country england;
        england.abbrev = "E";
        england.name = "England";
        england.possessive = "English";
        england.colourIndex = 12;
        england.homeCentres = {"lon", "edi", "lvp"};
        england.ownedCentres = {"nwy", "Bel", "lon"};
        gs.countries = {england};
    }
};

TEST_F(CountryDetailsTest, AnarchyBoxHoldsAPOrNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "A"}, {"P", "P"}, {"p", "P"}, {"x", ""}, {"AP", ""}, {"", ""}, {" A", ""},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(anarchyMarker(typed), kept) << typed;
}

TEST_F(CountryDetailsTest, ListsShowSortedAndAddedCentresGoInPlace) {
    CountryEdit edit = countryEditFor(gs, 0);
    EXPECT_EQ(edit.homeCentres, (std::vector<std::string>{"edi", "lon", "lvp"}));
    EXPECT_EQ(edit.ownedCentres, (std::vector<std::string>{"Bel", "lon", "nwy"}));

    // As typed, no check against the map, duplicates kept, case ignored for
    // the order.
    for (const char* centre : {"Xyz", "lon", "abc", "Lon"}) {
        ASSERT_TRUE(addCentre(gs, edit.homeCentres, centre, "Home Supply Centres"));
    }
    EXPECT_EQ(edit.homeCentres,
              (std::vector<std::string>{"abc", "edi", "lon", "lon", "Lon", "lvp", "Xyz"}));

    edit.player = "New Player";
    edit.anarchy = "A";
    ASSERT_TRUE(saveCountry(gs, 0, edit));
    const std::string file = dir.read("GAMES01.COU");
    EXPECT_NE(file.find("English        abcedilonlonLonlvpXyz\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("E    New Player               A                   Bellonnwy\r\n"),
              std::string::npos)
        << file;
}

TEST_F(CountryDetailsTest, AVersionTwoGameKeepsItsAnarchyMarker) {
    gs.gameInfo.gameVersion = 2;
    gs.countries[0].anarchy = "";
    CountryEdit edit = countryEditFor(gs, 0);
    edit.anarchy = "A";
    ASSERT_TRUE(saveCountry(gs, 0, edit));
    EXPECT_EQ(gs.countries[0].anarchy, "");
    EXPECT_EQ(dir.read("GAMES01.COU").substr(0, 63),
              "Countries, Players, Country Possessives & Home Supply Centres\r\n");
}

TEST_F(CountryDetailsTest, AFullListRefusesTheNextCentre) {
    std::vector<std::string> list;
    for (int i = 0; i < kMaxCentres; ++i) {
        ASSERT_TRUE(addCentre(gs, list, "c" + std::to_string(i), "Supply Centres Owned"));
    }
    EXPECT_FALSE(addCentre(gs, list, "one", "Supply Centres Owned"));
    EXPECT_EQ(list.size(), static_cast<std::size_t>(kMaxCentres));
    EXPECT_EQ(fe.status, "Supply Centres Owned is full (30 centres)");
}

TEST_F(CountryDetailsTest, MapSupplyCentresComeFromProvinceRows) {
    gs.mapPath = std::string(BRELOX_SOURCE_DIR) + "/data/ZENRA.MA3";
    const std::vector<std::string> centres = mapSupplyCentres(gs);
    ASSERT_EQ(centres.size(), 34u);
    EXPECT_EQ(centres.front(), "ank");
    EXPECT_EQ(centres.back(), "war");
    EXPECT_EQ(std::count(centres.begin(), centres.end(), "bul"), 1);
    gs.mapPath = dir.file("none.MAP");
    EXPECT_TRUE(mapSupplyCentres(gs).empty());
    EXPECT_TRUE(fe.messages.empty());
}

}  // namespace
}  // namespace brelox
