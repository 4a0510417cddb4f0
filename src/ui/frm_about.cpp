#include "ui/frm_about.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/help_viewer.h"
#include "ui/pictures.h"

namespace brelox::ui {

FrmAbout::FrmAbout(bool asSplash, const std::string* helpFile, QWidget* parent)
    : QDialog(parent, asSplash ? (Qt::Dialog | Qt::FramelessWindowHint)
                               : (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)) {
    setObjectName("frmAbout");
    setModal(true);
    if (!asSplash) setWindowTitle("Brelox");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(18, 18, 18, 18);
    outer->setSpacing(18);
    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setPixmap(emblemPicture(64));
    picture->setAlignment(Qt::AlignTop);
    outer->addWidget(picture);

    auto* column = new QVBoxLayout;
    auto* title = new QLabel("Brelox", this);
    title->setObjectName("lblTitle");
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.8);
    title->setFont(tf);
    column->addWidget(title);
    auto* version = new QLabel(QString("Version %1").arg(BRELOX_VERSION), this);
    version->setObjectName("lblVersion");
    column->addWidget(version);
    auto* date = new QLabel("Released December 2026", this);
    date->setObjectName("lblDate");
    column->addWidget(date);
    auto* description = new QLabel(
        "The game master's tool for Diplomacy by post and e-mail: enter the players' orders, "
        "adjudicate each season, and send out the results.",
        this);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    description->setMinimumWidth(260);
    column->addSpacing(8);
    column->addWidget(description);
    if (!asSplash) {
        auto* ok = new QPushButton("&OK", this);
        ok->setObjectName("butOK");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        column->addSpacing(8);
        column->addWidget(ok, 0, Qt::AlignRight);
    } else {
        timer_ = new QTimer(this);
        timer_->setObjectName("tmrAbout");
        timer_->setSingleShot(true);
        timer_->setInterval(3000);
        connect(timer_, &QTimer::timeout, this, &QDialog::accept);
        setCursor(Qt::WaitCursor);
    }
    outer->addLayout(column);
    if (helpFile != nullptr) addHelpKey(this, helpFile, &helpTopic_);
}

void FrmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Without a caption bar the splash needs an edge of its own.
    if (windowFlags() & Qt::FramelessWindowHint) {
        QPainter p(this);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawLine(1, 1, width() - 3, 1);
        p.drawLine(1, 1, 1, height() - 3);
    }
}

void showAbout(bool asSplash, const std::string* helpFile, QWidget* parent) {
    FrmAbout about(asSplash, helpFile, parent);
    about.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = about.frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        about.move(r.topLeft());
    }
    if (about.timer() != nullptr) about.timer()->start();
    about.exec();
}

}  // namespace brelox::ui
