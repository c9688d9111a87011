// Build-time tool: renders the user manual, written in Markdown, into the PDF file that
// the program's user-manual form opens.
//
//   make_manual <manual.md> <output.pdf>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_manual <manual.md> <output.pdf>\n");
        return 2;
    }
    // Laying out text needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile markdown(source);
    if (!markdown.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setMarkdown(QString::fromUtf8(markdown.readAll()));

    // Written beside the target and renamed over it, so a failed run leaves no torn file.
    const QString partial = target + QStringLiteral(".partial");
    {
        QPdfWriter pdf(partial);
        pdf.setTitle(QStringLiteral("Rarevo Rizovev Ivorovi: User Manual"));
        pdf.setCreator(QStringLiteral("Rarevo Rizovev Ivorovi"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        document.print(&pdf);
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", argv[2]);
        QFile::remove(partial);
        return 1;
    }
    return 0;
}
