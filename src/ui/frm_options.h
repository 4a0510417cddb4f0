#pragma once
// The Options dialog: one check box per option bit, grouped, and the three
// output layouts as one group of option buttons. Its single "&OK" button is
// both default and cancel: Enter and Escape both keep what is ticked.

#include <QDialog>
#include <cstdint>
#include <map>

class QCheckBox;
class QRadioButton;

namespace brelox::ui {

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit FrmOptions(std::uint32_t optionBits, QWidget* parent = nullptr);

    // The option mask rebuilt from the ticked boxes and the chosen layout.
    std::uint32_t optionBits() const;

    QCheckBox* box(std::uint32_t bit) const;

protected:
    void reject() override { accept(); }

private:
    std::map<std::uint32_t, QCheckBox*> boxes_;
    QRadioButton* normal_;
    QRadioButton* condensed_;
    QRadioButton* judge_;
};

}  // namespace brelox::ui
