#pragma once

// The picture box: a control, a container with its own scale, and a canvas. Assigning
// its Picture raises Change every time.

#include "forms/canvas.h"
#include "forms/control.h"

namespace forms {

class PictureBox : public Control, public Canvas {
public:
    PictureBox(Container& container, QString name, std::int16_t index = -1);
    ~PictureBox() override;

    // Shares the picture, sizes the box to it when AutoSize is on, then raises Change.
    void setPicture(const forms::Picture& p) override;
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool a);
    // 0 none, 1 fixed single (a 2-pixel border on each side, outside the client area).
    std::int16_t BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(std::int16_t s);
    void setBackColor(Color c) override;
    void Refresh() override;
    // Sizes the box so that its drawing surface (the client area inside the border) is
    // exactly width x height pixels; the position stays. Width and Height measure the
    // box with its border, so a bordered box sized to a picture's pixels in twips
    // draws 4 columns and 4 rows fewer than the picture has.
    void setClientPixelSize(int width, int height);

    Event Change;
    Event Paint;
    Event Resize;

    // Container
    QWidget* clientWidget() const override;
    Control* asControl() override { return this; }
    Form& parentForm() override { return Control::parentForm(); }

    // Canvas
    QSize clientPixelSize() const override;
    Color canvasBackColor() const override { return BackColor(); }
    Color canvasForeColor() const override { return ForeColor(); }

    QPointF eventUnits(QPointF pixel) const override;

protected:
    void canvasChanged() override;
    void sizeChanged() override;
    void checkSize(double widthTwips, double heightTwips) const override;

private:
    int borderPixels() const { return m_borderStyle == 1 ? 2 : 0; }
    void layoutClient();

    bool m_autoSize = false;
    std::int16_t m_borderStyle = 1;
    QPointer<QWidget> m_client;
};

} // namespace forms
