#include "ui/help_viewer.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "data/text_file.h"
#include "ui/text_codec.h"

namespace brelox::ui {

std::map<int, HelpTopic> parseHelpFile(const std::string& bytes) {
    std::map<int, HelpTopic> topics;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r') {
            if (i < bytes.size() && bytes[i] == '\r' && i + 1 < bytes.size() &&
                bytes[i + 1] == '\n') {
                ++i;
            }
            if (i < bytes.size() || !line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line += bytes[i];
        }
    }
    HelpTopic* current = nullptr;
    for (const auto& l : lines) {
        if (l.size() > 1 && l[0] == '@') {
            std::size_t end = 1;
            while (end < l.size() && l[end] >= '0' && l[end] <= '9') ++end;
            long value = 0;
            if (end == 1 || !parseInt32(l.substr(1, end - 1), value).empty()) continue;
            current = &topics[static_cast<int>(value)];
            current->title = fromCp1252(trim(l.substr(end)));
            current->text.clear();
            continue;
        }
        if (current == nullptr) continue;
        current->text += fromCp1252(rtrim(l)) + "\n";
    }
    for (auto& [number, topic] : topics) topic.text = topic.text.trimmed();
    return topics;
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHelp");
    setWindowTitle("Brelox Help");
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtHelp");
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { render(url.toString().mid(1).toInt()); });
    layout->addWidget(browser_);
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("butHelpClose");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void HelpViewer::showTopic(const std::string& helpFile, int topic) {
    std::string bytes;
    std::string error;
    if (readFile(helpFile, bytes, error)) {
        topics_ = parseHelpFile(bytes);
    } else {
        topics_.clear();
    }
    render(topic);
}

void HelpViewer::render(int topic) {
    current_ = topic;
    QString html;
    auto it = topics_.find(topic);
    if (it != topics_.end()) {
        html += "<h3>" + it->second.title.toHtmlEscaped() + "</h3>";
        for (const QString& para : it->second.text.split("\n\n")) {
            html += "<p>" + para.toHtmlEscaped().replace("\n", " ") + "</p>";
        }
    } else if (topics_.empty()) {
        html += "<p>The help file cannot be read.</p>";
    } else {
        html += "<p>There is no help on this subject (topic " + QString::number(topic) + ").</p>";
    }
    if (!topics_.empty()) {
        html += "<hr><p><b>Contents</b></p><p>";
        for (const auto& [number, t] : topics_) {
            html += QString("<a href=\"#%1\">%2</a><br>").arg(number).arg(t.title.toHtmlEscaped());
        }
        html += "</p>";
    }
    browser_->setHtml(html);
}

void openHelp(QWidget* from, const std::string& helpFile, int topic) {
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        QWidget* top = from != nullptr ? from->window() : nullptr;
        viewer = new HelpViewer(top);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->showTopic(helpFile, topic);
    viewer->show();
    viewer->raise();
}

void addHelpKey(QWidget* window, const std::string* helpFile, const int* topic) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [window, helpFile, topic] { openHelp(window, *helpFile, *topic); });
}

}  // namespace brelox::ui
