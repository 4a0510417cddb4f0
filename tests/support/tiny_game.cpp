#include "support/tiny_game.h"

#include "data/text_file.h"

namespace brelox::testing {

void writeTinyGame(const TempDir& dir, const std::string& sub, bool lowerCase) {
    auto name = [&](std::string file) {
        if (lowerCase) file = toLower(file);
        return sub.empty() ? file : sub + "/" + file;
    };
    dir.writeLines(name("TINY.GMF"), {"Game Version: 3", "Full game name: Tiny",
                                      "Boardman number: X1", "Zine name: Test", "GM name: Tester",
                                      "Starting date: today", "Season number: 1"});
    dir.writeLines(
        name("TINY.MAP"),
        {"Version 3 map format", "par      Paris                     LS  3030      bur  mar  ",
         "bur      Burgundy                  L   4040      par  mar  ",
         "mar      Marseilles                LS  5050      par  bur  "});
    dir.writeLines(name("TINY.TYP"), {"Version 3 unit type format",
                                      "A         Army                LC         1 1 Y Y",
                                      "F         Fleet                CS        1 1 Y Y"});
    dir.writeLines(
        name("TINYS01.COU"),
        {"Version 3 country format 2", "F    France                   1    French         parmar",
         "", "F    Player One                                   parmar", ""});
    dir.writeLines(name("TINYS01.UNI"), {"Version 3 unit format", "F    A         par  "});
    dir.writeLines(name("TINYS01.ORD"), {"A(par) - bur"});
}

void writeTinyRetreat(const TempDir& dir) {
    dir.writeLines("TINY.MAP", {"Version 3 map format",
                                "par      Paris                     LS  3030      bur  mar  gas  ",
                                "bur      Burgundy                  L   4040      par  mar  ",
                                "mar      Marseilles                LS  5050      par  bur  gas  ",
                                "gas      Gascony                   L   6060      par  mar  "});
    dir.writeLines("TINYS01.COU", {"Version 3 country format 2",
                                   padRight("F", 5) + padRight("France", 25) + padRight("1", 5) +
                                       padRight("French", 15) + "parmar",
                                   padRight("G", 5) + padRight("Germany", 25) + padRight("0", 5) +
                                       padRight("German", 15) + "bur",
                                   "", padRight("F", 5) + padRight("Player One", 45) + "parmar",
                                   padRight("G", 5) + padRight("Player Two", 45) + "bur", ""});
    dir.writeLines("TINYS01.UNI", {"Version 3 unit format", "F    A         par  ",
                                   "G    A         bur  ", "G    A         mar  "});
    dir.writeLines("TINYS01.ORD", {"A(par) H", "A(bur) - par", "A(mar) S A(bur) - par"});
}

void writeTinyBuild(const TempDir& dir) {
    std::string gmf = dir.read("TINY.GMF");
    gmf.replace(gmf.find("Season number: 1"), 16, "Season number: 2");
    dir.write("TINY.GMF", gmf);
    dir.write("TINYA01.COU", dir.read("TINYS01.COU"));
    dir.writeLines("TINYA01.UNI", {"Version 3 unit format", "F    A         par  "});
    dir.writeLines("TINYA01.ORD", {"A(par) H"});
}

}  // namespace brelox::testing
