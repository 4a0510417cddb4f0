#pragma once
// Checks a version-3 board for the faults that make a variant map misbehave
// quietly: links that go one way only or to nothing, coast rows that cannot
// be used, doubled rows, map points off the picture, centres of the countries
// file that the map lacks, unit types that can stand nowhere.

#include <string>
#include <vector>

namespace brelox {

// One finding, printed as "FILE:LINE: text"; LINE counts from 1.
struct MapFinding {
    std::string file;
    int line = 0;
    std::string text;

    std::string printed() const { return file + ":" + std::to_string(line) + ": " + text; }
};

struct MapCheckFiles {
    std::string map;        // the map file (version-3 layout)
    std::string unitTypes;  // may be empty: not checked
    std::string countries;  // may be empty: not checked
};

// Reads the files and appends every finding, in file order per check. Returns
// false with the system's reason in `error` (and the file in `errorFile`)
// when a file cannot be read.
bool checkMapFiles(const MapCheckFiles& files, std::vector<MapFinding>& findings,
                   std::string& errorFile, std::string& error);

}  // namespace brelox
