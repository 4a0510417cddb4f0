#pragma once
// The map file (the board: one Location row per line) and the unit type file
// (one UnitType row per line; version-2 games use two built-in types instead).
//
// Map line, version 2 (columns from 1):
//   1-3 abbrev, 4-29 full name, 30 terrain, 31 centre mark, 32-33 split coast
//   letters (kept as read), 34.. adjacency entries of 5 columns.
// Map line, version 3:
//   1-3 abbrev, 5 coast flag, 6-7 coast name, 10-35 full name, 36 terrain,
//   37 centre mark, 38 build mark, 40-41 mapX, 42-43 mapY, 50.. adjacency
//   entries of 5 columns.
// Adjacency entries are taken while the line reaches an entry's first column,
// at most kMaxAdjacent of them; each is right-trimmed, so blank ones stay empty.
// A "Bitmap: NAME" line names the map's picture in the program's folder.
//
// Unit type line: 1-10 abbrev, 11-30 name, 31-33 terrains "L", "C", "S",
// 42 strength, 44 move range, 46 can support ("Y"), 48 can be supported ("Y").

#include <string>

#include "data/tables.h"

namespace brelox {

struct GameState;

inline constexpr const char* kMapVersionLine = "Version 3 map format";
inline constexpr const char* kUnitTypeVersionLine = "Version 3 unit type format";
inline constexpr const char* kBuiltInArmyLine = "A         Army                LC         1 1 Y Y";
inline constexpr const char* kBuiltInFleetLine = "F         Fleet                CS        1 1 Y Y";

// Splits one map line into `row` by the layout of its generation, filling the
// fields in column order. Fails with "Type mismatch" or "Overflow" when a
// version-3 map position does not convert; fields before it are then filled.
bool splitLocationLine(const std::string& line, bool version3, Location& row, std::string& error);

// Splits one unit type line, in column order; fails like splitLocationLine
// when the strength or the move range does not convert.
bool splitUnitTypeLine(const std::string& line, UnitType& row, std::string& error);

// Reads mapPath into the Location table, handling the version line and the
// "Bitmap:" lines (which set mapBitmapPath). Reports a failure in a message box
// titled mapTitle and returns false.
bool readMapFile(GameState& gs);

// Fills the UnitType table: the two built-in types below version 3, else the
// rows of unitTypesPath. Reports a failure in a message box titled
// unitTypesTitle and returns false.
bool readUnitTypes(GameState& gs);

}  // namespace brelox
