#pragma once

// A form: a top-level window whose client area is a canvas. The window's own position
// and size are in screen twips; the client area has the form's scale.

#include "forms/canvas.h"

#include <QPointer>
#include <QWidget>

namespace forms {

class FormWidget;

// Where a window that opens centred on a work area puts its frame's top-left corner, given
// its client area and the frame around it, for each direction: the whole frame centred
// where it fits; else, where the client area fits, the client area inside the work area
// with as much of the frame before it (the title bar) as the work area leaves room for;
// else at the work area's edge, where the title bar can be reached.
QPoint openingPlace(const QRect& workArea, QSize client, const QMargins& frame);

class Form : public Canvas, public UserInput {
public:
    explicit Form(QString name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return m_name; }

    // Container
    QWidget* clientWidget() const override;
    Form& parentForm() override { return *this; }

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // 0 normal, 1 minimized, 2 maximized. Changing it raises Resize, at once, except when
    // a shown window is maximized: then Resize runs once the window system has given the
    // window its size.
    std::int16_t WindowState() const { return m_windowState; }
    void setWindowState(std::int16_t state);
    std::int16_t MousePointer() const { return m_mousePointer; }
    void setMousePointer(std::int16_t pointer);
    Color BackColor() const { return m_backColor; }
    void setBackColor(Color c);
    Color ForeColor() const { return m_foreColor; }
    void setForeColor(Color c);
    // 0 none, 1 fixed single, 2 sizable.
    std::int16_t BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(std::int16_t style);
    void setIcon(const forms::Picture& icon);

    // The window in screen twips, frame included.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top = qQNaN(), double width = qQNaN(), double height = qQNaN());
    // The client area in twips (design size).
    void setClientSizeTwips(double width, double height);
    // Where the window opens: 0 where Left and Top put it; 2 centred on the work area of its
    // screen, its frame as the window system will draw it (openingPlace). Set before the
    // window is first shown, as a design sets it.
    std::int16_t StartUpPosition() const { return m_startUpPosition; }
    void setStartUpPosition(std::int16_t position);
    // Whether the form sees the keys pressed in its window before the control with the
    // focus does: each press (auto-repeat aside) raises KeyDown first.
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool preview);

    bool Visible() const { return m_visible; }
    bool isLoaded() const { return m_loaded; }
    // Raises Load once (the form's first use); see also forms::Load.
    void ensureLoaded();
    // Loads when needed, shows the window, then raises Resize and Activate, in that
    // order, whatever Qt reports meanwhile. Showing a shown form only brings it forward.
    void Show();
    void Hide();
    // Closes the window: QueryUnload, then Unload; either may cancel (see forms::Unload).
    // A form that is unloaded can be loaded again. Returns whether it was unloaded.
    bool unloadForm(std::int16_t unloadMode = 1);
    // A native window id, as other programs see the window.
    std::uintptr_t hWnd();
    QWidget* widget() const;
    void Refresh() override;

    Event Load;
    Event Resize;
    Event Activate;
    Event Deactivate;
    Event Paint;
    QueryUnloadEvent QueryUnload;
    CancelEvent Unload;
    Event Click;
    Event DblClick;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;
    DragOverEvent DragOver;
    DragDropEvent DragDrop;
    // A key pressed in the window, with KeyPreview on. The key code is the toolkit's: 27
    // Escape, 13 Enter, 32 Space, 16 Shift, 17 Control, '0'..'9', 'A'..'Z'; a key without
    // one raises nothing. A handler that sets the code to 0 keeps the key from the control.
    KeyEvent KeyDown;

    // User input from the window (also how tests act as the user). Positions are client
    // pixels; handlers get them in the form's scale.
    void userMouseDown(std::int16_t button, std::int16_t shift, QPointF pixel) override;
    void userMouseMove(std::int16_t button, std::int16_t shift, QPointF pixel) override;
    void userMouseUp(std::int16_t button, std::int16_t shift, QPointF pixel) override;
    void userClick() override;
    void userDblClick() override;
    // A key pressed in the window: KeyDown when KeyPreview is on. Returns whether the key
    // goes on to the control with the focus.
    bool userKeyDown(std::int16_t keyCode, std::int16_t shift);
    // The close box or the window manager asks to close: QueryUnload (mode 0), Unload.
    void userCloseRequest();
    // Qt reports a new client size or activation.
    void userResized(QSize clientPixels);
    void userActivated();
    void userStateChanged(std::int16_t state);

    QSize clientPixelSize() const override { return m_clientPixels; }
    Color canvasBackColor() const override { return m_backColor; }
    Color canvasForeColor() const override { return m_foreColor; }

    // The form that was last activated by Show or by the user, or nullptr.
    static Form* activeForm();

protected:
    void canvasChanged() override;

private:
    void applyWindowState();
    void applySizeHints();
    void placeOnOpening();
    void fireDeactivate();
    void fireResizeIfChanged();
    QSize frameExtra() const;
    QPoint framePosition() const;

    QString m_name;
    QPointer<FormWidget> m_widget;
    QString m_caption;
    std::int16_t m_windowState = 0;
    std::int16_t m_mousePointer = 0;
    std::int16_t m_borderStyle = 2;
    std::int16_t m_startUpPosition = 0;
    Color m_backColor = systemButtonFace;
    Color m_foreColor = systemButtonText;
    bool m_visible = false;
    bool m_loaded = false;
    bool m_showing = false;
    QSize m_clientPixels{640, 480};
    QSize m_normalClientPixels{640, 480};
    QPoint m_normalPos{0, 0};
    QSize m_lastResizeReported{-1, -1};
    std::int16_t m_lastStateReported = -1;
    bool m_resizePending = false;
    bool m_keyPreview = false;
};

} // namespace forms
