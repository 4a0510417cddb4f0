// The main window's menu bar: every item with its caption, access key and
// shortcut, each handing its work to a command function.
#include <QMenu>
#include <QMenuBar>

#include "ui/frm_about.h"
#include "ui/frm_check_orders.h"
#include "ui/frm_dir.h"
#include "ui/frm_find_game.h"
#include "ui/frm_main.h"
#include "ui/main_commands.h"

namespace brelox::ui {

void FrmMain::buildMenus() {
    auto addMenu = [this](const QString& name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        menus_[name] = m;
        // Opening a menu clears the status line, hides the log and resets
        // the tool tips.
        connect(m, &QMenu::aboutToShow, this, [this] { resetForCommand(); });
        return m;
    };

    QMenu* file = addMenu("mnuF", "&File");
    connect(addItem(file, "mnuFNew", "&New Game", Qt::Key_F2), &QAction::triggered, this,
            [this] { newGameCommand(*this); });
    connect(addItem(file, "mnuFOpen", "&Open Game", Qt::Key_F3), &QAction::triggered, this,
            [this] { openGameCommand(*this); });
    connect(addItem(file, "mnuFClose", "&Close Game", Qt::SHIFT | Qt::Key_F3), &QAction::triggered,
            this, [this] { closeGameCommand(*this); });
    file->addSeparator();
    connect(addItem(file, "mnuFFind", "&Find Game", Qt::CTRL | Qt::Key_F), &QAction::triggered,
            this, [this] { findGameCommand(*this); });
    file->addSeparator();
    connect(addItem(file, "mnuFCopy", "C&opy/Rename Game", Qt::Key_F4), &QAction::triggered, this,
            [this] { copyGameCommand(*this); });
    connect(addItem(file, "mnuFMove", "&Move/Rename Game"), &QAction::triggered, this,
            [this] { moveGameCommand(*this); });
    connect(addItem(file, "mnuFDelete", "&Delete Game"), &QAction::triggered, this,
            [this] { deleteGameCommand(*this); });
    file->addSeparator();
    connect(addItem(file, "mnuFCreateDir", "Crea&te Directory"), &QAction::triggered, this,
            [this] { directoryCommand(this, gs(), DirMode::Create); });
    connect(addItem(file, "mnuFDeleteDir", "De&lete Directory"), &QAction::triggered, this,
            [this] { directoryCommand(this, gs(), DirMode::Delete); });
    file->addSeparator();
    connect(addItem(file, "mnuFExit", "E&xit", Qt::CTRL | Qt::Key_X), &QAction::triggered, this,
            &QWidget::close);
    file->addSeparator();
    for (int k = 1; k <= 5; ++k) {
        connect(addItem(file, QString("mnuFList(%1)").arg(k), QString("&%1: ").arg(k)),
                &QAction::triggered, this, [this, k] { openRecentGame(*this, k); });
    }

    QMenu* edit = addMenu("mnuE", "&Edit");
    auto editItem = [this, edit](const QString& name, const QString& caption, EditFile which) {
        connect(addItem(edit, name, caption), &QAction::triggered, this,
                [this, which] { editFileCommand(*this, which); });
    };
    editItem("mnuEOrders", "&Orders File", EditFile::Orders);
    editItem("mnuEOutput", "Ou&tput File", EditFile::Output);
    edit->addSeparator();
    editItem("mnuEMap", "&Map File", EditFile::Map);
    editItem("mnuEType", "Unit Ty&pe File", EditFile::UnitTypes);
    editItem("mnuEGame", "&Game File", EditFile::Game);
    editItem("mnuECoun", "&Countries File", EditFile::Countries);
    editItem("mnuEUnits", "&Units File", EditFile::Units);
    edit->addSeparator();
    editItem("mnuECounOut", "Countries File", EditFile::NextCountries);
    editItem("mnuEUnitsOut", "Units File", EditFile::NextUnits);
    edit->addSeparator();
    connect(addItem(edit, "mnuEEdit", "Other &File..."), &QAction::triggered, this,
            [this] { editOtherFileCommand(*this); });

    QMenu* game = addMenu("mnuG", "&Game");
    connect(addItem(game, "mnuGOrder", "Order &Entry", Qt::Key_F5), &QAction::triggered, this,
            [this] { orderEntryCommand(*this); });
    connect(addItem(game, "mnuGAdjud", "&Adjudicate", Qt::Key_F6), &QAction::triggered, this,
            [this] { adjudicateCommand(*this); });
    connect(addItem(game, "mnuGCheck", "Chec&k Orders"), &QAction::triggered, this,
            [this] { checkOrdersCommand(*this); });
    connect(addItem(game, "mnuGCountry", "&Country Details", Qt::Key_F9), &QAction::triggered, this,
            [this] { showCountryDetails(*this); });
    connect(addItem(game, "mnuGHistory", "&History"), &QAction::triggered, this,
            [this] { showHistory(*this); });
    connect(addItem(game, "mnuGMap", "Display &Map"), &QAction::triggered, this,
            [this] { displayMapCommand(*this); });
    connect(addItem(game, "mnuGShow", "&Show Moves"), &QAction::triggered, this,
            [this] { showMovesCommand(*this); });

    // "&Options" is a command on the menu bar itself.
    auto* options = menuBar()->addAction("&Options");
    options->setObjectName("mnuO");
    actions_["mnuO"] = options;
    connect(options, &QAction::triggered, this, [this] { showOptions(*this); });

    QMenu* help = addMenu("mnuH", "&Help");
    connect(addItem(help, "mnuHHelp", "&Help"), &QAction::triggered, this,
            [this] { helpCommand(*this, 1012); });
    connect(addItem(help, "mnuHAbout", "&About Brelox..."), &QAction::triggered, this,
            [this] { showAbout(false, &gs_.helpFile, this); });
    connect(addItem(help, "mnuHPostal", "About &Postal Diplomacy..."), &QAction::triggered, this,
            [this] { helpCommand(*this, 1124); });
}

}  // namespace brelox::ui
