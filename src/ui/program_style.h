#pragma once
// The desktop program's style: the platform's own, with the chevron of a menu
// bar or toolbar too narrow for its items drawn in code when first needed.
// The platform style reads that picture from image files, and the first image
// file read starts Qt's image plugins: a tenth of the program's start for a
// picture a GM rarely sees.

#include <QProxyStyle>

namespace brelox::ui {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace brelox::ui
