#include <QtTest>

#include "ui/frm_main.h"

class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsCaptionAndCloses() {
        brelox::ui::FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QString("frmMain"));
        QCOMPARE(window.windowTitle(), QString("Brelox"));
        QVERIFY(window.close());
    }
};

QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
