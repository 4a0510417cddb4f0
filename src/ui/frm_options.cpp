#include "ui/frm_options.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/settings.h"

namespace brelox::ui {

namespace {

struct OptionBox {
    std::uint32_t bit;
    const char* caption;
};

const OptionBox kGeneral[] = {
    {opt::ProportionalFonts, "Allow proportional fonts in edit screens"},
    {opt::CountryColours, "Country colours"},
    {opt::Sounds, "Sounds"},
};
const OptionBox kAdjudication[] = {
    {opt::AutoBitmap, "Auto-generate BMP files when adjudicating"},
    {opt::DeleteLastBitmap, "Delete last season's BMP files when adjudicating"},
    {opt::BuildAnywhere, "Allow builds on all build centres owned"},
    {opt::ShowProcessing, "Show processing during adjudication"},
};
const OptionBox kOutput[] = {
    {opt::AdvanceSeason, "Advance season after adjudication"},
    {opt::ShowOutput, "Show Output after adjudication"},
    {opt::FullNames, "Output full province names"},
};
const OptionBox kOrderEntry[] = {
    {opt::ArmyToAnyCoast,
     "Allow land unit moves to any coastal location as well as adjacent provinces"},
};
const OptionBox kMapDisplay[] = {
    {opt::MapGameName, "Add Game Name"},
    {opt::MapSeasonName, "Add Season Name"},
    {opt::MapProvinceNames, "Add Province Names"},
    {opt::MapSupplyCentres, "Add Supply Centres"},
    {opt::MapSmallUnits, "Reduce unit size"},
    {opt::PrintMapColours, "Colours      (Print Map)"},
    {opt::ShowMovesColours, "Colours    (Show Moves)"},
};

// The bit's position: the check box is named after it, "chkOptions(8)".
int bitIndex(std::uint32_t bit) {
    int i = 0;
    while (bit > 1) {
        bit >>= 1;
        ++i;
    }
    return i;
}

}  // namespace

FrmOptions::FrmOptions(std::uint32_t bits, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(24);
    auto group = [this, bits](QVBoxLayout* column, const char* title, const OptionBox* begin,
                              const OptionBox* end) {
        auto* heading = new QLabel(title, this);
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
        column->addWidget(heading);
        for (const OptionBox* o = begin; o != end; ++o) {
            auto* box = new QCheckBox(o->caption, this);
            box->setObjectName(QString("chkOptions(%1)").arg(bitIndex(o->bit)));
            box->setChecked((bits & o->bit) != 0);
            boxes_[o->bit] = box;
            column->addWidget(box);
        }
    };
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    group(left, "General:", std::begin(kGeneral), std::end(kGeneral));
    left->addSpacing(10);
    group(left, "Adjudication:", std::begin(kAdjudication), std::end(kAdjudication));
    left->addSpacing(10);
    group(left, "Output:", std::begin(kOutput), std::end(kOutput));
    normal_ = new QRadioButton("Normal output format (expanded)", this);
    normal_->setObjectName("optOutput(0)");
    condensed_ = new QRadioButton("Condensed output format", this);
    condensed_->setObjectName("optOutput(1)");
    judge_ = new QRadioButton("JUDGE- compatible output format", this);
    judge_->setObjectName("optOutput(2)");
    left->addWidget(normal_);
    left->addWidget(condensed_);
    left->addWidget(judge_);
    // Both layout bits set: the JUDGE layout wins.
    if (bits & opt::Judge) {
        judge_->setChecked(true);
    } else if (bits & opt::Condensed) {
        condensed_->setChecked(true);
    } else {
        normal_->setChecked(true);
    }
    left->addStretch();
    group(right, "Order Entry:", std::begin(kOrderEntry), std::end(kOrderEntry));
    right->addSpacing(10);
    group(right, "Map display:", std::begin(kMapDisplay), std::end(kMapDisplay));
    right->addStretch();
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("butOptionsOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);

    // The colour boxes of the map displays need "Country colours".
    QCheckBox* colours = boxes_[opt::CountryColours];
    for (std::uint32_t bit : {opt::PrintMapColours, opt::ShowMovesColours}) {
        QCheckBox* sub = boxes_[bit];
        connect(sub, &QCheckBox::toggled, colours, [colours](bool on) {
            if (on) colours->setChecked(true);
        });
        connect(colours, &QCheckBox::toggled, sub, [sub](bool on) {
            if (!on) sub->setChecked(false);
        });
    }
}

std::uint32_t FrmOptions::optionBits() const {
    std::uint32_t bits = 0;
    for (const auto& [bit, box] : boxes_) {
        if (box->isChecked()) bits |= bit;
    }
    if (condensed_->isChecked()) bits |= opt::Condensed;
    if (judge_->isChecked()) bits |= opt::Judge;
    return bits;
}

QCheckBox* FrmOptions::box(std::uint32_t bit) const {
    auto it = boxes_.find(bit);
    return it == boxes_.end() ? nullptr : it->second;
}

}  // namespace brelox::ui
