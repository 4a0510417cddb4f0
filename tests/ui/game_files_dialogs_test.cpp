/*
 * Drives the main window's game-file and folder commands through their real dialogs, answering
 * each modal with a handler queued before the command runs. answerFileDialog picks a file or
 * cancels and keeps the dialog's title. answerQuestion presses a button or Enter and keeps what
 * the box asked. inFolderDialog runs a test body inside the folder dialog and closes the dialog if
 * the body leaves it open. Each test builds a program folder and a games folder in temporary
 * directories and loads the main window from them. After every command it checks the status line
 * and the files on disk.
 */
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "support/temp_dir.h"
#include "support/tiny_game.h"
#include "ui/frm_main.h"
#include "ui/main_commands.h"
#include "ui_support.h"

using brelox::testing::saveScreen;
using brelox::testing::TempDir;
using brelox::testing::whenModal;
using brelox::ui::FrmMain;

namespace {

// Answers the next file dialog with `path` (or cancels when empty), keeping
// its title.
void answerFileDialog(const QString& path, QString* title) {
    // Returns without touching a modal that is not a QFileDialog. `title` may be null when the
    // caller does not check it, and an empty path rejects the dialog, which the last delete step
    // uses to reach the no-game message.
    whenModal([=](QWidget* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        if (dialog == nullptr) return;
        if (title != nullptr) *title = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Records what a message box asked. cancelIsDefault tells whether Enter would choose Cancel, which
// the tests use to show that a replace or delete question does not act on Enter.
struct Question {
    QString title;
    QString text;
    bool cancelIsDefault = false;
};

// Answers the next message box by clicking `button` with the mouse, or with
// the Enter key when `button` is NoButton, keeping what it asked.
void answerQuestion(Question* asked, QMessageBox::StandardButton button) {
    whenModal([=](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        if (box == nullptr) return;
        asked->title = box->windowTitle();
        asked->text = box->text();
        asked->cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        saveScreen(box, "question");
        // With NoButton the Enter key presses whatever the box has as its default button, so the
        // outcome follows cancelIsDefault.
        if (button == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        }
        // Rejects the box if the key or click left it open, so the command can return and the test
        // does not wait forever.
        if (box->isVisible()) box->reject();
    });
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A program folder with settings (no options) and the main window loaded.
void loadMainWindow(FrmMain& w, const TempDir& program, const TempDir& games) {
    // The settings file is written before mainWindowLoad so the load reads it with all option bits
    // clear. The game folder is set after the load so it always points at `games`.
    program.write("BRELOX.INI", "[Options]\r\nOther options= 0 \r\n");
    brelox::ui::mainWindowLoad(w);
    w.gs().gameFolder = games.path();
}

// Runs `act` in the folder dialog the next command shows, closing it when
// `act` leaves it open.
void inFolderDialog(std::function<void(QWidget*)> act) {
    whenModal([act](QWidget* d) {
        // The QPointer becomes null if `act` destroys the dialog, so the reject below only touches
        // a dialog that still exists and is still shown.
        QPointer<QWidget> guard(d);
        act(d);
        if (guard && guard->isVisible()) static_cast<QDialog*>(guard.data())->reject();
    });
}

}  // namespace

class GameFilesDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void copyMoveAndDeleteAGame() {
        TempDir program;
        TempDir games;
        brelox::testing::writeTinyGame(games);
        FrmMain w(program.path());
        loadMainWindow(w, program, games);
        const std::string tiny = games.file("TINY");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QString first;
        QString second;
        // Two handlers are queued, and the titles checked below show that the first answers the
        // source dialog and the second the target. The target typed as xyz.gmf comes back
        // upper-cased, as the XYZ in the status line and the XYZS01.UNI copy show.
        answerFileDialog(qs(games.file("TINY.GMF")), &first);
        answerFileDialog(qs(games.file("xyz.gmf")), &second);
        QTest::keyClick(&w, Qt::Key_F4);
        QCOMPARE(first, QString("Copy/Rename Game"));
        QCOMPARE(second, qs("Copy/Rename " + tiny + " To"));
        QCOMPARE(w.statusText(), qs(tiny + " copied to " + games.file("XYZ")));
        QCOMPARE(games.read("XYZS01.UNI"), games.read("TINYS01.UNI"));

        // Again onto XYZ: the question keeps Cancel as its default, and Enter
        // keeps the game.
        Question asked;
        // XYZ gets an orders file of its own, so the refused replace can be shown to leave XYZ's
        // season files as they were.
        games.write("XYZS01.ORD", "XYZ's own orders\r\n");
        answerFileDialog(qs(games.file("TINY.GMF")), nullptr);
        answerFileDialog(qs(games.file("XYZ.GMF")), nullptr);
        answerQuestion(&asked, QMessageBox::NoButton);
        w.action("mnuFCopy")->trigger();
        QCOMPARE(asked.title, QString("Copy/Rename Game"));
        QCOMPARE(asked.text, QString("Replace game XYZ and all its season files?"));
        QVERIFY(asked.cancelIsDefault);
        QCOMPARE(w.statusText(), QString("Cannot copy to game XYZ"));
        QCOMPARE(games.read("XYZS01.ORD"), std::string("XYZ's own orders\r\n"));

        // Moved onto XYZ with Yes: XYZ is TINY's copy, TINY is gone.
        answerFileDialog(qs(games.file("TINY.GMF")), &first);
        answerFileDialog(qs(games.file("XYZ.GMF")), &second);
        answerQuestion(&asked, QMessageBox::Yes);
        w.action("mnuFMove")->trigger();
        QCOMPARE(first, QString("Move/Rename Game"));
        QCOMPARE(second, qs("Move/Rename " + tiny + " To"));
        QCOMPARE(asked.title, QString("Move/Rename Game"));
        QCOMPARE(w.statusText(), qs(tiny + " moved to " + games.file("XYZ")));
        // After the move, XYZS01.ORD no longer holds XYZ's own orders. Replacing XYZ therefore
        // replaced its season files, not only its game file.
        QCOMPARE(games.read("XYZS01.ORD"), std::string("A(par) - bur\r\n"));
        QVERIFY(!games.exists("TINY.GMF"));
        QVERIFY(!games.exists("TINYS01.ORD"));

        // Deleted after OK; a Cancel first keeps it.
        const std::string xyz = games.file("XYZ");
        answerFileDialog(qs(games.file("XYZ.GMF")), &first);
        answerQuestion(&asked, QMessageBox::Cancel);
        w.action("mnuFDelete")->trigger();
        QCOMPARE(first, QString("Delete Game"));
        QCOMPARE(asked.title, QString("Delete Game"));
        // The delete question puts the full path, without extension, on its own line.
        QCOMPARE(asked.text, qs("Delete game\n" + xyz + "?"));
        QVERIFY(asked.cancelIsDefault);
        QVERIFY(games.exists("XYZ.GMF"));
        answerFileDialog(qs(games.file("XYZ.GMF")), nullptr);
        answerQuestion(&asked, QMessageBox::Ok);
        w.action("mnuFDelete")->trigger();
        QCOMPARE(w.statusText(), qs(xyz + " deleted"));
        // Deleting the game removes all of its files, which leaves the games folder empty.
        QVERIFY(std::filesystem::is_empty(games.path()));

        // Cancelling the file dialog leaves no game name, so the failure message ends with an
        // empty name after its trailing space.
        answerFileDialog(QString(), nullptr);
        w.action("mnuFDelete")->trigger();
        QCOMPARE(w.statusText(), QString("Cannot delete game "));
    }

    void foldersAreCreatedAndDeleted() {
        TempDir program;
        TempDir games;
        FrmMain w(program.path());
        loadMainWindow(w, program, games);
        const QString folder = qs(games.path());

        // `checked` is set only at the end of a dialog body. A failing QCOMPARE or QVERIFY returns
        // from the lambda early, so the check after the command catches both a failure inside the
        // dialog and a dialog that never appeared.
        bool checked = false;
        inFolderDialog([&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QString("Create Directory"));
            QCOMPARE(d->findChild<QLabel*>("lblPath")->text(), folder + "/");
            QVERIFY(d->findChild<QLineEdit*>("txtCreateDir")->isVisible());
            QTest::keyClicks(d->findChild<QLineEdit*>("txtCreateDir"), "Zines");
            saveScreen(d, "create-directory");
            QTest::mouseClick(d->findChild<QPushButton*>("butOK"), Qt::LeftButton);
            checked = true;
        });
        w.action("mnuFCreateDir")->trigger();
        QVERIFY(checked);
        QCOMPARE(w.statusText(), folder + "/Zines created");
        QVERIFY(std::filesystem::is_directory(games.file("Zines")));

        // OK with the name box left empty creates nothing and reports the missing name instead.
        inFolderDialog([&](QWidget* d) {
            QTest::mouseClick(d->findChild<QPushButton*>("butOK"), Qt::LeftButton);
        });
        w.action("mnuFCreateDir")->trigger();
        QCOMPARE(w.statusText(), QString("No directory name specified"));

        // Delete mode: no name box; a double click opens Zines, OK removes it
        // once it is empty.
        games.write("Zines/ABC.GMF", "game");
        // Runs the delete twice. The first time ABC.GMF is inside Zines, so deletion is refused
        // and the folder stays. The second time the file is removed first, so Zines is deleted.
        for (const bool empty : {false, true}) {
            if (empty) std::filesystem::remove(games.file("Zines/ABC.GMF"));
            checked = false;
            inFolderDialog([&](QWidget* d) {
                QCOMPARE(d->windowTitle(), QString("Delete Directory"));
                QVERIFY(!d->findChild<QLineEdit*>("txtCreateDir")->isVisible());
                QVERIFY(!d->findChild<QLabel*>("lblCreateDir")->isVisible());
                auto* list = d->findChild<QListWidget*>("dirFolders");
                const auto found = list->findItems("Zines", Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                const QRect r = list->visualItemRect(found.first());
                // The single click selects the entry and the double click then enters it. After
                // that the path label names Zines with a trailing "/".
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
                QCOMPARE(d->findChild<QLabel*>("lblPath")->text(), folder + "/Zines/");
                saveScreen(d, "delete-directory");
                // Enter accepts the dialog, asking to delete the folder the path label now shows.
                QTest::keyClick(d, Qt::Key_Return);
                checked = true;
            });
            w.action("mnuFDeleteDir")->trigger();
            QVERIFY(checked);
            QCOMPARE(w.statusText(), empty ? folder + "/Zines deleted"
                                           : "Cannot delete directory " + folder + "/Zines");
            QCOMPARE(std::filesystem::exists(games.file("Zines")), !empty);
        }
    }
};

QTEST_MAIN(GameFilesDialogsTest)
#include "game_files_dialogs_test.moc"
