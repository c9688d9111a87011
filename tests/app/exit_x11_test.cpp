// Closing the program on a real X server: what it copied outlives it in the desktop's
// clipboard manager, and without a manager it ends at once. The program runs as its own
// process (rarevo_program_with_user), closed as the window manager's close box does.

#include "program_with_user.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

// Xlib after Qt: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace app {
namespace {

using namespace std::chrono_literals;

// Waits for an event of `type` on `window`, up to `timeout`.
std::optional<XEvent> waitForEvent(Display* display, Window window, int type,
                                   std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    XEvent event;
    while (!XCheckTypedWindowEvent(display, window, type, &event)) {
        if (std::chrono::steady_clock::now() >= until) {
            return std::nullopt;
        }
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, 20);
    }
    return event;
}

// A clipboard manager as desktops run one, on a connection of its own. It owns
// CLIPBOARD_MANAGER; when the owner of CLIPBOARD asks it to save (converting
// CLIPBOARD_MANAGER to SAVE_TARGETS), it asks that owner for TARGETS, then for image/png
// and UTF8_STRING where they are offered, keeps what it got and answers the request.
class ClipboardManager {
public:
    struct Saved {
        std::vector<std::string> targets;
        QByteArray png;
        QByteArray utf8;
    };

    ClipboardManager() : m_thread([this] { run(); }) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started; });
    }
    ~ClipboardManager() {
        m_stop = true;
        m_thread.join();
    }

    bool owning() const { return m_owning; }

    // What it saved, once a program asked it to (the program waits for the answer before
    // it ends); nothing when none asked in time.
    std::optional<Saved> waitForSave(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, timeout, [this] { return m_saved.has_value(); });
        return m_saved;
    }

private:
    void run() {
        Display* display = XOpenDisplay(nullptr);
        Window window = None;
        if (display) {
            window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
            const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
            XSetSelectionOwner(display, manager, window, CurrentTime);
            m_owning = XGetSelectionOwner(display, manager) == window;
        }
        {
            std::lock_guard lock(m_mutex);
            m_started = true;
        }
        m_changed.notify_all();
        if (!m_owning) {
            if (display) {
                XCloseDisplay(display);
            }
            return;
        }
        const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
        const Atom saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
        while (!m_stop) {
            const std::optional<XEvent> request =
                waitForEvent(display, window, SelectionRequest, 50ms);
            if (!request || request->xselectionrequest.selection != manager ||
                request->xselectionrequest.target != saveTargets) {
                continue;
            }
            Saved saved = save(display, window);
            answer(display, request->xselectionrequest);
            {
                std::lock_guard lock(m_mutex);
                m_saved = std::move(saved);
            }
            m_changed.notify_all();
        }
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    static Saved save(Display* display, Window window) {
        Saved saved;
        const QByteArray targets = fetch(display, window, XInternAtom(display, "TARGETS", False));
        const auto* atoms = reinterpret_cast<const Atom*>(targets.constData());
        for (qsizetype i = 0; i < targets.size() / qsizetype(sizeof(Atom)); ++i) {
            if (char* name = XGetAtomName(display, atoms[i])) {
                saved.targets.emplace_back(name);
                XFree(name);
            }
        }
        const auto offered = [&](const char* target) {
            return std::find(saved.targets.begin(), saved.targets.end(), target) !=
                   saved.targets.end();
        };
        if (offered("image/png")) {
            saved.png = fetch(display, window, XInternAtom(display, "image/png", False));
        }
        if (offered("UTF8_STRING")) {
            saved.utf8 = fetch(display, window, XInternAtom(display, "UTF8_STRING", False));
        }
        return saved;
    }

    // The CLIPBOARD owner's data for one target, in one piece (a format-32 list as its
    // longs); empty when refused or not answered in time.
    static QByteArray fetch(Display* display, Window window, Atom target) {
        const Atom property = XInternAtom(display, "RAREVO_TEST_SAVED", False);
        XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False), target, property,
                          window, CurrentTime);
        XFlush(display);
        const std::optional<XEvent> notify = waitForEvent(display, window, SelectionNotify, 3s);
        if (!notify || notify->xselection.property == None) {
            return {};
        }
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QByteArray bytes;
        if (XGetWindowProperty(display, window, property, 0, 0x1000000, True, AnyPropertyType,
                               &type, &format, &count, &after, &data) == Success &&
            data) {
            const std::size_t unit = format == 32 ? sizeof(long) : std::size_t(format / 8);
            bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count * unit));
        }
        if (data) {
            XFree(data);
        }
        return bytes;
    }

    static void answer(Display* display, const XSelectionRequestEvent& request) {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.display = display;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = request.property;
        reply.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, NoEventMask, &reply);
        XFlush(display);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    std::atomic<bool> m_owning = false;
    std::atomic<bool> m_stop = false;
    std::optional<Saved> m_saved;
    std::thread m_thread;
};

class ClosingTest : public ::testing::Test {
protected:
    ClosingTest() : m_display(XOpenDisplay(nullptr)) {}
    ~ClosingTest() override {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }

    // Starts the program, has the user do `action` in its main window and closes that
    // window as the window manager's close box does.
    void runAndClose(const char* action) {
        ASSERT_NE(m_display, nullptr);
        m_program.start(QStringLiteral(RAREVO_PROGRAM_WITH_USER), {QString::fromLatin1(action)});
        ASSERT_TRUE(m_program.waitForStarted());
        QByteArray said;
        while (!said.contains('\n') && m_program.waitForReadyRead(30000)) {
            said += m_program.readAllStandardOutput();
        }
        ASSERT_TRUE(said.startsWith("ready ")) << said.toStdString();
        const Window mainWindow = said.mid(6).trimmed().toULong();
        ASSERT_NE(mainWindow, 0u);

        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = mainWindow;
        close.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, mainWindow, False, NoEventMask, &close);
        XFlush(m_display);
    }

    // Whether the program ended by itself in time, with status 0.
    void expectEndedWithStatusZero() {
        // Generous: a program that waited for something would not end at all.
        ASSERT_TRUE(m_program.waitForFinished(30000)) << "still running after the close";
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0);
    }

    // The same beside a clipboard manager; the program ends by itself, and `m_saved` is
    // what the manager kept.
    void runAndCloseBesideAManager(const char* action) {
        ClipboardManager manager;
        ASSERT_TRUE(manager.owning());
        ASSERT_NO_FATAL_FAILURE(runAndClose(action));
        expectEndedWithStatusZero();
        m_saved = manager.waitForSave(5s);
        ASSERT_TRUE(m_saved) << "the program never asked the clipboard manager to save";
    }

    Display* m_display;
    QProcess m_program;
    std::optional<ClipboardManager::Saved> m_saved;
};

TEST_F(ClosingTest, CopiedMaterialImageGoesToTheClipboardManager) {
    ASSERT_NO_FATAL_FAILURE(runAndCloseBesideAManager("copy"));

    const QImage received = QImage::fromData(m_saved->png, "PNG");
    ASSERT_FALSE(received.isNull()) << m_saved->targets.size() << " targets offered";
    EXPECT_EQ(received.convertToFormat(QImage::Format_RGB32), testing::materialImage());
}

TEST_F(ClosingTest, CopiedPathGoesToTheClipboardManager) {
    ASSERT_NO_FATAL_FAILURE(runAndCloseBesideAManager("path"));

    EXPECT_EQ(QString::fromUtf8(m_saved->utf8), QString::fromUtf8(testing::pathText));
}

TEST_F(ClosingTest, WithoutAClipboardManagerTheProgramEndsAtOnce) {
    ASSERT_NE(m_display, nullptr);
    ASSERT_EQ(XGetSelectionOwner(m_display, XInternAtom(m_display, "CLIPBOARD_MANAGER", False)),
              Window(None));

    ASSERT_NO_FATAL_FAILURE(runAndClose("copy"));

    expectEndedWithStatusZero();
    // Qt waits for a clipboard manager only when one is there, and says so when it never
    // answers.
    EXPECT_FALSE(m_program.readAllStandardError().contains("clipboard manager"));
}

} // namespace
} // namespace app
