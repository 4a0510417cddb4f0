#include "ui/printing.h"

#include <QCoreApplication>
#include <QLibrary>

#ifdef BRELOX_PRINT_BUILT_IN
// Sanitizer builds link the module's code in: LeakSanitizer's runtime (GCC 12
// with glibc 2.36) now and then misreads the dynamic TLS after a dlopen and
// crashes at the end of a run that passed.
extern "C" QPagedPaintDevice* breloxOpenPrinter(const QString& pdfPath, bool& toPdf);
#endif

namespace brelox::ui {

namespace {

// The module's function, looked up once; null when the module is missing.
OpenPrinterFunction printerModule() {
#ifdef BRELOX_PRINT_BUILT_IN
    return &breloxOpenPrinter;
#else
    static const OpenPrinterFunction open = [] {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& path :
             {dir + "/brelox-print.so", dir + "/" BRELOX_PRINT_MODULE_RELDIR "/brelox-print.so"}) {
            // Kept loaded to the end: Qt would otherwise unload it during its
            // own shutdown.
            QLibrary library(path);
            library.setLoadHints(QLibrary::PreventUnloadHint);
            if (auto f =
                    reinterpret_cast<OpenPrinterFunction>(library.resolve("breloxOpenPrinter")))
                return f;
        }
        return OpenPrinterFunction(nullptr);
    }();
    return open;
#endif
}

}  // namespace

PrintTarget openPrinter(const QString& pdfPath) {
    PrintTarget target;
    if (OpenPrinterFunction open = printerModule())
        target.device.reset(open(pdfPath, target.toPdf));
    return target;
}

}  // namespace brelox::ui
