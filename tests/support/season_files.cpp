#include "support/season_files.h"

namespace brelox::testing {

void pointAtTestFiles(GameState& gs, const TempDir& dir, int gameVersion) {
    gs.gameInfo.gameVersion = gameVersion;
    gs.gameFolder = dir.path();
    gs.setProgramDir(dir.path());
    gs.mapPath = dir.file("TEST.MAP");
    gs.mapTitle = "TEST.MAP";
    gs.unitTypesPath = dir.file("TEST.TYP");
    gs.unitTypesTitle = "TEST.TYP";
    gs.unitsPath = dir.file("TEST.UNI");
    gs.unitsTitle = "TEST.UNI";
    gs.ordersPath = dir.file("TEST.ORD");
    gs.ordersTitle = "TEST.ORD";
    gs.nextUnitsPath = dir.file("NEXT.UNI");
    gs.nextUnitsTitle = "NEXT.UNI";
}

}  // namespace brelox::testing
