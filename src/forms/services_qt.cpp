// The Qt implementations of the service seams.

#include "core/runtime.h"
#include "forms/app_key_poll.h"
#include "forms/form.h"
#include "forms/services.h"
#include "forms/user_input.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace forms {

namespace {

QWidget* dialogParent() {
    Form* active = Form::activeForm();
    return active ? active->widget() : nullptr;
}

// The longest start of the word that fits in the width, ending between two characters
// as the user sees them; at least one of them.
qsizetype fittingStart(const QString& word, const QFontMetrics& fm, int width) {
    qsizetype fits = 1;
    qsizetype tooLong = word.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (fm.horizontalAdvance(word.left(middle)) <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    graphemes.setPosition(fits);
    if (!graphemes.isAtBoundary()) {
        const qsizetype before = graphemes.toPreviousBoundary();
        fits = before > 0 ? before : graphemes.toNextBoundary();
    }
    return fits;
}

// A message box wraps its text between words, but a word wider than the box can be (a
// long file name) runs past its right edge and widens the box beyond the screen. Such a
// word is broken into lines of at most the width: after its last "/" that fits, so that
// a path breaks between its folders, else between two characters.
QString breakLongWords(const QString& text, const QFontMetrics& fm, int width) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString& word : words) {
            QString broken;
            while (fm.horizontalAdvance(word) > width) {
                qsizetype piece = fittingStart(word, fm, width);
                if (const qsizetype slash = word.lastIndexOf(QLatin1Char('/'), piece - 1);
                    slash > 0) {
                    piece = slash + 1;
                }
                broken += word.left(piece) + QLatin1Char('\n');
                word.remove(0, piece);
            }
            word.prepend(broken);
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

// The height the window manager adds to a window (title bar and borders): as the box's
// own frame or another shown window of the program has it, else a tall title bar's.
int decorationHeight(const QWidget& box) {
    int height = 0;
    if (const QWindow* window = box.windowHandle()) {
        height = window->frameMargins().top() + window->frameMargins().bottom();
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &box && other->isVisible()) {
            height = std::max(height, other->frameGeometry().height() - other->height());
        }
    }
    return height > 0 ? height : 48;
}

// A message box as tall as its text needs, but never taller than the screen: a text that
// would make it taller shows its start and its last line, with a line "…" where the rest
// was left out. Its size is only known once it is shown, so it is cut as it is shown,
// before the box is placed.
class FittingMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        fitToScreen();
        QMessageBox::showEvent(event);
    }

private:
    // While the box is shown, each new text sizes it at once.
    void fitToScreen() {
        const QScreen* screen = this->screen();
        if (!screen) {
            return;
        }
        const int room = screen->availableGeometry().height() - decorationHeight(*this);
        const QString full = text();
        setText(full);
        if (height() <= room) {
            return;
        }
        // The last line when it takes no more than half the room.
        const qsizetype lastBreak = full.lastIndexOf(QLatin1Char('\n'));
        const QString lastLine = lastBreak >= 0 ? full.mid(lastBreak + 1) : QString();
        setText(cutText(full, 0, lastLine));
        const QString tail = height() <= room / 2 ? lastLine : QString();
        // The longest start that fits.
        qsizetype fits = 0;
        qsizetype tooLong = full.size();
        while (tooLong - fits > 1) {
            const qsizetype middle = fits + (tooLong - fits) / 2;
            setText(cutText(full, middle, tail));
            if (height() <= room) {
                fits = middle;
            } else {
                tooLong = middle;
            }
        }
        setText(cutText(full, fits, tail));
    }

    // The first `length` characters of the text, back to the end of a line or word, then
    // "…" and the tail on lines of their own.
    static QString cutText(const QString& full, qsizetype length, const QString& tail) {
        QString start = full.left(length);
        const qsizetype end =
            std::max(start.lastIndexOf(QLatin1Char('\n')), start.lastIndexOf(QLatin1Char(' ')));
        start.truncate(std::max<qsizetype>(end, 0));
        while (start.endsWith(QLatin1Char(' ')) || start.endsWith(QLatin1Char('\n'))) {
            start.chop(1);
        }
        QString cut =
            start.isEmpty() ? QStringLiteral("\u2026") : start + QStringLiteral("\n\u2026");
        return tail.isEmpty() ? cut : cut + QLatin1Char('\n') + tail;
    }
};

class QtMessages : public MessageService {
public:
    int msgBox(const QString& prompt, int buttons, const QString& title) override {
        FittingMessageBox box(dialogParent());
        // The prompt shows as it is written, never read as markup; no line of it is wider
        // than half the screen, which leaves the box room for its icon and margins.
        box.setTextFormat(Qt::PlainText);
        // Qt's text drawing and measuring take U+009C as the end of the text (what follows
        // it is another version of the text): it shows as a broken character instead.
        const QString shown = QString(prompt).replace(QChar(0x9C), QChar::ReplacementCharacter);
        const QScreen* screen = box.screen();
        box.setText(screen ? breakLongWords(shown, QFontMetrics(box.font()),
                                            screen->availableGeometry().width() / 2)
                           : shown);
        box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
        switch (buttons & 0x70) {
        case mb::critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case mb::question:
            box.setIcon(QMessageBox::Question);
            break;
        case mb::exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case mb::information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        switch (buttons & 0x7) {
        case mb::okCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case mb::yesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case mb::yesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return mb::yes;
        case QMessageBox::No:
            return mb::no;
        case QMessageBox::Cancel:
            return mb::cancel;
        default:
            return (buttons & 0x7) == mb::okCancel && box.clickedButton() == nullptr ? mb::cancel
                                                                                     : mb::ok;
        }
    }

    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        bool ok = false;
        const QString text = QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal,
                                                   defaultText, &ok);
        return ok ? text : QString();
    }
};

// "Text (*.txt)|*.txt|Pictures|*.jpg;*.gif" -> Qt's ";;"-separated filter list.
QStringList qtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return out;
}

class QtDialogs : public CommonDialogService {
public:
    std::optional<QString> showOpen(const OpenFileRequest& request) override {
        QFileDialog dialog(dialogParent(), request.title, request.initDir);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QStringList filters = qtFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            const int index = std::clamp<int>(request.filterIndex, 1, int(filters.size())) - 1;
            dialog.selectNameFilter(filters[index]);
        }
        if (!request.fileName.isEmpty()) {
            dialog.selectFile(request.fileName);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().first();
    }

    std::optional<std::uint32_t> showColor(std::uint32_t initial, std::int32_t) override {
        const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF),
                           int((initial >> 16) & 0xFF));
        const QColor c = QColorDialog::getColor(start, dialogParent());
        if (!c.isValid()) {
            return std::nullopt;
        }
        return RGB(c.red(), c.green(), c.blue());
    }
};

// The encoded picture formats on offer, PNG first (lossless and what screenshots use), then
// the others in the order offered.
QStringList encodedImageFormats(const QMimeData& data) {
    QStringList formats;
    const QString png = QStringLiteral("image/png");
    for (const QString& format : data.formats()) {
        if (format == png) {
            formats.prepend(format);
        } else if (format.startsWith(QLatin1String("image/"))) {
            formats.append(format);
        }
    }
    return formats;
}

// The clipboard holds bitmaps: opaque pixels, what shows through another program's
// transparent parts laid in as a file's are.
Picture opaque(const Picture& picture) {
    if (picture.isNothing()) {
        return Picture();
    }
    const Picture laid = withoutTransparency(picture);
    if (laid.pictureType() == Picture::Bitmap && laid.image().format() == QImage::Format_RGB32) {
        return laid;
    }
    return Picture(laid.image().convertToFormat(QImage::Format_RGB32));
}

// An offer of the clipboard that the loader refused, told with its format, its size and
// the loader's reason.
Error offerRefused(const QString& format, qsizetype bytes, const Error& refusal) {
    return Error(refusal.number,
                 QStringLiteral("The picture on the clipboard (%1, %2 bytes) cannot be shown: %3")
                     .arg(format, numberText(static_cast<long long>(bytes)), refusal.description),
                 QStringLiteral("Clipboard"));
}

class QtClipboard : public ClipboardService {
public:
    bool getFormat(int format) override {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (!data) {
            return false;
        }
        return format == 2 ? data->hasImage() : format == 1 ? data->hasText() : false;
    }
    Picture getData() override {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (!data || !data->hasImage()) {
            return Picture();
        }
        // Another program's picture arrives encoded, and the program's own loader decodes
        // it within the program's limits on pictures. (Qt's decoder would apply its own
        // allocation limit first and fail on a large picture without a word.) A picture
        // beyond the limits raises; data the loader cannot read is tried in the next format.
        std::optional<Error> refused;
        bool refusedAKindItReads = false;
        for (const QString& format : encodedImageFormats(*data)) {
            const QByteArray bytes = data->data(format);
            try {
                return opaque(loadPictureFromData(bytes));
            } catch (const Error& e) {
                if (e.number != err::invalidPicture) {
                    throw;
                }
                if (!refused) {
                    refused = offerRefused(format, bytes.size(), e);
                }
                refusedAKindItReads = refusedAKindItReads || hasPictureSignature(bytes);
            }
        }
        // A picture of a kind the loader reads that it could not decode (cut short,
        // damaged) is told: Qt's own decoder would fetch it again and may make a picture of
        // what a cut-short file holds. Other kinds (an X pixmap, which Qt offers as a PPM)
        // and the program's own copy, an image already, are left to Qt; an offer that Qt
        // cannot make a picture of either is told with the loader's reason.
        if (refused && refusedAKindItReads) {
            throw *refused;
        }
        const Picture picture = opaque(Picture(QApplication::clipboard()->image()));
        if (picture.isNothing() && refused) {
            throw *refused;
        }
        return picture;
    }
    void setData(const Picture& picture) override {
        QApplication::clipboard()->setImage(picture.image());
    }
    QString getText() override { return QApplication::clipboard()->text(); }
    void setText(const QString& text) override { QApplication::clipboard()->setText(text); }
    void clear() override { QApplication::clipboard()->clear(); }
};

class SystemClock : public ClockService {
public:
    double secondsSinceMidnight() override {
        const QTime t = QTime::currentTime();
        return t.msecsSinceStartOfDay() / 1000.0;
    }
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class DesktopShell : public ShellService {
public:
    bool openExternal(const QString& fileOrUrl) override {
        const QUrl url = fileOrUrl.contains(QLatin1String("://")) ? QUrl(fileOrUrl)
                                                                  : QUrl::fromLocalFile(fileOrUrl);
        return QDesktopServices::openUrl(url);
    }
};

class QtWindows : public WindowService {
public:
    void setTopMost(Form& form, bool topMost) override {
        QWidget* w = form.widget();
        if (!w) {
            return;
        }
        QWindow* window = w->windowHandle();
        if (!window) {
            // No native window yet: it is made with the flag.
            w->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
            return;
        }
        // Changing the widget's flags would make a new native window (a new hWnd, the
        // window hidden and shown again); the window's own flag changes it in place.
        window->setFlag(Qt::WindowStaysOnTopHint, topMost);
        w->overrideWindowFlags(w->windowFlags().setFlag(Qt::WindowStaysOnTopHint, topMost));
    }
    QMargins frameMargins(Form& form) override {
        // Qt learns the frame once the window is shown; before that it may know none. Qt
        // gives it in logical pixels, each width rounded to the nearest.
        const QWidget* w = form.widget();
        const QWindow* window = w ? w->windowHandle() : nullptr;
        return window ? window->frameMargins() : QMargins();
    }
};

class QtEventLoop : public EventLoopService {
public:
    void doEvents() override { QCoreApplication::processEvents(yieldFlags()); }
    void waitForEvents(std::chrono::milliseconds atMost) override {
        // The timer's event ends the wait when nothing else arrives sooner.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(atMost);
        QCoreApplication::processEvents(yieldFlags() | QEventLoop::WaitForMoreEvents);
    }

private:
    // Held input stays queued, in its order, for the event loop after the holder.
    static QEventLoop::ProcessEventsFlags yieldFlags() {
        return HoldUserInput::active() ? QEventLoop::AllEvents | QEventLoop::ExcludeUserInputEvents
                                       : QEventLoop::AllEvents;
    }
};

AppKeyPoll& appKeyPoll() {
    static AppKeyPoll poll;
    poll.install();
    return poll;
}

} // namespace

MessageService& qtMessages() {
    static QtMessages s;
    return s;
}
CommonDialogService& qtDialogs() {
    static QtDialogs s;
    return s;
}
ClipboardService& qtClipboard() {
    static QtClipboard s;
    return s;
}
ClockService& systemClock() {
    static SystemClock s;
    return s;
}
ShellService& desktopShell() {
    static DesktopShell s;
    return s;
}
WindowService& qtWindows() {
    static QtWindows s;
    return s;
}
EventLoopService& qtEventLoop() {
    static QtEventLoop s;
    return s;
}

Services& services() {
    static Services s = [] {
        Services d;
        d.messages = &qtMessages();
        d.dialogs = &qtDialogs();
        d.clipboard = &qtClipboard();
        d.keys = &appKeyPoll();
        d.clock = &systemClock();
        d.shell = &desktopShell();
        d.windows = &qtWindows();
        d.events = &qtEventLoop();
        return d;
    }();
    return s;
}

ServicesScope::ServicesScope(const Services& replacement) : m_previous(services()) {
    Services& s = services();
    if (replacement.messages) {
        s.messages = replacement.messages;
    }
    if (replacement.dialogs) {
        s.dialogs = replacement.dialogs;
    }
    if (replacement.clipboard) {
        s.clipboard = replacement.clipboard;
    }
    if (replacement.keys) {
        s.keys = replacement.keys;
    }
    if (replacement.clock) {
        s.clock = replacement.clock;
    }
    if (replacement.shell) {
        s.shell = replacement.shell;
    }
    if (replacement.windows) {
        s.windows = replacement.windows;
    }
    if (replacement.events) {
        s.events = replacement.events;
    }
}

ServicesScope::~ServicesScope() {
    services() = m_previous;
}

} // namespace forms
