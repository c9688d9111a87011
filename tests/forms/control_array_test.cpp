/*
 * Checks that a control array keeps the indices it was given, even when they are sparse. The form
 * adds 0, 1 and 2 to one frame and 46 to another, so the count, the bounds and the index list all
 * come from those four entries. A missing index fails with error 340, and a repeated index is
 * refused. A handler installed with `on` receives the element's index before the event's own
 * arguments. It also reaches elements added after it was installed.
 */
#include "forms/forms.h"

#include <gtest/gtest.h>

namespace {

struct ArrayForm : forms::Form {
    ArrayForm() : forms::Form("FrmArrays") {
        // The guard is held for the whole constructor body, so it covers every `add` below.
        forms::ConstructionGuard building;
        for (std::int16_t i : {0, 1, 2}) {
            Label8.add(i, frameA);
        }
        Label8.add(46, frameB);
    }
    forms::Frame frameA{*this, "Frame7"};
    forms::Frame frameB{*this, "Frame4"};
    // Label8 starts empty; the constructor fills it. ckGradPic stays empty until a test adds to
    // it.
    forms::ControlArray<forms::Label> Label8{"Label8"};
    forms::ControlArray<forms::CheckBox> ckGradPic{"ckGradPic"};
};

TEST(ControlArrayTest, KeepsTheOriginalSparseIndices) {
    ArrayForm f;
    // Count is the number of elements (4), while UBound is the highest index (46); the gap 3 to 45
    // holds nothing.
    EXPECT_EQ(f.Label8.Count(), 4);
    EXPECT_EQ(f.Label8.LBound(), 0);
    EXPECT_EQ(f.Label8.UBound(), 46);
    EXPECT_EQ(f.Label8(46).Index(), 46);
    EXPECT_EQ(f.Label8(46).Name(), "Label8");
    // Each element keeps the container passed to `add`, so 46 sits in frameB and 2 in frameA.
    EXPECT_EQ(&f.Label8(46).container(), &f.frameB);
    EXPECT_EQ(&f.Label8(2).container(), &f.frameA);
    EXPECT_EQ(f.Label8.indices(), (std::vector<std::int16_t>{0, 1, 2, 46}));
    try {
        f.Label8(3);
        ADD_FAILURE() << "a missing element was found";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.number, 340);
    }
    // Index 46 is taken, so adding it again fails even though the container differs.
    EXPECT_THROW(f.Label8.add(46, f.frameA), forms::Error);
}

TEST(ControlArrayTest, HandlersGetTheIndexFirst) {
    ArrayForm f;
    std::vector<int> clicked;
    f.Label8.on(&forms::Label::Click, [&](std::int16_t Index) { clicked.push_back(Index); });
    f.Label8(46).userClick();
    f.Label8(0).userClick();
    EXPECT_EQ(clicked, (std::vector<int>{46, 0}));

    // Events with arguments pass them after the index; later elements get the handler too.
    std::vector<std::pair<int, int>> values;
    f.ckGradPic.on(&forms::CheckBox::Click, [&](std::int16_t Index) {
        values.emplace_back(Index, f.ckGradPic(Index).Value());
    });
    f.ckGradPic.add(1, f.frameA);
    // The assignment raises Click, and the handler reading `f.ckGradPic(Index)` already sees the
    // new value 1.
    f.ckGradPic(1).setValue(1);
    EXPECT_EQ(values, (std::vector<std::pair<int, int>>{{1, 1}}));

    float seenX = 0;
    int seenIndex = -1;
    f.Label8.on(&forms::Label::MouseMove,
                [&](std::int16_t Index, std::int16_t, std::int16_t, float x, float) {
                    seenIndex = Index;
                    seenX = x;
                });
    // The move is 4 pixels in, and the handler gets 4 × 15 = 60.
    f.Label8(2).userMouseMove(0, 0, QPointF(4, 0));
    EXPECT_EQ(seenIndex, 2);
    EXPECT_FLOAT_EQ(seenX, 60); // inside a frame: twips
}

} // namespace
