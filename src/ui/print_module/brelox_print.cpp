// The printer module: Qt's printer support, loaded by the desktop program
// only when the GM first prints (see ui/printing.h).
#include <QPrinter>
#include <QPrinterInfo>
#include <QtGlobal>
#include <type_traits>

#include "ui/printing.h"

// The default printer; without one, a PDF file at `pdfPath`.
extern "C" Q_DECL_EXPORT QPagedPaintDevice* breloxOpenPrinter(const QString& pdfPath, bool& toPdf) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto* printer = new QPrinter(info);
    toPdf = info.isNull();
    if (toPdf) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
    }
    return printer;
}

static_assert(std::is_same_v<decltype(&breloxOpenPrinter), brelox::ui::OpenPrinterFunction>);
