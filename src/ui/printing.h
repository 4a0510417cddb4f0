#pragma once
// Printing: the default printer, or a PDF file when the machine has none.
// Qt's printer support and the printing system under it are loaded from the
// printer module (brelox-print.so, beside the program or in its library
// folder) when the GM first prints, so the program's start does not pay for
// them.

#include <QPagedPaintDevice>
#include <QString>
#include <memory>

namespace brelox::ui {

// The module's one function: a page device for the default printer, or for
// a PDF file at `pdfPath` (setting `toPdf`) when there is no printer.
using OpenPrinterFunction = QPagedPaintDevice* (*)(const QString& pdfPath, bool& toPdf);

struct PrintTarget {
    // Null when the printer module cannot be loaded.
    std::unique_ptr<QPagedPaintDevice> device;
    // Printing goes to the PDF file.
    bool toPdf = false;
};

// Opens the default printer, or the PDF file `pdfPath` without one.
PrintTarget openPrinter(const QString& pdfPath);

}  // namespace brelox::ui
