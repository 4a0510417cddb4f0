/*
 * Runs whole game flows through the main window: opening games from the recent list or a path,
 * editing the game and settings files in the edit window, checking orders, stepping seasons,
 * setting options and saving the window placement. writeGame builds a minimal version-3 game on
 * disk at Spring 1901. Each test starts from a settings file in a temporary program folder and
 * calls mainWindowLoad before anything else. It then checks labels, menu texts, the status line,
 * the in-memory state from gs() and the files the program rewrites.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>
#include <filesystem>

#include "data/text_file.h"
#include "support/temp_dir.h"
#include "ui/frm_edit.h"
#include "ui/frm_main.h"
#include "ui/main_commands.h"
#include "ui_support.h"

using brelox::testing::TempDir;
using brelox::ui::FrmMain;

namespace {

// Builds a countries file: a header line, then one record whose fields padRight pads to widths of
// 5, 25, 5 and 15 characters, then a blank line.
std::string countriesFile(const std::string& country) {
    return "Version 3 country format 2\r\n" + brelox::padRight("E", 5) +
           brelox::padRight(country, 25) + brelox::padRight("12", 5) +
           brelox::padRight("English", 15) + "lon\r\n\r\n";
}

// A version-3 game NAME in `dir` at Spring 1901 with the files of Spring and
// Autumn 1901 only.
void writeGame(const TempDir& dir, const std::string& name, const std::string& fullName) {
    // Season number 1 shows as Spring 1901. With only S01 and A01 files on disk, a step past
    // Autumn 1901 finds no files.
    dir.write(name + ".GMF",
              "Game Version: 3\r\nFull game name: " + fullName + "\r\nSeason number: 1\r\n");
    dir.write(name + ".MAP", "map\r\n");
    dir.write(name + ".TYP", "types\r\n");
    dir.write(name + "S01.COU", countriesFile("England"));
    dir.write(name + "S01.UNI", "units\r\n");
    dir.write(name + "A01.COU", countriesFile("England"));
    dir.write(name + "A01.UNI", "units\r\n");
}

// Looks the label up by object name, so a label with that name must exist in the window.
QString labelText(FrmMain& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

}  // namespace

class GameFlowTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheRecentListAndReordersIt() {
        TempDir program;
        TempDir games;
        writeGame(games, "ALPHA", "Alpha");
        writeGame(games, "BETA", "Beta");
        const std::string alpha = games.file("ALPHA.GMF");
        const std::string beta = games.file("BETA.GMF");
        // Five recent entries, of which only the second (ALPHA) and fifth (BETA) exist. The /x/
        // paths are only reached when ONE is opened, which shows the missing-game message.
        program.write("BRELOX.INI",
                      "[Lastopen]\r\nGame1=/x/ONE.GMF\r\nGame2=" + alpha +
                          "\r\nGame3=/x/THREE.GMF\r\nGame4=/x/FOUR.GMF\r\nGame5=" + beta + "\r\n");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        // Recent menu texts are "&N: " followed by the full path.
        QCOMPARE(w.action("mnuFList(5)")->text(), QString::fromStdString("&5: " + beta));

        // The fifth moves to the top and the others down.
        w.action("mnuFList(5)")->trigger();
        QVERIFY(w.gs().gameOpen);
        QCOMPARE(labelText(w, "lblGame"), QString("Beta (BETA)"));
        QCOMPARE(labelText(w, "lblSeasonVal"), QString("Spring 1901"));
        QCOMPARE(labelText(w, "lblVersion"), QString("v3"));
        // The orders menu item names the current season's file, S01 for Spring 1901, together with
        // its F7 key.
        QCOMPARE(w.action("mnuEOrders")->text(), QString("&Orders File\tBETAS01.ORD   F7"));
        const std::array<std::string, 5> afterBeta = {beta, "/x/ONE.GMF", alpha, "/x/THREE.GMF",
                                                      "/x/FOUR.GMF"};
        QVERIFY(w.gs().recentGames == afterBeta);
        QCOMPARE(w.action("mnuFList(1)")->text(), QString::fromStdString("&1: " + beta));
        // The reordered list is written to the settings file at once, not only when the program
        // closes.
        QVERIFY(program.read("BRELOX.INI").find("Game1=" + beta) != std::string::npos);

        // The third: the game open before is closed first.
        w.action("mnuFList(3)")->trigger();
        QCOMPARE(labelText(w, "lblGame"), QString("Alpha (ALPHA)"));
        // Entry 3 moved to the front and entries 1 and 2 moved down: alpha, beta, ONE, THREE,
        // FOUR.
        const std::array<std::string, 5> afterAlpha = {alpha, beta, "/x/ONE.GMF", "/x/THREE.GMF",
                                                       "/x/FOUR.GMF"};
        QVERIFY(w.gs().recentGames == afterAlpha);

        // The first again: the order stays; a missing game is reported.
        w.action("mnuFList(1)")->trigger();
        QVERIFY(w.gs().recentGames == afterAlpha);
        // Entry 3 is now /x/ONE.GMF, which does not exist. No game stays open afterwards, the edit
        // menu is hidden, and the message uses the bare name ONE without folder or extension.
        w.action("mnuFList(3)")->trigger();
        QVERIFY(!w.gs().gameOpen);
        QCOMPARE(w.statusText(), QString("Game ONE no longer exists"));
        QVERIFY(!w.menu("mnuE")->menuAction()->isVisible());
    }

    void accentedGameNamesShowAsTheyAreWritten() {
        // The game's name comes from its file name (UTF-8 here); its full
        // name from the game file (Windows-1252).
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n");
        TempDir games;
        writeGame(games, "\xC3\x89T\xC3\x89", "\xC9t\xE9");
        games.write("\xC3\x89T\xC3\x89S01.ORD", "A(par) H\r\n");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        w.resize(900, 500);
        // The file name is given as UTF-8 bytes and the full name inside the game file as
        // Windows-1252 bytes. Both must reach the label as the same accented text.
        QVERIFY(brelox::ui::openGameAt(w, games.file("\xC3\x89T\xC3\x89.GMF")));
        QCOMPARE(labelText(w, "lblGame"), QString::fromUtf8("\u00c9t\u00e9 (\u00c9T\u00c9)"));
        QCOMPARE(w.action("mnuEOrders")->text(),
                 QString::fromUtf8("&Orders File\t\u00c9T\u00c9S01.ORD   F7"));
        QCOMPARE(w.action("mnuEGame")->text(), QString::fromUtf8("&Game File\t\u00c9T\u00c9.GMF"));
        w.action("mnuEOrders")->trigger();
        QVERIFY(w.editWindow);
        QCOMPARE(w.editWindow->windowTitle(), QString::fromUtf8("Edit \u00c9T\u00c9S01.ORD"));
        // Closes the edit window before the game is closed.
        w.editWindow->leave();
        brelox::ui::closeGameCommand(w);
        std::string error;
        // Deleting the game file makes the first recent entry stale, so reopening it fails. The
        // failure message must still show the accented name. deleteFile reports through `error`,
        // which is not checked here.
        brelox::deleteFile(games.file("\xC3\x89T\xC3\x89.GMF"), error);
        brelox::ui::openRecentGame(w, 1);
        QVERIFY2(w.statusText().contains(QString::fromUtf8("\u00c9T\u00c9")),
                 qPrintable(w.statusText()));
    }

    void checkOrdersListsTheProblemsAndWritesNothing() {
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n");
        TempDir games;
        // Copies the demo game from the source tree into the temporary folder, so the test can
        // change its orders file without touching the original.
        for (const auto& f :
             std::filesystem::directory_iterator(BRELOX_SOURCE_DIR "/examples/DEMO")) {
            std::filesystem::copy(f.path(), games.file(f.path().filename().string()));
        }
        // Appends an order with a problem. The dialog below lists it as order 34, with the reason
        // after "!".
        const std::string orders = games.read("DEMOS02.ORD") + "A PAR-BUR\r\n";
        games.write("DEMOS02.ORD", orders);
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        QVERIFY(brelox::ui::openGameAt(w, games.file("DEMO.GMF")));
        QString shown, title;
        brelox::testing::whenModal([&](QWidget* d) {
            title = d->windowTitle();
            shown = d->findChild<QPlainTextEdit*>("txtCheckOrders")->toPlainText();
            brelox::testing::saveScreen(d, "check-orders");
            QTest::mouseClick(d->findChild<QWidget*>("butClose"), Qt::LeftButton);
        });
        w.action("mnuGCheck")->trigger();
        QCOMPARE(title, QString("Check Orders - Spring 1902"));
        QCOMPARE(shown, QString("Order 34: A PAR-BUR  ! Unit 1 type not found\n"));
        // Checking leaves the orders file exactly as written, creates no .OUT file and keeps the
        // game open.
        QCOMPARE(games.read("DEMOS02.ORD"), orders);
        QVERIFY(!games.exists("DEMOS02.OUT"));
        QVERIFY(w.gs().gameOpen);
    }

    void aSeasonStepWithoutFilesIsRefused() {
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n");
        TempDir games;
        writeGame(games, "GAME", "A Game");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(brelox::ui::openGameAt(w, games.file("GAME.GMF")));

        // The Right key steps one season forward, to season number 2 (Autumn 1901), whose files
        // are the A01 ones.
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(labelText(w, "lblSeasonVal"), QString("Autumn 1901"));
        QCOMPARE(w.action("mnuECoun")->text(), QString("&Countries File\tGAMEA01.COU"));
        // No files for Spring 1902: the season stays.
        QTest::mouseClick(w.findChild<QWidget*>("imgSeasonU"), Qt::LeftButton);
        QCOMPARE(w.statusText(), QString("Game Files do not exist"));
        QCOMPARE(labelText(w, "lblSeasonVal"), QString("Autumn 1901"));
        // The refused step leaves the season number at 2.
        QCOMPARE(w.gs().gameInfo.seasonNumber, 2);
        // A double click on the left arrow steps twice, back to the start.
        QTest::mouseDClick(w.findChild<QWidget*>("imgSeasonD"), Qt::LeftButton);
        QCOMPARE(labelText(w, "lblSeasonVal"), QString("Spring 1901"));
        // A successful step clears the status line.
        QCOMPARE(w.statusText(), QString());
        // The game file records the current season.
        QVERIFY(games.read("GAME.GMF").find("Season number: 1") != std::string::npos);
    }

    void anEditedGameFileIsNotOverwrittenByTheNextStep() {
        // Each season step rewrites the game file from memory, so the game
        // is read again once the game master saves its file.
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n");
        TempDir games;
        writeGame(games, "GAME", "A Game");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        QVERIFY(brelox::ui::openGameAt(w, games.file("GAME.GMF")));
        w.action("mnuEGame")->trigger();
        QPointer<brelox::ui::FrmEdit> edit = w.editWindow;
        QVERIFY(edit);
        // Renames the game in the editor's text. Saving re-reads the game, so the label shows the
        // new full name at once.
        edit->textBox()->setPlainText(edit->textBox()->toPlainText().replace("A Game", "Renamed"));
        QVERIFY(edit->save());
        QCOMPARE(labelText(w, "lblGame"), QString("Renamed (GAME)"));

        // Stepping rewrites GAME.GMF from memory. Because the save re-read the file, the new name
        // is kept alongside season number 2.
        brelox::ui::stepSeason(w, 1);
        QCOMPARE(w.gs().gameInfo.seasonNumber, 2);
        const std::string file = games.read("GAME.GMF");
        QVERIFY2(file.find("Full game name: Renamed\r\n") != std::string::npos, file.c_str());
        QVERIFY(file.find("Season number: 2\r\n") != std::string::npos);
    }

    void anEditedSettingsFileIsNotOverwrittenAtClose() {
        // The translation words are changed by editing the settings file;
        // the program writes its settings from memory when it closes.
        TempDir program;
        program.write("BRELOX.INI",
                      "[Options]\r\nOther options= 0 \r\n[Lastopen]\r\nGame1=/g/A.GMF\r\n"
                      "[Translation]\r\nSTANDS=Stands\r\n");
        {
            // The window lives in its own block, so it is destroyed before the settings file is
            // read back below.
            FrmMain w(program.path());
            brelox::ui::mainWindowLoad(w);
            brelox::ui::openEditWindow(w, w.gs().iniPath, "BRELOX.INI", 1026);
            QPlainTextEdit* text = w.editWindow->textBox();
            text->setPlainText(text->toPlainText()
                                   .replace("Stands", "Tient")
                                   .replace("Other options= 0", "Other options= 512")
                                   .replace("Game1=/g/A.GMF", "Game1=/g/B.GMF"));
            // Saving applies the edited settings at once: 512 gives the Sounds bit, and the first
            // recent entry becomes B.GMF.
            QVERIFY(w.editWindow->save());
            QCOMPARE(w.gs().optionBits, brelox::opt::Sounds);
            QCOMPARE(w.action("mnuFList(1)")->text(), QString("&1: /g/B.GMF"));
            // Closing writes the settings from memory. Memory now holds the edits, so the file
            // keeps Tient, 512 and B.GMF.
            QVERIFY(w.close());
        }
        const std::string ini = program.read("BRELOX.INI");
        QVERIFY2(ini.find("STANDS=Tient\r\n") != std::string::npos, ini.c_str());
        QVERIFY(ini.find("Other options= 512 \r\n") != std::string::npos);
        QVERIFY(ini.find("Game1=/g/B.GMF\r\n") != std::string::npos);
    }

    void aSettingsFileThatStopsTheReaderKeepsTheSettingsInUse() {
        TempDir program;
        program.write("BRELOX.INI",
                      "[Options]\r\nOther options= 512 \r\n[Lastopen]\r\nGame1=/g/A.GMF\r\n"
                      "[Translation]\r\nSTANDS=Tient\r\n");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        brelox::ui::openEditWindow(w, w.gs().iniPath, "BRELOX.INI", 1026);
        QPlainTextEdit* text = w.editWindow->textBox();
        // Puts a Main Window section with a non-numeric Left value in front of the text, which
        // stops the settings reader.
        text->setPlainText("[Main Window]\nLeft=abc\n" + text->toPlainText());
        QString shown;
        // Reads the message box text through Qt's own label name and dismisses the box with Enter.
        brelox::testing::whenModal([&shown](QWidget* box) {
            shown = box->findChild<QLabel*>("qt_msgbox_label")->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // The save still succeeds, and the message names the bad line and a type mismatch.
        QVERIFY(w.editWindow->save());
        QVERIFY2(shown.contains("\"Left=abc\"") && shown.contains("Type mismatch"),
                 qPrintable(shown));
        // Options, the recent list and the translation keep the values loaded before the edit.
        QCOMPARE(w.gs().optionBits, brelox::opt::Sounds);
        QCOMPARE(w.gs().recentGames[0], std::string("/g/A.GMF"));
        QCOMPARE(w.gs().Translation.STANDS, std::string("Tient"));
    }

    void commandLineGameThatDoesNotExist() {
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        // The path names a file that was never written. The message names it without its folder.
        brelox::ui::openCommandLineGame(w, program.file("-SD"));
        QCOMPARE(w.statusText(), QString("Game -SD does not exist"));
        QVERIFY(!w.gs().gameOpen);
    }

    void optionsGoToTheSettingsFile() {
        TempDir program;
        program.write("BRELOX.INI", "[Options]\r\nOther options= 64 \r\n");
        FrmMain w(program.path());
        brelox::ui::mainWindowLoad(w);
        // The 64 in the settings file is read as option bits 0x40.
        QCOMPARE(w.gs().optionBits, 0x40u);
        brelox::testing::whenModal([](QWidget* d) {
            d->findChild<QWidget*>("chkOptions(9)")->setProperty("checked", true);  // Sounds
            d->findChild<QWidget*>("optOutput(1)")->setProperty("checked", true);   // condensed
            QTest::keyClick(d, Qt::Key_Return);
        });
        // showOptions opens the dialog answered above and writes the chosen options to the
        // settings file once Enter accepts it.
        brelox::ui::showOptions(w);
        const std::string ini = program.read("BRELOX.INI");
        // 8704 is 0x2200, which is 0x200 (512, Sounds) plus 0x2000. The 0x40 read at the start is
        // no longer set.
        QVERIFY2(ini.find("Other options= 8704 \r\n") != std::string::npos, ini.c_str());

        // Read back by a fresh window.
        FrmMain again(program.path());
        brelox::ui::mainWindowLoad(again);
        // A new window reading the same file gets 0x2200, so the saved value reloads unchanged.
        QCOMPARE(again.gs().optionBits, 0x2200u);
    }

    void placementIsSavedInClampedTwipsAtClose() {
        TempDir program;
        // Placement is stored in twips. At 15 twips per pixel, Left and Top 1500 give 100 pixels,
        // Width 9000 gives 600 and Height 6000 gives 400, as the geometry check shows.
        program.write("BRELOX.INI",
                      "[Main Window]\r\nLeft= 1500 \r\nTop= 1500 \r\nWidth= 9000 "
                      "\r\nHeight= 6000 \r\nState= 0 \r\n");
        {
            FrmMain w(program.path());
            brelox::ui::mainWindowLoad(w);
            QCOMPARE(w.geometry(), QRect(100, 100, 600, 400));
            w.show();
            // 3000 pixels is 45000 twips, which is above 32767, the largest signed 16-bit value.
            // The saved width is therefore clamped to 32767.
            w.setGeometry(100, 100, 3000, 400);  // 45000 twips wide
            QVERIFY(w.close());
        }
        QVERIFY(program.read("BRELOX.INI").find("Width= 32767 \r\n") != std::string::npos);

        // Closed maximised: the state is kept, the normal placement stays as read.
        {
            FrmMain w(program.path());
            brelox::ui::mainWindowLoad(w);
            // Closing while maximised writes State 2 and keeps the normal placement read at load,
            // including the clamped width.
            w.showMaximized();
            QVERIFY(w.close());
        }
        const std::string ini = program.read("BRELOX.INI");
        QVERIFY(ini.find("State= 2 \r\n") != std::string::npos);
        QVERIFY(ini.find("Left= 1500 \r\nTop= 1500 \r\nWidth= 32767 ") != std::string::npos);
        FrmMain again(program.path());
        brelox::ui::mainWindowLoad(again);
        // The saved state makes a new window open maximised.
        QVERIFY(again.windowState() & Qt::WindowMaximized);
    }
};

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
