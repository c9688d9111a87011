// The permanent layout of the main window: the controls on the window itself, the file
// browser, the tool strip, the material image panel and the bottom bar.
#include "app/design/design_table.h"
#include "app/design/tables.h"

namespace app::design {
namespace {

// clang-format off
// Controls placed directly on the window.
const ControlRow windowRows[] = {
    {"Frame9", Kind::Frame, 9960, 810, 3180, 3210, R"(Caption "Frame9")", R"()", R"(hidden)"},
    {"Frame7", Kind::Frame, 5190, 4170, 4530, 4080, R"()", R"()", R"(back &H000000&)"},
    {"Frame6", Kind::Frame, 9105, -30, 750, 7920, R"()", R"()", R"(back &H000000&)"},
    {"FrShowFrames(0)", Kind::Frame, 1455, 5055, 2265, 855, R"()", R"(Drag border area to move)", R"(hidden; back &H000000&)"},
    {"ckFloorBar", Kind::CheckBox, 12105, 6945, 930, 195, R"(Caption "Floor Bar")", R"()", R"(hidden)"},
    {"Frame8", Kind::Frame, 5100, 45, 3225, 315, R"(Caption "SuperBatch Send")", R"(Send multiple directories and image types to SketchUp)", R"(hidden; back &H000000&; fore &HFF8080&; MS Sans Serif 9.75pt)"},
    {"Frame1(1)", Kind::Frame, 15165, 6855, 1725, 645, R"(Caption "Frame1")", R"()", R"(hidden; back &H000000&; fore &H80000008&)"},
    {"FrameX(30)", Kind::Frame, 14415, 4860, 4215, 1695, R"()", R"(Points File preview)", R"(hidden; back &HC0C0FF&; fore &H80000008&)"},
    {"picSmall2", Kind::PictureBox, 13815, 480, 5250, 5250, R"()", R"(Click image to sample color to palette; Double click for fast save to app "Textures" directory)", R"(hidden; pixels; persistent; back &H004080&; fore &H80000008&)"},
    {"Frame1(0)", Kind::Frame, -105, -75, 75, 13035, R"(Caption "Frame1")", R"()", R"(back &H000000&; fore &H80000008&)"},
    {"Frame4", Kind::Frame, 5070, -15, 4680, 8160, R"()", R"()", R"(back &H000000&)"},
    {"Frame5", Kind::Frame, -540, 6675, 10290, 1905, R"()", R"(To sample image: Drag mouse-down mouse (upper left to lower right), mouse-up to crop canvas image; Paste or select file to open image to sampling canvas)", R"(back &H000000&)"},
    {"Picture5", Kind::PictureBox, 0, 0, 10935, 6375, R"()", R"()", R"(hidden; pixels; back &H000000&; fore &H80000008&; picture JPEG 728x410)"},
    {"Picture6", Kind::PictureBox, 10455, 975, 10935, 6375, R"()", R"()", R"(hidden; pixels; back &H000000&; fore &H80000008&; picture JPEG 728x410)"},
    {"Picture1b", Kind::PictureBox, 675, 15, 2085, 735, R"()", R"()", R"(hidden; auto-size; pixels; persistent)"},
    {"PicImage", Kind::PictureBox, 525, 120, 4440, 990, R"()", R"()", R"(hidden; auto-size; pixels; back &H80C0FF&)"},
    {"Picture3", Kind::PictureBox, 495, 1200, 4440, 990, R"()", R"()", R"(hidden; auto-size; twips; back &H80C0FF&)"},
    {"Picture4", Kind::PictureBox, 495, 2220, 2085, 735, R"()", R"()", R"(hidden; auto-size; pixels; persistent)"},
    {"PicSwap1", Kind::PictureBox, 285, 5895, 1965, 600, R"()", R"()", R"(hidden; auto-size; pixels; back &H80C0FF&)"},
    {"PicSwap2", Kind::PictureBox, 2295, 5895, 1965, 600, R"()", R"()", R"(hidden; auto-size; pixels; back &H80C0FF&)"},
    {"Picture7", Kind::PictureBox, 1320, 3390, 1950, 1785, R"()", R"()", R"(hidden; twips)"},
    {"Shape3", Kind::Shape, 90, 60, 150, 195, R"()", R"()", R"(hidden)"},
    {"Shape2", Kind::Shape, 0, -15, 405, 375, R"()", R"()", R"(hidden; border &HFFFFFF&)"},
    {"Shape1", Kind::Shape, 15, -75, 405, 375, R"()", R"()", R"(hidden; border &H00FFFF&)"},
};

// File browser Frame7 (the pixel-sampler panel FramePics inside it is in panels_design.cpp).
const ControlRow frame7Rows[] = {
    {"cmdRefreshFile", Kind::CommandButton, 3720, 3420, 165, 195, R"()", R"(Refresh file list)", R"(graphical; back &H008000&)"},
    {"ListHigh", Kind::ListBox, 3300, 2340, 285, 1035, R"()", R"()", R"(hidden)"},
    {"cmdMatDirs(8)", Kind::CommandButton, 4110, 2850, 200, 200, R"()", R"(Go to Industrial Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(9)", Kind::CommandButton, 4110, 3075, 200, 200, R"()", R"(Go to Miscellaneous Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(7)", Kind::CommandButton, 4110, 2625, 200, 200, R"()", R"(Go to Architecture Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(6)", Kind::CommandButton, 4110, 2400, 200, 200, R"()", R"(Go to Bio Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(5)", Kind::CommandButton, 4110, 2175, 200, 200, R"()", R"(Go to Gradient Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(4)", Kind::CommandButton, 4110, 1950, 200, 200, R"()", R"(Go to Color Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(3)", Kind::CommandButton, 4110, 1725, 200, 200, R"()", R"(Go to Metal Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(2)", Kind::CommandButton, 4110, 1500, 200, 200, R"()", R"(Go to Graffiti Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(1)", Kind::CommandButton, 4110, 1275, 200, 200, R"()", R"(Go to Fractal Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdMatDirs(0)", Kind::CommandButton, 4110, 1050, 200, 200, R"()", R"(Go to Art Materials)", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"ListDirs", Kind::ListBox, 4680, 1890, 285, 1425, R"()", R"()", R"(hidden)"},
    {"cmdBackDir", Kind::CommandButton, 4110, 735, 225, 225, R"()", R"(Back to Materials Library)", R"(graphical; picture JPEG 10x10)"},
    {"cmdFullScreen", Kind::CommandButton, 4110, 3435, 290, 290, R"()", R"()", R"(graphical; back &H000000&; picture JPEG 15x15)"},
    {"cmdColorPick", Kind::CommandButton, 4110, 390, 225, 225, R"()", R"(Show Pixel Sampler frame)", R"(graphical; back &H0080FF&; picture JPEG 12x12)"},
    {"FramePics", Kind::Frame, -15, 105, 3915, 300, R"(Caption "Pixel Sampler for SketchUp Color")", R"(Select (click) image preview to view, sample or send colors to SketchUp)", R"(hidden; back &H000000&; fore &HFF8080&; MS Sans Serif 9.75pt)"},
    {"File5", Kind::FileList, 30, 2010, 3840, 1395, R"()", R"(Click to preview image file (jpg, bmp, gif))", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Combo5", Kind::ComboBox, 1695, 3420, 945, 315, R"(Text "*.jpg")", R"(Select image file extension)", R"(back &H000000&; fore &HC0C0FF&)"},
    {"Drive5", Kind::DriveList, 30, 3420, 1635, 315, R"()", R"(Select system drive)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Dir5", Kind::DirList, 30, 330, 3855, 1665, R"()", R"(Tovik Materials Library Support Directories)", R"(back &H000000&; fore &HC0FFC0&)"},
    {"Command14", Kind::CommandButton, 4110, 120, 225, 225, R"()", R"(Show/Hide SuperBatch Image Send Frame)", R"(graphical; back &H000000&; picture JPEG 9x9)"},
    {"ckLock", Kind::CheckBox, 3315, 75, 675, 210, R"(Caption "Lock")", R"(Check to lock current Material Image dimension for crop limits)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"ckKeep", Kind::CheckBox, 2595, 75, 675, 210, R"(Caption "Keep")", R"(Check to keep current Material Image picture; canvas crops, pastes and opens ignored)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"ckOnly", Kind::CheckBox, 1920, 75, 675, 210, R"(Caption "Only")", R"(Check to open image to only Material Image)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Label2(0)", Kind::Label, 45, 60, 2775, 255, R"(Caption "Materials/Images")", R"(Select images to view, sample or send to SketchUp)", R"(back &H000000&; fore &HFFC0C0&; MS Sans Serif 9.75pt)"},
    {"Label8(46)", Kind::Label, 2745, 3420, 1200, 195, R"(Caption "0")", R"()", R"(back &H000000&; fore &HFFFFFF&)"},
};

// Tool strip Frame6.
const ControlRow frame6Rows[] = {
    {"optUnits(2)", Kind::OptionButton, 420, 2025, 120, 150, R"(Caption "Option1")", R"()", R"(graphical)"},
    {"optUnits(0)", Kind::OptionButton, 120, 2025, 120, 150, R"(Caption "Option1"; Value True)", R"(Use value entered (inches in SketchUp))", R"(graphical)"},
    {"optUnits(1)", Kind::OptionButton, 270, 2025, 120, 150, R"(Caption "Option1")", R"(Apply feet to size (x12))", R"(graphical)"},
    {"cmdReMat", Kind::CommandButton, 105, 1815, 150, 150, R"()", R"(Attach new texture to entered SketchUp material name in quotes)", R"(graphical; picture JPEG 5x5)"},
    {"Command2", Kind::CommandButton, 180, 3285, 250, 250, R"()", R"(Toggle: Load all file extensions supported by SketchUp 2016 texture-import; Load defaults previewable)", R"(graphical; back &H000000&; picture JPEG 12x12)"},
    {"cmdOpen2Combo", Kind::CommandButton, 1140, 75, 255, 195, R"(Caption "Command11")", R"()", R"(hidden)"},
    {"cmdResetfCnt", Kind::CommandButton, 1065, 315, 195, 195, R"()", R"(Click to reset increment counter)", R"()"},
    {"Command18(0)", Kind::CommandButton, 240, 60, 165, 165, R"()", R"(This form always On Top)", R"(graphical; picture GIF 20x10)"},
    {"ckAutoPaste", Kind::CheckBox, 135, 930, 150, 150, R"()", R"(Check to auto-paste on form resize if activated and form maximized)", R"(graphical; back &HFF0000&)"},
    {"TextMatSize", Kind::TextBox, 105, 2220, 450, 240, R"(Text "5")", R"(Enter material size in current selected units (from main 3D form))", R"(back &H404040&; fore &HC0C0FF&)"},
    {"ckSize", Kind::CheckBox, 105, 2490, 525, 195, R"(Caption "Sz")", R"(Check to size sent image/material in SketchUp)", R"(back &H000000&; fore &H8080FF&)"},
    {"Command13", Kind::CommandButton, 105, 3690, 400, 400, R"()", R"(SuperBatchSend: Send all images in Super Batch List to SketchUp; Sends SU supported images)", R"(hidden; disabled; graphical; picture JPEG 22x22)"},
    {"Command23", Kind::CommandButton, 120, 255, 300, 300, R"()", R"(Open image file from Windows file dialog)", R"(graphical; picture JPEG 22x21)"},
    {"Command12", Kind::CommandButton, 120, 1440, 300, 300, R"()", R"(Copy current Material Image to left to clipboard; pastes as full screen)", R"(graphical; picture JPEG 17x15)"},
    {"Command5", Kind::CommandButton, 120, 600, 300, 300, R"()", R"(Paste from clipboard)", R"(graphical; picture JPEG 18x16)"},
    {"Command8", Kind::CommandButton, 120, 1110, 300, 300, R"()", R"(Clear the clipboard)", R"(graphical; picture JPEG 18x17)"},
    {"Command10", Kind::CommandButton, 90, 3210, 400, 400, R"()", R"(BatchSend: Send all images in directory to SketchUp; Sends SU supported images)", R"(hidden; disabled; graphical; picture JPEG 22x22)"},
    {"cmdMat2Tovik", Kind::CommandButton, 855, 375, 300, 300, R"()", R"(Send material to main form materials textbox)", R"(hidden; graphical; picture JPEG 15x15)"},
    {"Command6", Kind::CommandButton, 90, 2730, 400, 400, R"()", R"(Send selected material to SketchUp; Sends SU supported images)", R"(graphical; picture JPEG 22x22)"},
    {"Command7", Kind::CommandButton, 90, 2730, 400, 400, R"()", R"(Change entered material name texture in SketchUp to current selected image; Sends SU supported images)", R"(hidden; graphical; picture JPEG 22x22)"},
    {"Line3(1)", Kind::Line, 0, 4170, 4030, 4170, R"()", R"()", R"(border &H404040&)"},
    {"Line1(2)", Kind::Line, 0, 0, 0, 4200, R"()", R"()", R"(border &H404040&)"},
    {"Line2", Kind::Line, 15, 1770, 1065, 1770, R"()", R"()", R"(border &H404040&)"},
};

// Material image panel Frame4.
const ControlRow frame4Rows[] = {
    {"ckNoOpen", Kind::CheckBox, 3690, 735, 390, 285, R"()", R"(Do not open file; get filename)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"FrameMatCanvas", Kind::Frame, 30, 1080, 4000, 3090, R"()", R"()", R"(back &HC0C0C0&)"},
    {"ckGetCount", Kind::CheckBox, 3465, 765, 150, 150, R"()", R"(Check to get increment count from filename when selected in image file listbox; gets highest number on directory open)", R"(graphical; back &H00FF00&)"},
    {"cmdGetTovik(1)", Kind::CommandButton, 3660, 45, 165, 165, R"()", R"(Brenmoor Quillon form)", R"(graphical; picture JPEG 10x10)"},
    {"cmdGetTovik(0)", Kind::CommandButton, 3480, 45, 165, 165, R"()", R"(View User Manual)", R"(graphical; picture JPEG 10x10)"},
    // The counter box is 150 twips wider than the original 375, so that every count up
    // to 32767 shows whole: it starts 135 twips left of the original 2715, in the empty
    // end of ckIncrement's row (narrowed from 1035 to end there, after its caption), and
    // ends 15 twips further right, still clear of the spinner at 3135.
    {"TextLoops", Kind::TextBox, 2580, 765, 525, 240, R"(Text "0")", R"(View/enter file increment count; resets counter to value entered)", R"(back &H404040&; fore &HFFFFFF&)"},
    {"Command3", Kind::CommandButton, 3135, 315, 300, 300, R"()", R"(Fast Save: Save material sample to current path)", R"(graphical; picture JPEG 22x21)"},
    {"ckIncrement", Kind::CheckBox, 1695, 780, 885, 195, R"(Caption "Increment")", R"(Check to increment file name suffix starting at entered value in textbox to the right)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Frame3", Kind::Frame, 15, 4170, 4335, 3765, R"(Caption "Materials Images")", R"()", R"(back &H000000&)"},
    {"UpDown4", Kind::UpDown, 3135, 765, 255, 240, R"()", R"(Click to change file increment value)", R"()"},
    {"textProfileName", Kind::ComboBox, 120, 315, 2970, 360, R"(Text "Enter Material Name")", R"(Fast Save: Select/Enter file and material name for save; select Increment Checkbox to increment)", R"(back &H000000&; fore &HFFFFFF&; MS Sans Serif 9.75pt)"},
    {"textProfileNamebk", Kind::TextBox, 105, 330, 3000, 360, R"(Text "TextureName")", R"(Fast Save: Current file and material name for save; overwrites without prompt; double-click to randomize; select Increment Checkbox to increment)", R"(back &H000000&; fore &HFFFFFF&; MS Sans Serif 12pt)"},
    {"FrameMatCanvas2", Kind::Frame, 3465, 285, 570, 405, R"()", R"(Thumbnail of current Material Image)", R"(back &HC0C0C0&)"},
    {"Line3(2)", Kind::Line, 0, 1050, 4030, 1050, R"()", R"()", R"(border &H404040&)"},
    {"Line3(0)", Kind::Line, 30, 720, 4060, 720, R"()", R"()", R"(border &HFF8080&)"},
    {"Label2(3)", Kind::Label, 105, 750, 1740, 255, R"(Caption "Material Image")", R"(Image below is the new material save image; click to send to Sampling Canvas)", R"(back &H000000&; fore &HFFC0C0&; MS Sans Serif 9.75pt)"},
    {"Line1(1)", Kind::Line, 0, -300, 0, 6625, R"()", R"()", R"(border &HFF8080&)"},
    {"Label2(1)", Kind::Label, 90, 30, 3450, 255, R"(Caption "Materials/Image Name")", R"(Image name being viewed and ready for send to SketchUp; If image not present as file, save image before sending)", R"(back &H000000&; fore &HFFC0C0&; MS Sans Serif 9.75pt)"},
};

// Inside FrameMatCanvas.
const ControlRow frameMatCanvasRows[] = {
    {"PicScroll", Kind::PictureBox, 0, 0, 4000, 3090, R"()", R"(Preview Background; no image data)", R"(pixels; back &HC0C0C0&; fore &H80000008&)"},
};

// Inside the viewport PicScroll (pixel scale).
const ControlRow picScrollRows[] = {
    {"Frame10", Kind::Frame, 3870, 2955, 165, 150, R"()", R"()", R"()"},
    {"VSImage", Kind::VScrollBar, 3870, 0, 105, 2955, R"(Max 900; SmallChange 5; LargeChange 50)", R"()", R"()"},
    {"HSImage", Kind::HScrollBar, 0, 2955, 3885, 105, R"(Max 1400; SmallChange 5; LargeChange 50)", R"()", R"()"},
    {"picSmall", Kind::PictureBox, 0, 15, 3675, 3000, R"()", R"(Preview of material image to save; right-click to send to Sampling Canvas)", R"(pixels; persistent; no border; back &H000000&; fore &H80000008&)"},
};

// Inside FrameMatCanvas2.
const ControlRow frameMatCanvas2Rows[] = {
    {"Image1", Kind::Image, 15, 30, 495, 330, R"()", R"(Thumbnail of current Material Image)", R"(stretch)"},
};

// Bottom bar Frame5 (the panels FrameRGBFX and FrameGradFX are in panels_design.cpp).
const ControlRow frame5Rows[] = {
    {"cmdColorDialog(3)", Kind::CommandButton, 3600, 30, 165, 195, R"()", R"(Show Gradient FX)", R"(graphical; back &H000000&; picture JPEG 17x17)"},
    {"cmdHideFrame(1)", Kind::CommandButton, 5430, 45, 165, 195, R"()", R"(Hide All Frames)", R"(graphical; back &HFFFFFF&)"},
    {"cmdHideFrame(0)", Kind::CommandButton, 5250, 45, 165, 195, R"()", R"(Hide/Show Frame Right Toggle)", R"(graphical; back &HFFFFFF&)"},
    {"cmdColorDialog(2)", Kind::CommandButton, 3405, 30, 165, 195, R"()", R"(Show Canvas Image FX)", R"(graphical; back &HFF00FF&)"},
    {"ckUseFormCanvas", Kind::CheckBox, 3795, 30, 1515, 210, R"(Caption "Form as Canvas")", R"(Check to apply form canvas background to opened images sampleable area; re-open any already opened image after checking)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"cmdColorDialog(1)", Kind::CommandButton, 3210, 30, 165, 195, R"()", R"(Change Sampling Canvas background color)", R"(graphical; back &H404040&)"},
    {"cmdColorDialog(0)", Kind::CommandButton, 3015, 30, 165, 195, R"()", R"(Change Crop Window Hairline color)", R"(graphical; back &H00FFFF&)"},
    {"TextCrop(0)", Kind::TextBox, 2130, 30, 420, 195, R"(Text "200")", R"(Enter Click-Crop height dimension size for initial single click sample dimensions)", R"(back &H404040&; fore &HFFFF00&)"},
    {"TextCrop(1)", Kind::TextBox, 2565, 30, 420, 195, R"(Text "200")", R"(Enter Click-Crop width dimension size for initial single click sample dimensions)", R"(back &H404040&; fore &HFFFF00&)"},
    {"FrameRGBFX", Kind::Frame, 555, 225, 5055, 1020, R"(Caption "Image FX")", R"(Canvas Image FX for Sampling)", R"(hidden; back &H000000&; fore &HFF8080&)"},
    {"FrameGradFX", Kind::Frame, 555, 225, 5055, 1020, R"(Caption "Gradient FX")", R"()", R"(hidden; back &H000000&; fore &HFF8080&)"},
    {"Line1(0)", Kind::Line, 0, 0, 50070, 0, R"()", R"()", R"(border &HFF8080&)"},
    {"lblPubPath", Kind::Label, 600, 270, 5115, 645, R"()", R"(Current path and file name; double-click to copy path to clipboard)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Label3", Kind::Label, 555, 15, 2520, 210, R"(Caption "Sampling Canvas")", R"(To sample image: Drag mouse-down mouse (upper left to lower right), mouse-up to crop canvas image; Paste or select file to open image to sampling canvas)", R"(fore &HFF8080&)"},
    {"Label1", Kind::Label, 600, 870, 5070, 360, R"(Caption "Mouse Window: Screen Sampler Crop")", R"(To sample image: Drag mouse-down mouse (upper left to lower right), mouse-up to crop canvas image; Paste or select file to open image to sampling canvas)", R"(back &H000000&; fore &HFFFFFF&; MS Sans Serif 13.5pt)"},
};
// clang-format on

} // namespace

// Lists the containers of the permanent layout with their rows, starting with the window. Each
// later container is a row of an earlier one. Frame7, Frame6, Frame4 and Frame5 are rows of
// windowRows, FrameMatCanvas and FrameMatCanvas2 are rows of frame4Rows, and PicScroll is the
// single row of frameMatCanvasRows, so the chain window, Frame4, FrameMatCanvas, PicScroll keeps
// parents before children. The other frames on the window get their rows from panelTables.
// Frame1(0), Frame3 and Frame10 have a table in neither list, so no rows are placed inside them.
std::span<const ContainerTable> permanentTables() {
    // This is a function-local static, built on the first call and alive until the program ends,
    // so the span returned below stays valid for every caller. Each row array becomes a std::span
    // sized from the array, so rows can be added without keeping a count. PicScroll is one of the
    // pixel-scale containers, converted at 15 twips per pixel. VSImage's left of 3870 twips gives
    // 258 pixels and HSImage's width of 3885 gives 259, so the two bars overlap by one pixel. The
    // small Frame10 at 3870, 2955 sits in the corner where the bars meet.
    static const ContainerTable tables[] = {
        {"", windowRows},
        {"Frame7", frame7Rows},
        {"Frame6", frame6Rows},
        {"Frame4", frame4Rows},
        {"FrameMatCanvas", frameMatCanvasRows},
        {"PicScroll", picScrollRows},
        {"FrameMatCanvas2", frameMatCanvas2Rows},
        {"Frame5", frame5Rows},
    };
    // Returns a view of all 8 entries, not a copy. Rows in each table stay in design order, with
    // the first row on top, and that order matters where rows share a place. In frame6Rows,
    // Command6 and Command7 share the rectangle 90, 2730, 400 by 400; Command6 comes first and is
    // shown, while Command7 starts hidden. In frame5Rows, FrameRGBFX and FrameGradFX share 555,
    // 225, 5055 by 1020 and both start hidden, with FrameRGBFX above. Sorting rows by name or
    // position would change which control of such a pair covers the other.
    return tables;
}

} // namespace app::design
