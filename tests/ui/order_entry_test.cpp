// The Enter Orders dialog on the standard board: composing every order shape
// with the keyboard and the mouse, the question about orders already in the
// file, passing over countries with nothing left to order, deleting, free
// text, and the orders file written when the dialog closes.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "data/text_file.h"
#include "support/temp_dir.h"
#include "ui/frm_main.h"
#include "ui/frm_orders.h"
#include "ui/main_commands.h"
#include "ui_support.h"

using brelox::testing::saveScreen;
using brelox::testing::TempDir;
using brelox::testing::whenModal;
using brelox::ui::FrmMain;
using brelox::ui::FrmOrders;

namespace {

const std::string kData = BRELOX_SOURCE_DIR "/data";

// The standard board at Spring 1901 as game GAME, with England's extra fleet
// in the North Sea so that a convoy can be composed.
void writeGame(const TempDir& dir) {
    dir.writeLines("GAME.GMF", {"Game Version: 3", "Full game name: Standard", "Season number: 1"});
    dir.write("GAME.MAP", brelox::testing::readBytes(kData + "/ZENRA.MA3"));
    dir.write("GAME.TYP", brelox::testing::readBytes(kData + "/ZENRA.TY3"));
    dir.write("GAMES01.UNI",
              brelox::testing::readBytes(kData + "/ZENRA.UN3") + "E    F         nth  \r\n");
    dir.write("GAMES01.COU", brelox::testing::readBytes(kData + "/ZENRA.CO3"));
}

// Every unit's hold, in the units file's order.
const std::vector<std::string> kAllHolds = {
    "A(vie) H",    "A(bud) H", "F(tri) H", "F(lon) H", "F(edi) H", "A(lvp) H",
    "F(bre) H",    "A(par) H", "A(mar) H", "F(kie) H", "A(ber) H", "A(mun) H",
    "F(nap) H",    "A(rom) H", "A(ven) H", "A(mos) H", "A(war) H", "F(sev) H",
    "F(stp) sc H", "F(ank) H", "A(con) H", "A(smy) H", "F(nth) H"};

std::vector<std::string> without(std::vector<std::string> lines,
                                 const std::vector<std::string>& drop) {
    for (const std::string& d : drop) lines.erase(std::find(lines.begin(), lines.end(), d));
    return lines;
}

template <typename T>
T* child(QWidget* d, const char* name) {
    return d->findChild<T*>(name);
}
QListWidget* list(QWidget* d, const char* name) { return child<QListWidget>(d, name); }
QString text(QWidget* d, const char* name) { return child<QLabel>(d, name)->text(); }

QStringList items(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// A double click on the item of `l` that reads `text`.
void doubleClick(QListWidget* l, const QString& text) {
    const QList<QListWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text + " not in " + l->objectName()));
    l->scrollToItem(found.first());
    const QPoint at = l->visualItemRect(found.first()).center();
    // A real double click: press, release, the second press, release.
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
}

// The dialog being driven: keys go to its focus widget, one at a time, as
// each choice moves the focus on.
QWidget* g_dialog = nullptr;

QWidget* focused() {
    QWidget* f = g_dialog != nullptr ? g_dialog->focusWidget() : nullptr;
    return f != nullptr ? f : g_dialog;
}
void type(const QString& keys) {
    for (const QChar c : keys) QTest::keyClicks(focused(), QString(c));
}
void press(Qt::Key key) { QTest::keyClick(focused(), key); }

// Runs `act` on the next message box shown (polled every 10 ms).
void whenMessageBox(std::function<void(QMessageBox*)> act) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, tries, poll] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box != nullptr && box->isVisible()) {
            act(box);
            *poll = nullptr;
            return;
        }
        if (++*tries < 500)
            QTimer::singleShot(10, [poll] {
                if (*poll) (*poll)();
            });
    };
    QTimer::singleShot(0, [poll] {
        if (*poll) (*poll)();
    });
}

// Answers the next message box with `button`, keeping its title and text.
void answerMessage(QString* seen, QMessageBox::StandardButton button = QMessageBox::Ok,
                   std::function<void()> then = nullptr) {
    whenMessageBox([seen, button, then](QMessageBox* box) {
        if (seen != nullptr) *seen = box->windowTitle() + ": " + box->text();
        box->button(button)->click();
        if (then) then();
    });
}

// Runs `steps` in the Enter Orders dialog once it is up and has shown its
// first country, and closes it afterwards if the steps did not.
void inDialog(std::function<void(QWidget*)> steps) {
    whenModal([steps](QWidget* d) {
        g_dialog = d;
        // The first country is shown once the window is up.
        for (int i = 0; i < 100 && !d->property("shown").toBool(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        struct Closer {
            QWidget* d;
            ~Closer() {
                if (d->isVisible()) child<QPushButton>(d, "butClose")->click();
                g_dialog = nullptr;
            }
        } closer{d};
        QCOMPARE(d->objectName(), QString("frmOrders"));
        steps(d);
    });
}

class Fixture {
public:
    explicit Fixture(const char* options = "512") {
        program.write("BRELOX.INI",
                      std::string("[Options]\r\nOther options= ") + options + " \r\n");
        writeGame(games);
        brelox::ui::mainWindowLoad(w);
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
        (void)brelox::ui::openGameAt(w, games.file("GAME.GMF"));
    }
    // Game > Order Entry.
    void orderEntry() { w.action("mnuGOrder")->trigger(); }
    std::string orders() const { return games.read("GAMES01.ORD"); }

    TempDir program;
    TempDir games;
    FrmMain w{program.path()};
};

}  // namespace

class OrderEntryTest : public QObject {
    Q_OBJECT
private slots:
    void composesEveryShapeByKeyboardAndMouse() {
        Fixture f;
        QVERIFY(f.w.gs().gameOpen);
        int beepsBefore = f.w.frontEnd().beeps();
        inDialog([&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QString("Enter Orders"));
            QCOMPARE(text(d, "lblCountry"), QString("Austria"));
            QVERIFY(child<QLabel>(d, "lblCountry")->isVisible());
            QCOMPARE(items(list(d, "lstU1")), QStringList({"A(bud)", "A(vie)", "F(tri)"}));
            QVERIFY(!list(d, "lstMove")->isEnabled());
            saveScreen(d, "order-entry-units");

            // A move by keyboard: the prefix grows past "(" and ")".
            type("av");
            QCOMPARE(text(d, "lblOrder"), QString("A(V"));
            type("ie");
            QCOMPARE(items(list(d, "lstMove")), QStringList({"Move To", "Holds", "Supports"}));
            QVERIFY(list(d, "lstMove")->hasFocus());
            QVERIFY(!list(d, "lstU1")->isEnabled());
            QCOMPARE(child<QPushButton>(d, "butCancel")->text(), QString("Ca&ncel Order"));
            QVERIFY(child<QPushButton>(d, "butCancel")->isEnabled());
            QVERIFY(!child<QLineEdit>(d, "txtMisorder")->isEnabled());
            type("-");
            QCOMPARE(items(list(d, "lstU2")), QStringList({"boh", "bud", "gal", "tri", "tyr"}));
            type("ty");
            QCOMPARE(text(d, "lblOrder"), QString("A(vie) - TY"));
            saveScreen(d, "order-entry-half-done");
            type("r");

            // A support of a move by double clicks.
            doubleClick(list(d, "lstU1"), "A(bud)");
            doubleClick(list(d, "lstMove"), "Supports");
            doubleClick(list(d, "lstU2"), "F(tri)");
            QCOMPARE(items(list(d, "lstMove2")), QStringList({"Move To", "Hold"}));
            doubleClick(list(d, "lstMove2"), "Move To");
            QCOMPARE(items(list(d, "lstDest")), QStringList({"rum", "tri"}));
            doubleClick(list(d, "lstDest"), "rum");

            // A hold: "f" selects, Enter chooses, "h" holds.
            type("f");
            press(Qt::Key_Return);
            type("h");

            // Austria is done: on to England.
            QCOMPARE(text(d, "lblCountry"), QString("England"));
            QCOMPARE(items(list(d, "lstU1")),
                     QStringList({"A(lvp)", "F(edi)", "F(lon)", "F(nth)"}));
            // A support of a hold: Enter with nothing chosen takes "Hold".
            type("fedis");
            type("alvp");
            QVERIFY(list(d, "lstMove2")->selectedItems().isEmpty());
            press(Qt::Key_Return);
            // A convoy by keyboard.
            type("fnth");
            QCOMPARE(items(list(d, "lstMove")),
                     QStringList({"Move To", "Holds", "Supports", "Convoys"}));
            type("c");
            QVERIFY(!items(list(d, "lstU2")).contains("F(lon)"));  // armies only
            type("alvp-nwy");
            // A move by mouse.
            doubleClick(list(d, "lstU1"), "F(lon)");
            doubleClick(list(d, "lstMove"), "Move To");
            doubleClick(list(d, "lstU2"), "eng");
            // Free text, entered with Enter.
            auto* free = child<QLineEdit>(d, "txtMisorder");
            free->setFocus();
            type("A(lvp) - yor");
            auto* butCancel = child<QPushButton>(d, "butCancel");
            QCOMPARE(butCancel->text(), QString("E&nter Order"));
            QVERIFY(butCancel->isDefault());
            press(Qt::Key_Return);

            // France: a foreign unit 2 comes with its possessive.
            QCOMPARE(text(d, "lblCountry"), QString("France"));
            doubleClick(list(d, "lstU1"), "A(mar)");
            doubleClick(list(d, "lstMove"), "Supports");
            doubleClick(list(d, "lstU2"), "German A(mun)");
            doubleClick(list(d, "lstMove2"), "Move To");
            doubleClick(list(d, "lstDest"), "bur");
            QCOMPARE(f.w.frontEnd().beeps(), beepsBefore);
            QTest::mouseClick(child<QPushButton>(d, "butClose"), Qt::LeftButton);
        });
        QTest::keyClick(&f.w, Qt::Key_F5);  // the Game menu's shortcut
        QCOMPARE(QString::fromStdString(f.orders()), QString("A(vie) - tyr\r\n"
                                                             "A(bud) S F(tri) - rum\r\n"
                                                             "F(tri) H\r\n"
                                                             "F(edi) S A(lvp) \r\n"
                                                             "F(nth) C A(lvp) - nwy\r\n"
                                                             "F(lon) - eng\r\n"
                                                             "A(lvp) - yor\r\n"
                                                             "A(mar) S German A(mun) - bur\r\n"));
        QVERIFY(f.w.statusText().isEmpty());  // no longer "Not available yet"
    }

    void quickSelectionEdges() {
        Fixture f;
        inDialog([&](QWidget* d) {
            auto* u1 = list(d, "lstU1");
            // Page Down from any control goes to the next country.
            for (int i = 0; i < 5; ++i) press(Qt::Key_PageDown);
            QCOMPARE(text(d, "lblCountry"), QString("Russia"));
            const int beeps = f.w.frontEnd().beeps();
            // A coast: the prefix takes the ")" and the space.
            type("fstp");
            QCOMPARE(u1->currentItem()->text(), QString("F(stp) sc"));
            QCOMPARE(text(d, "lblOrder"), QString("F(STP) "));
            // A "(" typed after the automatic one matches nothing.
            press(Qt::Key_Backspace);
            type("f(");
            QCOMPARE(f.w.frontEnd().beeps(), beeps + 1);
            QCOMPARE(u1->selectedItems().size(), 0);
            press(Qt::Key_Backspace);
            type("fstpsc");
            QCOMPARE(dynamic_cast<FrmOrders*>(d)->composedOrder(), QString("F(stp) sc"));
            // "C" beeps where "Convoys" is not offered; Escape abandons.
            type("c");
            QCOMPARE(f.w.frontEnd().beeps(), beeps + 2);
            press(Qt::Key_Escape);
            QVERIFY(d->isVisible());
            QVERIFY(u1->isEnabled());
            QCOMPARE(text(d, "lblOrder"), QString());
            QCOMPARE(u1->count(), 4);
            // Page Up goes back; at the first country it stays.
            for (int i = 0; i < 7; ++i) press(Qt::Key_PageUp);
            QCOMPARE(text(d, "lblCountry"), QString("Austria"));
            // Escape with nothing composed closes the dialog.
            press(Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        f.orderEntry();
        QCOMPARE(f.orders(), std::string("<missing>"));
    }

    void appendKeepsTheFileLinesAndTheQuestionDefaultsToNo() {
        Fixture f;
        f.games.write("GAMES01.ORD", "A(vie)  -  tyr\r\nA(bud) H\r\n\r\nF(tri) H\r\n");
        QString question;
        bool noIsDefault = false;
        whenMessageBox([&](QMessageBox* box) {
            question = box->windowTitle() + ": " + box->text();
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);  // the default
            inDialog([&](QWidget* d) {
                QCOMPARE(items(list(d, "lstOrders")), QStringList({"A(vie)  -  tyr", "A(bud) H"}));
                QCOMPARE(items(list(d, "lstU1")), QStringList({"F(tri)"}));
                type("f");
                press(Qt::Key_Return);
                type("h");
            });
        });
        f.orderEntry();
        QCOMPARE(question, QString("GAMES01.ORD: Order file already contains 2 orders - "
                                   "Overwrite (Yes), Append (No) or Cancel?"));
        QVERIFY(noIsDefault);
        QCOMPARE(QString::fromStdString(f.orders()),
                 QString("A(vie)  -  tyr\r\nA(bud) H\r\nF(tri) H\r\n"));
    }

    void overwriteAndCancel() {
        Fixture f;
        const std::string old = "A(vie) H\r\n";
        f.games.write("GAMES01.ORD", old);
        // Cancel: no dialog, nothing changes.
        bool dialogShown = false;
        answerMessage(nullptr, QMessageBox::Cancel, [&] {
            QTimer::singleShot(50, [&] {
                if (QWidget* d = QApplication::activeModalWidget()) {
                    dialogShown = true;
                    d->close();
                }
            });
        });
        f.orderEntry();
        QTest::qWait(100);
        QVERIFY(!dialogShown);
        QCOMPARE(f.orders(), old);
        // Yes and no order entered: the old file stays.
        answerMessage(nullptr, QMessageBox::Yes, [] {
            inDialog([](QWidget* d) { QCOMPARE(list(d, "lstOrders")->count(), 0); });
        });
        f.orderEntry();
        QCOMPARE(f.orders(), old);
        // Yes and one order: the file holds that line only.
        answerMessage(nullptr, QMessageBox::Yes, [] {
            inDialog([](QWidget* d) {
                doubleClick(list(d, "lstU1"), "A(bud)");
                doubleClick(list(d, "lstMove"), "Holds");
            });
        });
        f.orderEntry();
        QCOMPARE(QString::fromStdString(f.orders()), QString("A(bud) H\r\n"));
    }

    void countriesWithNothingLeftArePassedOver() {
        Fixture f("512");
        // Left to order: England's fleet in London and Turkey's two armies.
        f.games.writeLines("GAMES01.ORD", without(kAllHolds, {"F(lon) H", "A(con) H", "A(smy) H"}));
        answerMessage(nullptr, QMessageBox::No, [] {
            inDialog([](QWidget* d) {
                // Austria has nothing left: England is shown.
                QCOMPARE(text(d, "lblCountry"), QString("England"));
                QCOMPARE(items(list(d, "lstU1")), QStringList({"F(lon)"}));
                press(Qt::Key_PageDown);
                QCOMPARE(text(d, "lblCountry"), QString("Turkey"));
                type("acon");
                type("h");
                QCOMPARE(text(d, "lblCountry"), QString("Turkey"));
                type("asmyh");
                // The last country is done: the search turns back.
                QCOMPARE(text(d, "lblCountry"), QString("England"));
                // Deleting a line offers its unit again.
                auto* orders = list(d, "lstOrders");
                auto* del = child<QPushButton>(d, "butDelete");
                QVERIFY(!del->isEnabled());
                const QRect r = orders->visualItemRect(orders->item(orders->count() - 1));
                QTest::mouseClick(orders->viewport(), Qt::LeftButton, {}, r.center());
                QVERIFY(del->isEnabled());
                QTest::mouseClick(del, Qt::LeftButton);
                QVERIFY(!del->isEnabled());
                QCOMPARE(text(d, "lblCountry"), QString("England"));
                press(Qt::Key_PageDown);
                QCOMPARE(text(d, "lblCountry"), QString("Turkey"));
                QCOMPARE(items(list(d, "lstU1")), QStringList({"A(smy)"}));
                // Free text orders the unit in its first parentheses, and
                // a leading space is dropped so the file keeps every line.
                child<QLineEdit>(d, "txtMisorder")->setFocus();
                type(" A(smy)  - arm");
                QTest::mouseClick(child<QPushButton>(d, "butCancel"), Qt::LeftButton);
                QCOMPARE(orders->item(orders->count() - 1)->text(), QString("A(smy)  - arm"));
                QCOMPARE(text(d, "lblCountry"), QString("England"));
                // The last unit: "All Units Ordered", the labels stay hidden.
                QString message;
                answerMessage(&message);
                type("flonh");
                QCOMPARE(message, QString("Enter Orders: All Units Ordered"));
                QVERIFY(!child<QLabel>(d, "lblCountry")->isVisible());
                // Delete key in the order list: the unit comes back.
                orders->setFocus();
                orders->setCurrentRow(0);
                press(Qt::Key_Delete);
                QCOMPARE(text(d, "lblCountry"), QString("Austria"));
                QCOMPARE(items(list(d, "lstU1")), QStringList({"A(vie)"}));
            });
        });
        f.orderEntry();
        const std::string file = f.orders();
        QVERIFY2(file.rfind("A(bud) H\r\n", 0) == 0, file.c_str());
        QVERIFY(file.find("A(smy)  - arm\r\n") != std::string::npos);
        QVERIFY(file.find("F(lon) H\r\n") != std::string::npos);
    }

    void everyUnitOrderedSaysSoAtOnce() {
        Fixture f;
        f.games.writeLines("GAMES01.ORD", kAllHolds);
        QString message;
        bool labelsHidden = false;
        answerMessage(nullptr, QMessageBox::No, [&] {
            answerMessage(&message, QMessageBox::Ok, [&] {
                inDialog([&](QWidget* d) {
                    labelsHidden = !child<QLabel>(d, "lblCountry")->isVisible();
                });
            });
        });
        const int beeps = f.w.frontEnd().beeps();
        f.orderEntry();
        QCOMPARE(message, QString("Enter Orders: All Units Ordered"));
        QVERIFY(labelsHidden);
        QCOMPARE(f.w.frontEnd().beeps(), beeps + 1);  // Sounds is on
        QCOMPARE(f.orders(), brelox::joinLines(kAllHolds));
    }

    void aUnitOfNoKnownCountryIsOfferedUnderItsLetter() {
        Fixture f;
        f.games.write("GAMES01.UNI", f.games.read("GAMES01.UNI") + "X    A         tyr  \r\n");
        f.games.writeLines("GAMES01.ORD", kAllHolds);
        answerMessage(nullptr, QMessageBox::No, [] {
            inDialog([](QWidget* d) {
                QCOMPARE(text(d, "lblCountry"), QString("X"));
                QCOMPARE(text(d, "lblPlayer"), QString());
                type("atyrs");
                // Seen from its own heading, no possessive; others keep theirs.
                QVERIFY(items(list(d, "lstU2")).contains("Austrian A(vie)"));
                type("austrianavie");  // the space and the "(" come by themselves
                QString message;
                answerMessage(&message);
                type("h");
                QCOMPARE(message, QString("Enter Orders: All Units Ordered"));
            });
        });
        f.orderEntry();
        QVERIFY2(f.orders().find("A(tyr) S Austrian A(vie) \r\n") != std::string::npos,
                 f.orders().c_str());
    }

    void aFailedWriteKeepsTheListForNextTime() {
        Fixture f;
        QString message;
        inDialog([&](QWidget* d) {
            doubleClick(list(d, "lstU1"), "A(vie)");
            doubleClick(list(d, "lstMove"), "Holds");
            answerMessage(&message);
        });
        // Only the orders file fails (the game file is written as usual).
        brelox::setWriteFailureHookForTesting([](const std::string& path) {
            return path.find(".ORD") != std::string::npos ? std::string("Disk full")
                                                          : std::string();
        });
        f.orderEntry();
        brelox::setWriteFailureHookForTesting(nullptr);
        QCOMPARE(message, QString("GAMES01.ORD: Disk full"));
        QCOMPARE(f.orders(), std::string("<missing>"));
        // The next order entry starts with the list.
        inDialog([](QWidget* d) {
            QCOMPARE(items(list(d, "lstOrders")), QStringList({"A(vie) H"}));
            QCOMPARE(items(list(d, "lstU1")), QStringList({"A(bud)", "F(tri)"}));
        });
        f.orderEntry();
        QCOMPARE(f.orders(), std::string("A(vie) H\r\n"));
    }

    void pastedOrdersArePreviewedAndTheTickedOnesAdded() {
        Fixture f;
        QApplication::clipboard()->setText(
            "Hi GM,\nAustria:\nA Vie - Tyr\nA Bud - Xyz\nF Tri H\n\nBest wishes");
        inDialog([&](QWidget* d) {
            type("av");  // a composition in progress is dropped
            whenModal(
                [&](QWidget* p) {
                    QCOMPARE(p->objectName(), QString("frmPasteOrders"));
                    auto* tree = p->findChild<QTreeWidget*>("lstPasted");
                    auto row = [tree](int i) {
                        return tree->topLevelItem(i)->text(0) + " | " +
                               tree->topLevelItem(i)->text(1);
                    };
                    // Every line but the blank one.
                    QCOMPARE(tree->topLevelItemCount(), 6);
                    QCOMPARE(row(0), QString("Hi GM, | (passed over: no unit and no province)"));
                    QCOMPARE(row(1), QString("Austria: | (the orders of Austria)"));
                    QCOMPARE(row(2), QString("A Vie - Tyr | A(vie) - tyr"));
                    QCOMPARE(row(3), QString("A Bud - Xyz | ! unknown province \"xyz\""));
                    QCOMPARE(row(4), QString("F Tri H | F(tri) H"));
                    QCOMPARE(row(5),
                             QString("Best wishes | (passed over: no unit and no province)"));
                    // The game master mends a line and leaves one out.
                    auto* text = p->findChild<QPlainTextEdit*>("txtPaste");
                    text->setPlainText(text->toPlainText().replace("Xyz", "Gal"));
                    QCOMPARE(row(3), QString("A Bud - Gal | A(bud) - gal"));
                    tree->topLevelItem(4)->setCheckState(1, Qt::Unchecked);
                    saveScreen(p, "order-entry-paste");
                    QTest::mouseClick(p->findChild<QPushButton*>("butPasteAdd"), Qt::LeftButton);
                },
                d);
            QTest::mouseClick(child<QPushButton>(d, "butPaste"), Qt::LeftButton);
            QCOMPARE(items(list(d, "lstOrders")), QStringList({"A(vie) - tyr", "A(bud) - gal"}));
            QCOMPARE(items(list(d, "lstU1")), QStringList({"F(tri)"}));
            QCOMPARE(text(d, "lblOrder"), QString());
        });
        f.orderEntry();
        QCOMPARE(f.orders(), std::string("A(vie) - tyr\r\nA(bud) - gal\r\n"));
    }

    void countryColoursAndResizing() {
        Fixture f("768");  // colours and sounds
        inDialog([](QWidget* d) {
            // Austria's colour index 4 in the palette.
            const QColor c = child<QLabel>(d, "lblCountry")->palette().color(QPalette::WindowText);
            QVERIFY(c != QColor(Qt::black));
            d->resize(900, 600);
            QCoreApplication::processEvents();
            auto* u1 = list(d, "lstU1");
            auto* orders = list(d, "lstOrders");
            QVERIFY(u1->width() > 100);
            QVERIFY(orders->geometry().bottom() < d->height());
            QVERIFY(orders->gridSize().width() >= orders->viewport()->width() / 3 - 2);
            saveScreen(d, "order-entry-resized");
        });
        f.orderEntry();
    }
};

QTEST_MAIN(OrderEntryTest)
#include "order_entry_test.moc"
