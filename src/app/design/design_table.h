#pragma once

// The design of the main window: every control with its container, place, texts,
// tooltip and design state, written as rows that read like the window's design sheet.
// The rows are plain data; design_parse.h turns their text columns into values.

#include <cstdint>
#include <span>

namespace app::design {

enum class Kind {
    Frame,
    CheckBox,
    OptionButton,
    CommandButton,
    PictureBox,
    Image,
    Label,
    TextBox,
    ComboBox,
    ListBox,
    FileList,
    DriveList,
    DirList,
    HScrollBar,
    VScrollBar,
    Shape,
    Line,
    UpDown,
    CommonDialog,
};

// One control or one element of a control array ("cmdMatDirs(8)").
// Positions are twips relative to the container: left, top, width, height; for a
// line the two end points x1, y1, x2, y2. Inside a pixel-scale container (the window
// and PicScroll) the program converts at 15 twips per pixel.
struct ControlRow {
    const char* name;
    Kind kind;
    int left;
    int top;
    int width;
    int height;
    // Caption "..."; Text "..."; Value ...; Min/Max/SmallChange/LargeChange n; List "a", "b"
    const char* values;
    const char* tooltip;
    // hidden; disabled; graphical; back &H..&; fore &H..&; border &H..&; pixels; twips;
    // persistent; auto-size; stretch; no border; MS Sans Serif n pt; picture KIND WxH
    const char* state;
};

// The rows of one container, in design order: the first row lies on top.
struct ContainerTable {
    const char* container; // "" for the window itself
    std::span<const ControlRow> rows;
};

// All containers of the main window, parents before their children.
std::span<const ContainerTable> mainWindowTables();

// The window's own design.
struct WindowDesign {
    const char* caption;
    std::uint32_t backColor;
    std::uint32_t foreColor;
    int clientWidthTwips;
    int clientHeightTwips;
    int iconSize;   // square, pixels
    int iconColors; // palette entries
};
const WindowDesign& mainWindowDesign();

// Design pictures that belong to no control row: the window icon and the splash image.
struct ExtraPicture {
    const char* name;
    const char* picture; // "picture JPEG 438x401"
};
std::span<const ExtraPicture> extraPictures();

} // namespace app::design
