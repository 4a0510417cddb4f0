#include "ui/printing.h"

#include <QCoreApplication>
#include <QLibrary>

namespace brelox::ui {

namespace {

// The module's function, looked up once; null when the module is missing.
OpenPrinterFunction printerModule() {
    static const OpenPrinterFunction open = [] {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& path :
             {dir + "/brelox-print.so", dir + "/" BRELOX_PRINT_MODULE_RELDIR "/brelox-print.so"}) {
            // A loaded library stays loaded after its QLibrary is gone.
            QLibrary library(path);
            if (auto f =
                    reinterpret_cast<OpenPrinterFunction>(library.resolve("breloxOpenPrinter")))
                return f;
        }
        return OpenPrinterFunction(nullptr);
    }();
    return open;
}

}  // namespace

PrintTarget openPrinter(const QString& pdfPath) {
    PrintTarget target;
    if (OpenPrinterFunction open = printerModule())
        target.device.reset(open(pdfPath, target.toPdf));
    return target;
}

}  // namespace brelox::ui
