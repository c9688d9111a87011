// The form lifecycle on a real X server with a window manager: Qt's own show, resize,
// state and activation events must not add handler runs to the layer's order.

#include "forms/forms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

void settle(int ms = 400) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

struct LoggedForm : forms::Form {
    LoggedForm() : forms::Form("FrmVodE") {
        setScaleMode(3);
        setBorderStyle(1);
        setClientSizeTwips(9705, 7935);
        Load = [this] { log.push_back("Load"); };
        Resize = [this] { log.push_back("Resize " + std::to_string(WindowState())); };
        Activate = [this] { log.push_back("Activate"); };
    }
    Log log;
};

TEST(X11FormTest, ShowAndMaximizeRaiseTheirEventsOnce) {
    LoggedForm f;
    f.Show();
    settle();
    EXPECT_EQ(f.log, (Log{"Load", "Resize 0", "Activate"}));
    EXPECT_EQ(f.widget()->size(), QSize(647, 529));
    f.log.clear();
    f.setWindowState(2);
    settle();
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.front(), "Resize 2");
    EXPECT_EQ(f.log.size(), 1u) << "a maximize raised Resize more than once";
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), f.widget()->width());
    f.log.clear();
    f.setWindowState(0);
    settle();
    EXPECT_EQ(f.log, Log{"Resize 0"});
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 529);
}

TEST(X11FormTest, ClosingTheWindowAsksTheForm) {
    LoggedForm f;
    int queries = 0;
    f.QueryUnload = [&](std::int16_t& cancel, std::int16_t mode) {
        ++queries;
        EXPECT_EQ(mode, 0);
        cancel = 1;
    };
    f.Show();
    settle();
    f.widget()->close();
    settle(100);
    EXPECT_EQ(queries, 1);
    EXPECT_TRUE(f.widget()->isVisible());
}

} // namespace
