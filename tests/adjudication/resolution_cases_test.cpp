// Whole positions as data: every cases/*.txt file is one season on the test
// board (cases/board.map), run through loading, parsing, cross-checks and the
// resolution loop, then compared with what the file expects.
//
// Case file layout. "#" starts a comment line. A section header is a line
// ending in ":" at column 1; its entries are the following lines indented by
// two spaces ("\t" in an entry stands for a tab):
//   units:      "<country> <type> <province> [coast letters]"
//   orders:     order lines exactly as an orders file holds them
//   expect:     "<from> - <to> <result code> <status>" per move; the code is
//               the one of the move's last debug trace line in the last
//               resolution cycle, "." when the move was not evaluated there
//   log:        lines that must appear in the processing log, in this order
//   absent:     lines that must not appear in it
// One-line keys:
//   dislodged:  provinces whose unit ends dislodged ("none" for no unit)
//   passes:     every "PASS n" with its count, as "n:count" in log order
//   outcome:    "resolved" (the default) or "unrecoverable"
//   trace:      "off" runs without debugTrace (codes and passes not checked)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "adjudication/resolution_loop.h"
#include "data/game_state.h"
#include "data/lookups.h"
#include "data/text_file.h"
#include "support/recording_front_end.h"
#include "support/temp_dir.h"

#if __has_include("data/season_loader.h") && __has_include("orders/parse_loop.h") && \
                                                           __has_include("orders/cross_checks.h")
#define BRELOX_CASES_REAL_PIPELINE 1
#include "data/season_loader.h"
#include "orders/cross_checks.h"
#include "orders/parse_loop.h"
#else
#define BRELOX_CASES_REAL_PIPELINE 0
#endif

namespace brelox {
namespace {

namespace fs = std::filesystem;

const std::string kCasesDir = BRELOX_SOURCE_DIR "/tests/adjudication/cases";

struct UnitLine {
    std::string country, type, province, coast;
};

struct MoveExpectation {
    std::string from, to, code;
    int status = 0;
};

struct Case {
    std::vector<UnitLine> units;
    std::vector<std::string> orders;
    std::vector<MoveExpectation> moves;
    std::vector<std::string> log;
    std::vector<std::string> absent;
    bool checkDislodged = false;
    std::set<std::string> dislodged;
    std::string passes;  // empty: not checked
    bool unrecoverable = false;
    bool trace = true;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 't') {
            out += '\t';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reads a case file; problems with the file itself are reported in `error`.
Case readCase(const std::string& path, std::string& error) {
    Case c;
    std::ifstream in(path, std::ios::binary);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("  ", 0) == 0) {
            const std::string entry = unescape(line.substr(2));
            const std::vector<std::string> w = words(entry);
            if (section == "units" && (w.size() == 3 || w.size() == 4)) {
                c.units.push_back({w[0], w[1], w[2], w.size() == 4 ? w[3] : ""});
            } else if (section == "orders") {
                c.orders.push_back(entry);
            } else if (section == "expect" && w.size() == 5 && w[1] == "-") {
                c.moves.push_back({w[0], w[2], w[3], std::stoi(w[4])});
            } else if (section == "log") {
                c.log.push_back(entry);
            } else if (section == "absent") {
                c.absent.push_back(entry);
            } else {
                error += "bad entry in " + section + ": " + line + "\n";
            }
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            error += "bad line: " + line + "\n";
            continue;
        }
        const std::string key = line.substr(0, colon);
        const std::string value = trim(line.substr(colon + 1));
        if (value.empty()) {
            section = key;
        } else if (key == "dislodged") {
            c.checkDislodged = true;
            for (const std::string& p : words(value))
                if (p != "none") c.dislodged.insert(p);
        } else if (key == "passes") {
            c.passes = value;
        } else if (key == "outcome") {
            c.unrecoverable = value == "unrecoverable";
        } else if (key == "trace") {
            c.trace = value != "off";
        } else {
            error += "unknown key: " + line + "\n";
        }
    }
    return c;
}

std::vector<Country> testCountries() {
    const char* table[][3] = {{"Austria", "A", "Austrian"}, {"England", "E", "English"},
                              {"France", "F", "French"},    {"Germany", "G", "German"},
                              {"Italy", "I", "Italian"},    {"Russia", "R", "Russian"},
                              {"Turkey", "T", "Turkish"}};
    std::vector<Country> countries;
    for (const auto& row : table) {
        Country c;
        c.name = row[0];
        c.abbrev = row[1];
        c.possessive = row[2];
        countries.push_back(c);
    }
    return countries;
}

#if BRELOX_CASES_REAL_PIPELINE

// Writes the case as a version-3 game and runs it up to the resolution.
bool prepareSeason(GameState& gs, const Case& c, const testing::TempDir& dir, std::string& error) {
    std::vector<std::string> units = {"Version 3 unit format"};
    for (const UnitLine& u : c.units)
        units.push_back(padRight(u.country, 5) + padRight(u.type, 10) + u.province + "  " +
                        u.coast);
    dir.writeLines("CASE.UNI", units);
    dir.writeLines("CASE.ORD", c.orders);
    dir.writeLines("CASE.TYP", {"Version 3 unit type format",
                                "A         Army                LC         1 1 Y Y",
                                "F         Fleet                CS        1 1 Y Y"});
    gs.gameInfo.gameVersion = 3;
    gs.gameFolder = dir.path();
    gs.mapPath = kCasesDir + "/board.map";
    gs.mapTitle = "CASE.MAP";
    gs.unitTypesPath = dir.file("CASE.TYP");
    gs.unitTypesTitle = "CASE.TYP";
    gs.unitsPath = dir.file("CASE.UNI");
    gs.unitsTitle = "CASE.UNI";
    gs.ordersPath = dir.file("CASE.ORD");
    gs.ordersTitle = "CASE.ORD";
    gs.countries = testCountries();
    if (!loadSeason(gs, true)) {
        error += "the season did not load\n";
        return false;
    }
    if (!parseOrders(gs)) {
        error += "the orders were not parsed\n";
        return false;
    }
    crossCheckOrders(gs);
    return true;
}

#else

// Until the loader, the parser and the cross-checks are in place: the board's
// province and coast rows with their links, the unit table, and order rows
// filled from the simple forms the cases use; convoy orders mark the move they
// convoy, and every unit without an order holds.
std::vector<Location> readBoard() {
    std::vector<Location> locations;
    std::vector<std::string> lines;
    std::string err;
    readLines(kCasesDir + "/board.map", lines, err);
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == ' ') break;
        if (line == "Version 3 map format") continue;
        Location l;
        l.abbrev = line.substr(0, 3);
        l.coastFlag = rtrim(columnField(line, 5, 1));
        l.coastName = rtrim(columnField(line, 6, 2));
        l.terrain = columnField(line, 36, 1);
        for (std::size_t col = 50; col <= line.size(); col += 5)
            l.adjacent.push_back(rtrim(columnField(line, static_cast<int>(col), 5)));
        locations.push_back(l);
    }
    return locations;
}

// "T(ppp)cc" at `pos`; advances `pos`.
bool readUnit(const std::string& t, std::size_t& pos, std::string& type, std::string& prov,
              std::string& coast) {
    const std::size_t open = t.find('(', pos);
    if (open == std::string::npos || open + 4 >= t.size() || t[open + 4] != ')') return false;
    type = t.substr(pos, open - pos);
    prov = t.substr(open + 1, 3);
    pos = open + 5;
    coast.clear();
    while (pos < t.size() && std::islower(static_cast<unsigned char>(t[pos]))) coast += t[pos++];
    return true;
}

bool prepareSeason(GameState& gs, const Case& c, const testing::TempDir&, std::string& error) {
    gs.gameInfo.gameVersion = 3;
    gs.locations = readBoard();
    gs.unitTypes.assign(2, UnitType{});
    gs.unitTypes[0].abbrev = "A";
    gs.unitTypes[1].abbrev = "F";
    for (const UnitLine& u : c.units) gs.units.push_back({u.country, u.type, u.province, u.coast});
    gs.countries = testCountries();
    for (const std::string& text : c.orders) {
        std::string t;
        for (char ch : text)
            if (ch != ' ') t += ch;
        Order o;
        o.text = t;
        std::size_t pos = 0;
        if (!readUnit(t, pos, o.unit1Type, o.unit1Prov, o.unit1Coast)) {
            error += "cannot read " + text + "\n";
            return false;
        }
        const int u = findUnitAt(gs, o.unit1Prov, true);
        if (u >= 0) o.unit1Country = gs.units[u].country;
        const std::string rest = t.substr(pos);
        if (rest[0] == '-') {
            o.kind = "-";
            o.destProv = rest.substr(1, 3);
            o.destCoast = rest.substr(4);
            if (!provincesAdjacent(gs, o.unit1Prov, o.destProv)) o.viaConvoy = true;
        } else if (toUpper(rest) == "H") {
            o.kind = "H";
        } else {
            o.kind = rest[0] == 'C' ? "C" : "S";
            pos = pos + 1;
            for (const Country& country : gs.countries) {
                if (t.compare(pos, country.possessive.size(), country.possessive) == 0) {
                    o.unit2Possessive = country.possessive;
                    pos += country.possessive.size();
                }
            }
            readUnit(t, pos, o.unit2Type, o.unit2Prov, o.unit2Coast);
            const int u2 = findUnitAt(gs, o.unit2Prov, true);
            if (u2 >= 0) o.unit2Country = gs.units[u2].country;
            if (pos == t.size()) {
                o.kind = "SH";
            } else {
                o.destProv = t.substr(pos + 1, 3);
                o.destCoast = t.substr(pos + 4);
            }
        }
        gs.orders.push_back(o);
    }
    for (const Order& convoy : std::vector<Order>(gs.orders)) {
        if (convoy.kind != "C") continue;
        for (Order& mv : gs.orders)
            if (mv.kind == "-" && mv.unit1Prov == convoy.unit2Prov &&
                mv.destProv == convoy.destProv)
                mv.viaConvoy = true;
    }
    for (const Unit& u : gs.units) {
        bool ordered = false;
        for (const Order& o : gs.orders) ordered = ordered || o.unit1Prov == u.province;
        if (ordered) continue;
        Order o;
        o.unit1Type = u.type;
        o.unit1Prov = u.province;
        o.unit1Coast = u.coast.empty() ? "" : u.coast + "c";
        o.unit1Country = u.country;
        o.kind = "H";
        o.unordered = true;
        gs.orders.push_back(o);
    }
    return true;
}

#endif

// The code of the move's last trace line after the last reset, "." if none.
std::string lastTraceCode(const std::vector<std::string>& log, const std::string& from,
                          const std::string& to) {
    std::string code = ".";
    const std::string prefix = from + " - " + to + ", = \t";
    for (const std::string& line : log) {
        if (line == "Resetting all support cuts and moves failed") code = ".";
        if (line.rfind(prefix, 0) != 0) continue;
        const std::size_t open = line.find('(', prefix.size());
        const std::size_t close = line.find("):", open);
        if (open != std::string::npos && close != std::string::npos)
            code = trim(line.substr(open + 1, close - open - 1));
    }
    return code;
}

// "n:count" for every pass logged, in log order.
std::string passSequence(const std::vector<std::string>& log) {
    std::string out, pass;
    const std::string tail = " indeterminates";
    for (const std::string& line : log) {
        if (line.rfind("PASS ", 0) == 0) pass = line.substr(5);
        if (line.size() > tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
            if (!out.empty()) out += ' ';
            out += pass + ":" + line.substr(0, line.size() - tail.size());
        }
    }
    return out;
}

class ResolutionCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ResolutionCase, ResolvesAsExpected) {
    std::string problems;
    const Case c = readCase(kCasesDir + "/" + GetParam(), problems);
    ASSERT_TRUE(problems.empty()) << problems;

    testing::RecordingFrontEnd fe;
    GameState gs(fe);
    gs.debugTrace = c.trace;
    testing::TempDir dir;
    if (prepareSeason(gs, c, dir, problems)) {
        const bool resolved = resolveMoves(gs);
        if (resolved == c.unrecoverable)
            problems +=
                std::string("resolveMoves returned ") + (resolved ? "true" : "false") + "\n";
        if (c.unrecoverable && fe.status != "Unrecoverable loop in orders analysis")
            problems += "status line: " + fe.status + "\n";

        for (const MoveExpectation& m : c.moves) {
            const Order* row = nullptr;
            for (const Order& o : gs.orders)
                if (!o.misordered && o.kind == "-" && o.unit1Prov == m.from && o.destProv == m.to)
                    row = &o;
            const std::string name = m.from + " - " + m.to;
            if (row == nullptr) {
                problems += "no move " + name + "\n";
                continue;
            }
            if (row->moveStatus != m.status)
                problems += name + ": status " + std::to_string(row->moveStatus) + ", expected " +
                            std::to_string(m.status) + "\n";
            if (row->failed != (m.status == 0) && !c.unrecoverable)
                problems += name + ": failed flag does not follow the status\n";
            if (c.trace) {
                const std::string code = lastTraceCode(fe.log, m.from, m.to);
                if (code != m.code)
                    problems += name + ": code " + code + ", expected " + m.code + "\n";
            }
        }

        if (c.checkDislodged) {
            std::set<std::string> dislodged;
            for (const Order& o : gs.orders)
                if (!o.misordered && o.dislodged) dislodged.insert(o.unit1Prov);
            if (dislodged != c.dislodged) {
                problems += "dislodged:";
                for (const std::string& p : dislodged) problems += " " + p;
                problems += "\n";
            }
        }
        if (!c.passes.empty() && passSequence(fe.log) != c.passes)
            problems += "passes: " + passSequence(fe.log) + "\n";

        auto at = fe.log.begin();
        for (const std::string& line : c.log) {
            at = std::find(at, fe.log.end(), line);
            if (at == fe.log.end()) {
                problems += "log line missing or out of order: " + line + "\n";
                break;
            }
            ++at;
        }
        for (const std::string& line : c.absent)
            if (std::find(fe.log.begin(), fe.log.end(), line) != fe.log.end())
                problems += "log line present: " + line + "\n";
    }
    if (!problems.empty())
        ADD_FAILURE() << problems << "Status line: " << fe.status << "\nProcessing log:\n"
                      << fe.logText();
}

std::vector<std::string> caseFiles() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(kCasesDir))
        if (e.path().extension() == ".txt") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolutionCase, ::testing::ValuesIn(caseFiles()), caseName);

}  // namespace
}  // namespace brelox
