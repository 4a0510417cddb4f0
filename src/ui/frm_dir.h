#pragma once
// The folder dialog of "Crea&te Directory" and "De&lete Directory": a folder
// list whose current folder is shown in a label, and in Create mode a box for
// the new folder's name. "&OK" creates the named folder inside the current
// one, or deletes the current folder, reports the outcome on the status line
// and closes the dialog.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

enum class DirMode { Create, Delete };

class FrmDir : public QDialog {
    Q_OBJECT
public:
    // Starts in `folder` (an absolute path).
    FrmDir(GameState& gs, DirMode mode, const QString& folder, QWidget* parent = nullptr);

    // The folder list's current folder, without a trailing "/" (except "/").
    QString currentFolder() const { return folder_; }
    // Makes `folder` the list's current folder.
    void setCurrentFolder(const QString& folder);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ok();
    // Lists ".." (unless at the root) and the current folder's folders.
    void refresh();

    GameState& gs_;
    DirMode mode_;
    int helpTopic_;
    QString folder_;
    QListWidget* dirFolders_;
    QLabel* lblPath_;
    QLabel* lblCreateDir_;
    QLineEdit* txtCreateDir_;
    QPushButton* butOK_;
    QPushButton* butCancel_;
};

// "Crea&te Directory" and "De&lete Directory".
void directoryCommand(QWidget* parent, GameState& gs, DirMode mode);

}  // namespace brelox::ui
