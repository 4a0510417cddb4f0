#include <QtTest>

#include "ui/command_line.h"

using brelox::ui::parseCommandLine;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void table_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("splash");
        QTest::newRow("empty") << QStringList{} << true << "" << false << true;
        QTest::newRow("-S") << QStringList{"-S"} << true << "" << false << false;
        QTest::newRow("-sd lower") << QStringList{"-sd"} << true << "" << true << false;
        QTest::newRow("-sD mixed") << QStringList{"-sD"} << true << "" << true << false;
        QTest::newRow("game") << QStringList{"demo"} << true << "DEMO" << false << true;
        QTest::newRow("folder keeps case")
            << QStringList{"games/Mine/demo.gmf"} << true << "games/Mine/DEMO.GMF" << false << true;
        QTest::newRow("game then -S")
            << QStringList{"demo", "-s"} << true << "DEMO" << false << false;
        QTest::newRow("-SD then game")
            << QStringList{"-SD", "demo"} << true << "DEMO" << true << false;
        QTest::newRow("two switches: second is a game")
            << QStringList{"-S", "-sd"} << true << "-SD" << false << false;
        QTest::newRow("-SD -S") << QStringList{"-SD", "-S"} << true << "-S" << true << false;
        QTest::newRow("two games") << QStringList{"a", "b"} << false << "" << false << true;
        QTest::newRow("empty token makes three")
            << QStringList{"demo", "", "-S"} << false << "" << false << true;
        QTest::newRow("three tokens")
            << QStringList{"-S", "-S", "-S"} << false << "" << false << true;
    }
    void table() {
        QFETCH(QStringList, args);
        std::vector<std::string> tokens;
        for (const QString& a : args) tokens.push_back(a.toStdString());
        const auto cl = parseCommandLine(tokens);
        QTEST(cl.valid, "valid");
        if (!cl.valid) return;
        QTEST(QString::fromStdString(cl.game), "game");
        QTEST(cl.debugTrace, "debug");
        QTEST(cl.showSplash, "splash");
    }

    void invalidMessage() {
        QCOMPARE(brelox::ui::invalidCommandLineMessage("/opt/brelox/bin/brelox", {"a", "", "-S"}),
                 std::string("Invalid command line: brelox a  -S"));
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
