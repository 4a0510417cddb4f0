#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "data/text_file.h"
#include "support/temp_dir.h"
#include "ui/frm_main.h"
#include "ui/main_commands.h"
#include "ui_support.h"

using brelox::testing::TempDir;
using brelox::testing::whenModal;
using brelox::ui::FrmMain;
namespace opt = brelox::opt;

namespace {

// A five-province board: France attacks Burgundy with support, and the
// German army there must retreat; one order names no unit.
//
//   pic --- par --- gas
//     \     |     / |
//       -- bur -----mar
void writeGame(const TempDir& dir) {
    auto land = [](const std::string& abbrev, const std::string& name, bool centre,
                   const std::string& links) {
        return abbrev + "      " + brelox::padRight(name, 26) + (centre ? "LS" : "L ") +
               "  5050      " + links;
    };
    dir.writeLines("TEST.GMF",
                   {"Game Version: 3", "Full game name: Test Game", "Boardman number: X1",
                    "Zine name: Z", "GM name: G", "Starting date: today", "Season number: 1"});
    dir.writeLines(
        "TEST.MAP",
        {"Version 3 map format", land("par", "Paris", true, "bur  gas  pic  "),
         land("bur", "Burgundy", false, "par  mar  gas  pic  "),
         land("mar", "Marseilles", true, "bur  gas  "),
         land("gas", "Gascony", false, "par  bur  mar  "),
         land("pic", "Picardy", false, "par  bur  "), land("mun", "Munich", true, "bur  ")});
    dir.writeLines("TEST.TYP", {"Version 3 unit type format",
                                "A         Army                LC         1 1 Y Y",
                                "F         Fleet                CS        1 1 Y Y"});
    dir.writeLines("TESTS01.COU", {"Version 3 country format 2",
                                   "F    France                   1    French         parmar",
                                   "G    Germany                  0    German         mun", "",
                                   "F    Player One                                   parmar",
                                   "G    Player Two                                   mun", ""});
    dir.writeLines("TESTS01.UNI", {"Version 3 unit format", "F    A         par  ",
                                   "F    A         mar  ", "G    A         bur  "});
    dir.writeLines("TESTS01.ORD",
                   {"A(par) - bur", "A(xyz) - bur", "A(mar) S A(par) - bur", "A(bur) H"});
}

}  // namespace

class AdjudicationTest : public QObject {
    Q_OBJECT
private slots:
    void stopEndsTheRunWithNothingWritten() {
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 8 \r\n");
        TempDir games;
        writeGame(games);
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        QVERIFY(brelox::ui::openGameAt(w, games.file("TEST.GMF")));
        QVERIFY(w.gs().gameOpen);
        whenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        w.action("mnuGAdjud")->trigger();
        QCOMPARE(w.statusText(), QString("Order processing terminated"));
        QVERIFY(!games.exists("TESTS01.OUT"));
        QVERIFY(!games.exists("TESTA01.UNI"));
        QCOMPARE(w.findChild<QLabel*>("lblSeasonVal")->text(), QString("Spring 1901"));
        QCOMPARE(w.frontEnd().busyDepth(), 0);
    }
};

QTEST_MAIN(AdjudicationTest)
#include "adjudication_test.moc"
