#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "data/game_state.h"
#include "support/temp_dir.h"
#include "ui/frm_find_game.h"
#include "ui/frm_main.h"
#include "ui/main_commands.h"
#include "ui_support.h"

using brelox::testing::saveScreen;
using brelox::testing::TempDir;
using brelox::testing::whenModal;
using brelox::ui::FrmFindGame;
using brelox::ui::FrmMain;

namespace {

namespace fs = std::filesystem;

QString qs(const std::string& s) { return QString::fromStdString(s); }

void copyExample(const std::string& game, const std::string& folder) {
    fs::create_directories(folder);
    for (const auto& f :
         fs::directory_iterator(std::string(BRELOX_SOURCE_DIR "/examples/") + game)) {
        fs::copy(f.path(), folder + "/" + f.path().filename().string());
    }
}

// The game names in the list, top to bottom.
QStringList names(QTreeWidget* list) {
    QStringList out;
    for (int k = 0; k < list->topLevelItemCount(); ++k) out << list->topLevelItem(k)->text(0);
    return out;
}

QTreeWidgetItem* row(QTreeWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Runs `act` in the Find Game window the next command shows, closing it when
// `act` leaves it open.
void inFindGame(std::function<void(FrmFindGame*)> act, bool* ran) {
    whenModal([act, ran](QWidget* d) {
        QPointer<QWidget> guard(d);
        auto* window = qobject_cast<FrmFindGame*>(d);
        if (window == nullptr) return;
        act(window);
        *ran = true;
        if (guard && guard->isVisible()) static_cast<QDialog*>(guard.data())->reject();
    });
}

// DEMO (Spring 1902, every unit ordered) is the recent game in games/league;
// OLDV2 lies in games/archive, BROKEN (no season files) beside DEMO.
struct Setup {
    TempDir program;
    TempDir games;
    Setup() {
        copyExample("DEMO", games.file("league"));
        copyExample("OLDV2", games.file("archive/1998"));
        games.write("league/BROKEN.gmf", "Season number: 1\r\n");
        fs::remove(games.file("league/DEMOS02.ORD"));
        program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n[Lastopen]\r\nGame1=" +
                                        games.file("league/DEMO.GMF") + "\r\n");
    }
};

}  // namespace

class FindGameTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheRecentFoldersAndAChosenTreeAndOpensByDoubleClick() {
        Setup s;
        FrmMain w(s.program.path());
        brelox::ui::mainWindowLoad(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.action("mnuFFind")->isEnabled());

        bool ran = false;
        inFindGame(
            [&](FrmFindGame* d) {
                QTreeWidget* list = d->findChild<QTreeWidget*>("lstGames");
                QVERIFY(list != nullptr);
                // The recent game's folder alone: sorted by path.
                QCOMPARE(names(list), QStringList({"BROKEN", "DEMO"}));
                QTreeWidgetItem* demo = row(list, "DEMO");
                QCOMPARE(demo->text(3), QString("Spring 1902"));
                QCOMPARE(demo->text(4), QString("no"));
                QVERIFY(demo->text(5).toInt() > 20);  // no orders file: every unit
                QCOMPARE(row(list, "BROKEN")->text(8), QString("BROKENS01.COU does not exist"));
                QVERIFY(d->findChild<QLabel*>("lblFound")->text().contains("1 cannot be read"));

                // A chosen folder is searched with the folders below it.
                whenModal(
                    [&](QWidget* f) {
                        auto* dialog = qobject_cast<QFileDialog*>(f);
                        if (dialog == nullptr) return;
                        dialog->setDirectory(qs(s.games.path()));
                        dialog->selectFile(qs(s.games.path()));
                        QMetaObject::invokeMethod(dialog, "accept");
                    },
                    d);
                QTest::mouseClick(d->findChild<QPushButton*>("cmdFolder"), Qt::LeftButton);
                QCOMPARE(names(list), QStringList({"OLDV2", "BROKEN", "DEMO"}));

                // Sorted by the count of units without an order, by number.
                QHeaderView* header = list->header();
                const int x = header->sectionViewportPosition(5) + header->sectionSize(5) / 2;
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(x, header->height() / 2));
                QCOMPARE(list->sortColumn(), 5);
                const QStringList byCount = names(list);
                QCOMPARE(byCount.indexOf("OLDV2") < byCount.indexOf("DEMO"),
                         header->sortIndicatorOrder() == Qt::AscendingOrder);
                saveScreen(d, "find-game");

                QTreeWidgetItem* old = row(list, "OLDV2");
                const QRect r = list->visualItemRect(old);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
            },
            &ran);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(ran);
        QVERIFY(w.gs().gameOpen);
        QCOMPARE(w.gs().gameName, std::string("OLDV2"));
        QCOMPARE(w.gs().recentGames[0], s.games.file("archive/1998/OLDV2.GMF"));
        // With a game open there is nothing to find.
        QVERIFY(!w.action("mnuFFind")->isEnabled());
    }

    void enterOpensTheCurrentGameAndCloseOpensNothing() {
        Setup s;
        FrmMain w(s.program.path());
        brelox::ui::mainWindowLoad(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        bool ran = false;
        inFindGame(
            [](FrmFindGame* d) {
                QTest::mouseClick(d->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
            },
            &ran);
        w.action("mnuFFind")->trigger();
        QVERIFY(ran);
        QVERIFY(!w.gs().gameOpen);

        ran = false;
        inFindGame(
            [](FrmFindGame* d) {
                QTreeWidget* list = d->gameList();
                list->setFocus();
                list->setCurrentItem(row(list, "DEMO"));
                QTest::keyClick(list, Qt::Key_Return);
            },
            &ran);
        w.action("mnuFFind")->trigger();
        QVERIFY(ran);
        QVERIFY(w.gs().gameOpen);
        QCOMPARE(w.gs().gameName, std::string("DEMO"));
    }
};

QTEST_MAIN(FindGameTest)
#include "find_game_test.moc"
