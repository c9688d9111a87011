#include "forms/form.h"

#include "forms/app.h"
#include "forms/app_key_poll.h"
#include "forms/bridge_p.h"
#include "forms/services.h"
#include "forms/user_input.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {
Form* g_activeForm = nullptr;
std::vector<Form*>& allForms() {
    static std::vector<Form*> forms;
    return forms;
}

// A window position or length in twips as whole pixels. A value that is not a number or
// lies beyond any screen (a million pixels) is refused before it is rounded.
int windowPixels(double twips, const QString& name) {
    const double pixels = twips / twipsPerPixel;
    if (!(std::abs(pixels) <= 1000000)) {
        raise(err::invalidPropertyValue, name);
    }
    return static_cast<int>(wholePixels(pixels));
}

// Whether the middle of a widget of the window can be seen: it lies inside the window and
// inside every widget that holds it, and nothing drawn in front of it covers it there.
bool middleInSight(const QWidget* window, const QWidget* widget) {
    const QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
    return top != nullptr && (top == widget || widget->isAncestorOf(top));
}

// openingPlace in one direction: a work area from `start`, `length` long; a client area
// `client` long, with `before` and `after` of frame around it.
int openingStart(int start, int length, int client, int before, int after) {
    if (before + client + after <= length) {
        return start + (length - before - client - after) / 2;
    }
    if (client <= length) {
        return std::min(start, start + length - client - before);
    }
    return start;
}

// A key press the window system gives a form's window with KeyPreview on goes to the
// form's KeyDown before the control with the focus gets it. It is watched at the window,
// which each press passes once, in its turn among the user's other input: a key that
// waits while input is held (user_input.h) comes after the press that came before it.
class KeyPreviewFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType()) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        const int code = AppKeyPoll::virtualKeyOf(key->key());
        if (key->isAutoRepeat() || code < 0) {
            return false;
        }
        for (Form* form : allForms()) {
            const QWidget* w = form->widget();
            if (form->KeyPreview() && w && w->windowHandle() == watched) {
                bool passOn = true;
                fromQt([&] {
                    passOn = form->userKeyDown(static_cast<std::int16_t>(code),
                                               detail::shiftOf(key->modifiers()));
                });
                return !passOn;
            }
        }
        return false;
    }
};

QScreen* screenOf(const QWidget* widget) {
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

QPoint openingPlace(const QRect& workArea, QSize client, const QMargins& frame) {
    return {
        openingStart(workArea.x(), workArea.width(), client.width(), frame.left(), frame.right()),
        openingStart(workArea.y(), workArea.height(), client.height(), frame.top(),
                     frame.bottom())};
}

// The window of a form: paints the form's canvas and reports input. Size, state and
// activation changes the layer made itself are not reported back.
class FormWidget : public detail::ClickBridge<QWidget> {
public:
    explicit FormWidget(Form* form) : ClickBridge(form), m_form(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A window manager often sends several sizes in a row: the form takes each, and
        // Resize runs once they have stopped coming.
        m_settle.setSingleShot(true);
        m_settle.setInterval(30);
        QObject::connect(&m_settle, &QTimer::timeout, this, qtSlot([this] {
            if (m_form) {
                m_form->userResized(m_lastSize);
            }
        }));
    }
    void detach() {
        m_form = nullptr;
        Bridge::detach();
    }
    int applying = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        fromQtPaint([&] {
            if (m_form) {
                QPainter p(this);
                m_form->paintOn(p, e->rect());
            }
        });
    }
    void closeEvent(QCloseEvent* e) override {
        // The form decides; the window only closes when the form unloads.
        e->ignore();
        fromQt([&] {
            if (m_form) {
                m_form->userCloseRequest();
            }
        });
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (m_form && applying == 0) {
            m_lastSize = e->size();
            m_settle.start();
        }
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        fromQt([&] {
            if (m_form && applying == 0 && e->type() == QEvent::WindowStateChange) {
                const Qt::WindowStates s = windowState();
                m_form->userStateChanged(s & Qt::WindowMinimized   ? 1
                                         : s & Qt::WindowMaximized ? 2
                                                                   : 0);
            }
            if (m_form && applying == 0 && e->type() == QEvent::ActivationChange &&
                isActiveWindow()) {
                m_form->userActivated();
            }
        });
    }

    // The Tab key passes by the controls out of sight (under another control drawn in front of
    // them, or beyond the edge of what holds them), where the focus could not be seen:
    // for this one move they take no Tab focus.
    bool focusNextPrevChild(bool next) override {
        std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> passedBy;
        for (QWidget* w : findChildren<QWidget*>()) {
            // A widget with a focus proxy takes the proxy's focus; the proxy decides.
            if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr && w->isVisible() &&
                !middleInSight(this, w)) {
                passedBy.emplace_back(w, w->focusPolicy());
                w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
            }
        }
        const bool moved = QWidget::focusNextPrevChild(next);
        for (const auto& [w, policy] : passedBy) {
            if (w) {
                w->setFocusPolicy(policy);
            }
        }
        return moved;
    }

private:
    Form* m_form;
    QSize m_lastSize;
    QTimer m_settle;
};

namespace {

// A resize step larger than any screen: the normal window of a fixed border can only
// keep its base size, while window managers ignore the step when they maximize.
constexpr int fixedBorderResizeStep = 30000;

struct Applying {
    FormWidget* w;
    explicit Applying(FormWidget* widget) : w(widget) {
        if (w) {
            ++w->applying;
        }
    }
    ~Applying() {
        if (w) {
            --w->applying;
        }
    }
};
} // namespace

Form::Form(QString name) : m_name(std::move(name)), m_widget(new FormWidget(this)) {
    setScaleMode(1);
    m_widget->setObjectName(m_name);
    m_widget->resize(m_clientPixels);
    allForms().push_back(this);
}

Form::~Form() {
    std::erase(allForms(), this);
    if (g_activeForm == this) {
        g_activeForm = nullptr;
    }
    if (m_widget) {
        m_widget->detach();
        delete m_widget.data();
    }
}

QWidget* Form::clientWidget() const {
    return m_widget;
}
QWidget* Form::widget() const {
    return m_widget;
}
Form* Form::activeForm() {
    return g_activeForm;
}

void Form::setCaption(const QString& caption) {
    m_caption = caption;
    if (m_widget) {
        m_widget->setWindowTitle(caption);
    }
}

void Form::setMousePointer(std::int16_t pointer) {
    m_mousePointer = pointer;
    if (m_widget) {
        if (pointer == 0) {
            m_widget->unsetCursor();
        } else {
            m_widget->setCursor(cursorFor(pointer));
        }
    }
}

void Form::setBackColor(Color c) {
    m_backColor = c;
    backColorChanged();
}

void Form::setForeColor(Color c) {
    m_foreColor = c;
}

void Form::setBorderStyle(std::int16_t style) {
    m_borderStyle = style;
    if (!m_widget) {
        return;
    }
    Applying guard(m_widget);
    Qt::WindowFlags flags = Qt::Window;
    if (style == 0) {
        flags |= Qt::FramelessWindowHint;
    } else if (style == 1) {
        flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    }
    const bool wasVisible = m_widget->isVisible();
    m_widget->setWindowFlags(flags);
    applySizeHints();
    if (wasVisible) {
        m_widget->show();
    }
}

// A fixed border keeps the normal window at its size: the window manager does not resize
// it by its edges, yet maximizes it when asked (its maximize button, a double click on
// the title bar, or the program). Equal minimum and maximum sizes would also make it
// refuse to maximize; instead the normal size is the base size with a resize step that
// no screen can hold. While maximized the window has no size hints at all.
void Form::applySizeHints() {
    if (!m_widget || m_borderStyle != 1) {
        return;
    }
    Applying guard(m_widget);
    const bool maximized = m_windowState == 2;
    const QSize base = maximized ? QSize(0, 0) : m_normalClientPixels;
    const QSize step =
        maximized ? QSize(0, 0) : QSize(fixedBorderResizeStep, fixedBorderResizeStep);
    m_widget->setMinimumSize(base);
    m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_widget->setBaseSize(base);
    m_widget->setSizeIncrement(step);
    // A native window made after these were set does not take the base size and the
    // step from the widget: give them to the window itself.
    if (QWindow* window = m_widget->windowHandle()) {
        window->setBaseSize(base);
        window->setSizeIncrement(step);
    }
}

void Form::setIcon(const forms::Picture& icon) {
    if (m_widget && !icon.isNothing()) {
        m_widget->setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
    }
}

QSize Form::frameExtra() const {
    if (m_widget && m_widget->isVisible()) {
        return m_widget->frameGeometry().size() - m_widget->geometry().size();
    }
    return QSize(0, 0);
}

double Form::Left() const {
    return framePosition().x() * twipsPerPixel;
}
double Form::Top() const {
    return framePosition().y() * twipsPerPixel;
}

// Where the window's frame stands on the screen. A maximized frame fills the work area
// of its screen; the window system may report its new position well after its new size
// (Resize runs once the size has come), so the work area's corner is the position then.
QPoint Form::framePosition() const {
    if (!m_widget || !m_visible) {
        return m_normalPos;
    }
    if (m_windowState == 2) {
        if (const QScreen* screen = m_widget->screen()) {
            return screen->availableGeometry().topLeft();
        }
    }
    return m_widget->frameGeometry().topLeft();
}
double Form::Width() const {
    return (m_clientPixels.width() + frameExtra().width()) * twipsPerPixel;
}
double Form::Height() const {
    return (m_clientPixels.height() + frameExtra().height()) * twipsPerPixel;
}

void Form::setLeft(double twips) {
    Move(twips);
}
void Form::setTop(double twips) {
    Move(Left(), twips);
}
void Form::setWidth(double twips) {
    Move(Left(), Top(), twips);
}
void Form::setHeight(double twips) {
    Move(Left(), Top(), Width(), twips);
}

void Form::Move(double left, double top, double width, double height) {
    if (m_windowState != 0) {
        // A minimized or maximized window cannot be moved or sized.
        raise(384, m_name,
              QStringLiteral("A form can't be moved or sized while minimized or maximized"));
    }
    const int x = windowPixels(left, m_name);
    const int y = std::isnan(top) ? m_normalPos.y() : windowPixels(top, m_name);
    const QSize extra = frameExtra();
    int w = m_clientPixels.width();
    int h = m_clientPixels.height();
    if (!std::isnan(width)) {
        w = std::max(0, windowPixels(width, m_name) - extra.width());
    }
    if (!std::isnan(height)) {
        h = std::max(0, windowPixels(height, m_name) - extra.height());
    }
    m_normalPos = QPoint(x, y);
    if (m_widget) {
        Applying guard(m_widget);
        m_widget->move(x, y);
    }
    if (QSize(w, h) != m_clientPixels) {
        m_normalClientPixels = QSize(w, h);
        applySizeHints();
        userResized(QSize(w, h));
    }
}

void Form::setClientSizeTwips(double width, double height) {
    const QSize size(windowPixels(width, m_name), windowPixels(height, m_name));
    m_normalClientPixels = size;
    if (m_windowState == 0) {
        m_clientPixels = size;
        if (m_widget) {
            Applying guard(m_widget);
            applySizeHints();
            m_widget->resize(size);
        }
        clientResized();
    }
}

void Form::setStartUpPosition(std::int16_t position) {
    if (position != 0 && position != 2) {
        raise(err::invalidPropertyValue, m_name);
    }
    m_startUpPosition = position;
    if (position == 2) {
        placeOnOpening();
    }
}

// One filter, made with the first form that previews its keys, watches every window.
void Form::setKeyPreview(bool preview) {
    m_keyPreview = preview;
    static KeyPreviewFilter* filter = nullptr;
    if (preview && !filter && QCoreApplication::instance()) {
        filter = new KeyPreviewFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

// The place of a window that opens centred, chosen before its native window is made (as
// the design sets it), so that the window system takes the place as the frame's: it is
// asked for the frame it will draw, and the whole frame is centred on the work area, or,
// on a screen too small for that, at least the client area lies inside it.
void Form::placeOnOpening() {
    const QScreen* screen = screenOf(m_widget);
    if (!screen || !m_widget) {
        return;
    }
    const QMargins frame = services().windows->frameMargins(*this);
    const QPoint corner = openingPlace(screen->availableGeometry(), m_normalClientPixels, frame);
    Move(corner.x() * twipsPerPixel, corner.y() * twipsPerPixel);
}

void Form::applyWindowState() {
    if (!m_widget) {
        return;
    }
    Applying guard(m_widget);
    // A maximized window that is shown goes back to its normal place and size through the
    // window system, which kept them (with no window manager it never left them).
    const bool restoredByWindowSystem = m_visible && m_windowState == 0 && m_widget->isMaximized();
    QSize client = m_normalClientPixels;
    if (m_windowState == 2) {
        QScreen* screen =
            m_widget->screen() ? m_widget->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            client = screen->availableGeometry().size() - frameExtra();
        }
        applySizeHints();
    }
    if (m_visible) {
        switch (m_windowState) {
        case 1:
            m_widget->showMinimized();
            break;
        case 2:
            m_widget->showMaximized();
            break;
        default:
            m_widget->showNormal();
            applySizeHints();
            break;
        }
    }
    if (m_windowState != 1) {
        m_clientPixels = client;
        // Sizing it here, while it still has the maximized geometry, would also ask for the
        // maximized position and put the normal window in the screen's corner.
        if (m_widget->size() != client && m_windowState == 0 && !restoredByWindowSystem) {
            m_widget->resize(client);
        }
        clientResized();
    }
}

void Form::setWindowState(std::int16_t state) {
    if (state < 0 || state > 2) {
        raise(err::invalidPropertyValue, m_name);
    }
    if (state == m_windowState) {
        return;
    }
    m_windowState = state;
    applyWindowState();
    if (!m_loaded) {
        return;
    }
    if (state == 2 && m_visible && m_widget && m_widget->size() != m_clientPixels) {
        // The window system gives a maximized window its size later, and only it knows
        // the size: Resize waits for it (userResized), so it runs once with the final
        // numbers. Should the size never come, it runs with the estimate.
        m_resizePending = true;
        QTimer::singleShot(1000, m_widget, qtSlot([this] {
                               if (m_resizePending) {
                                   m_resizePending = false;
                                   m_lastResizeReported = m_clientPixels;
                                   fire(Resize);
                               }
                           }));
        return;
    }
    m_resizePending = false;
    m_lastStateReported = state;
    m_lastResizeReported = m_clientPixels;
    fire(Resize);
}

void Form::ensureLoaded() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    fire(Load);
}

void Form::Show() {
    ensureLoaded();
    if (eventsStopped() || !m_loaded || !m_widget) {
        return;
    }
    if (m_visible) {
        m_widget->raise();
        m_widget->activateWindow();
        return;
    }
    m_visible = true;
    {
        Applying guard(m_widget);
        applyWindowState();
        if (m_windowState == 0) {
            m_widget->show();
        }
    }
    m_lastResizeReported = m_clientPixels;
    m_lastStateReported = m_windowState;
    fire(Resize);
    if (!m_visible || eventsStopped()) {
        return;
    }
    Form* previous = g_activeForm;
    g_activeForm = this;
    if (previous && previous != this) {
        previous->fireDeactivate();
    }
    fire(Activate);
}

void Form::fireDeactivate() {
    fire(Deactivate);
}

void Form::Hide() {
    m_visible = false;
    if (m_widget) {
        Applying guard(m_widget);
        m_widget->hide();
    }
}

bool Form::unloadForm(std::int16_t unloadMode) {
    if (!m_loaded) {
        return true;
    }
    std::int16_t cancel = 0;
    fire(QueryUnload, cancel, unloadMode);
    if (cancel != 0 || eventsStopped()) {
        return false;
    }
    fire(Unload, cancel);
    if (cancel != 0 || eventsStopped()) {
        return false;
    }
    Hide();
    m_loaded = false;
    if (g_activeForm == this) {
        g_activeForm = nullptr;
    }
    return true;
}

void Form::userCloseRequest() {
    if (!unloadForm(0) || eventsStopped()) {
        return;
    }
    // The program ends when its last form is unloaded.
    for (Form* f : allForms()) {
        if (f->m_loaded) {
            return;
        }
    }
    try {
        End();
    } catch (const EndOfProgram&) {
        // The close request ends here; the event loops have been told to end.
    }
}

void Form::userResized(QSize clientPixels) {
    if (m_windowState == 1) {
        return;
    }
    if (clientPixels != m_clientPixels) {
        m_clientPixels = clientPixels;
        if (m_windowState == 0) {
            m_normalClientPixels = clientPixels;
        }
        if (m_widget && m_widget->size() != clientPixels) {
            Applying guard(m_widget);
            m_widget->resize(clientPixels);
        }
        clientResized();
    }
    if (m_loaded && m_visible && (m_resizePending || m_clientPixels != m_lastResizeReported)) {
        m_resizePending = false;
        m_lastResizeReported = m_clientPixels;
        fire(Resize);
    }
}

void Form::userStateChanged(std::int16_t state) {
    if (state == m_windowState) {
        return;
    }
    m_windowState = state;
    // Maximized or restored by the window manager: the size hints follow.
    applySizeHints();
    if (state == 1) {
        if (m_loaded && m_visible) {
            fire(Resize);
        }
        return;
    }
    if (m_widget && m_widget->size() == m_clientPixels) {
        // The window manager reports the new state before the new size: Resize waits
        // for the size, so it fires once with the final numbers.
        m_resizePending = true;
        return;
    }
    if (m_widget) {
        m_clientPixels = m_widget->size();
        clientResized();
    }
    if (m_loaded && m_visible) {
        m_lastStateReported = state;
        m_lastResizeReported = m_clientPixels;
        fire(Resize);
    }
}

void Form::userActivated() {
    if (!m_loaded || !m_visible || g_activeForm == this) {
        return;
    }
    Form* previous = g_activeForm;
    g_activeForm = this;
    if (previous) {
        previous->fireDeactivate();
    }
    fire(Activate);
}

void Form::userMouseDown(std::int16_t button, std::int16_t shift, QPointF pixel) {
    fire(MouseDown, button, shift, float(fromTwipsX(pixel.x() * twipsPerPixel)),
         float(fromTwipsY(pixel.y() * twipsPerPixel)));
}
void Form::userMouseMove(std::int16_t button, std::int16_t shift, QPointF pixel) {
    // The user's further input waits while the handler yields (user_input.h).
    const HoldUserInput inOrder;
    fire(MouseMove, button, shift, float(fromTwipsX(pixel.x() * twipsPerPixel)),
         float(fromTwipsY(pixel.y() * twipsPerPixel)));
}
void Form::userMouseUp(std::int16_t button, std::int16_t shift, QPointF pixel) {
    fire(MouseUp, button, shift, float(fromTwipsX(pixel.x() * twipsPerPixel)),
         float(fromTwipsY(pixel.y() * twipsPerPixel)));
}
void Form::userClick() {
    fire(Click);
}
void Form::userDblClick() {
    fire(DblClick);
}
bool Form::userKeyDown(std::int16_t keyCode, std::int16_t shift) {
    if (!m_keyPreview) {
        return true;
    }
    fire(KeyDown, keyCode, shift);
    return keyCode != 0;
}

std::uintptr_t Form::hWnd() {
    return m_widget ? static_cast<std::uintptr_t>(m_widget->winId()) : 0;
}

void Form::canvasChanged() {
    if (m_widget) {
        m_widget->update();
    }
}

void Form::Refresh() {
    if (m_widget) {
        m_widget->update();
    }
}

} // namespace forms
