// The panels of the main window that are shown on demand, and the frames that park
// controls no handler uses.
#include "app/design/design_table.h"
#include "app/design/tables.h"

namespace app::design {
namespace {

// clang-format off
// Pixel-sampler panel FramePics, inside the file browser; hidden at start.
const ControlRow framePicsRows[] = {
    {"ckSample", Kind::CheckBox, 225, 300, 1680, 195, R"(Caption "Sample to Image")", R"(Check to sample to Material Image)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Command4", Kind::CommandButton, 1995, 3390, 175, 180, R"()", R"()", R"(graphical; back &H000000&)"},
    {"cmdColor(9)", Kind::CommandButton, 5445, 3495, 285, 285, R"()", R"(Add SketchUp Color)", R"(graphical; back &H000000&)"},
    {"cmdColor(8)", Kind::CommandButton, 3495, 3240, 285, 285, R"()", R"(Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(7)", Kind::CommandButton, 3495, 2880, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(6)", Kind::CommandButton, 3495, 2520, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(5)", Kind::CommandButton, 3495, 2160, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(4)", Kind::CommandButton, 3495, 1800, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(3)", Kind::CommandButton, 3495, 1440, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(2)", Kind::CommandButton, 3495, 1080, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(1)", Kind::CommandButton, 3495, 720, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"cmdColor(0)", Kind::CommandButton, 3495, 360, 285, 285, R"()", R"(Click to Add SketchUp Color via Ruby Console)", R"(graphical; back &H000000&)"},
    {"TextLayer(0)", Kind::TextBox, 6555, 330, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(1)", Kind::TextBox, 6555, 690, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(2)", Kind::TextBox, 6555, 1050, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(3)", Kind::TextBox, 6555, 1410, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(4)", Kind::TextBox, 6555, 1770, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(5)", Kind::TextBox, 6555, 2130, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(6)", Kind::TextBox, 6555, 2490, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(7)", Kind::TextBox, 6555, 2850, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(8)", Kind::TextBox, 6555, 3210, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"TextLayer(9)", Kind::TextBox, 6555, 3570, 1485, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(9)", Kind::TextBox, 4230, 3465, 1185, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(8)", Kind::TextBox, 2205, 3225, 1245, 345, R"()", R"()", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(7)", Kind::TextBox, 2205, 2850, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(6)", Kind::TextBox, 2205, 2490, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(5)", Kind::TextBox, 2205, 2130, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(4)", Kind::TextBox, 2205, 1770, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(3)", Kind::TextBox, 2205, 1410, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(2)", Kind::TextBox, 2205, 1050, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Text2x(1)", Kind::TextBox, 2205, 690, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"Picture2", Kind::PictureBox, 180, 1455, 1830, 1470, R"()", R"(Click image to sample color to SketchUp Send palette to right)", R"(twips; back &H80000005&; fore &H80000008&; picture JPEG 124x209)"},
    {"Frame2", Kind::Frame, 180, 555, 1845, 825, R"(Caption "Frame2")", R"(Selected Color Preview)", R"(back &H404080&; fore &H80000008&)"},
    {"Text2x(0)", Kind::TextBox, 2205, 330, 1245, 345, R"()", R"(Enter or sample RGB Color value to send to SketchUp)", R"(back &H000000&; fore &HFFFF00&)"},
    {"List1", Kind::ListBox, 4305, 3900, 1785, 255, R"()", R"()", R"(hidden; back &H000000&; fore &HFFFF00&)"},
    {"CDialog1", Kind::CommonDialog, 0, 0, 0, 0, R"()", R"()", R"(invisible at run time)"},
    {"Label2(2)", Kind::Label, 4125, 480, 3570, 255, R"(Caption "Pixel Sampler for SketchUp Color")", R"(Select (click) image preview to view, sample or send colors to SketchUp)", R"(hidden; back &H000000&; fore &HFFC0C0&; MS Sans Serif 9.75pt)"},
};

// SuperBatch panel Frame8, on the window; hidden at start.
const ControlRow frame8Rows[] = {
    {"ckSingleFile", Kind::CheckBox, 1170, 3870, 735, 195, R"(Caption "Single")", R"(Check to add image as selected; no load of image to canvas only preview)", R"(back &H000000&; fore &H8080FF&)"},
    {"ckLoad", Kind::CheckBox, 2115, 3870, 735, 195, R"(Caption "Load")", R"(Check to load image with preview)", R"(back &H000000&; fore &H8080FF&)"},
    {"Command15", Kind::CommandButton, 3720, 3285, 175, 180, R"()", R"(Clear list)", R"(graphical; back &H000000&)"},
    {"List2", Kind::ListBox, 75, 255, 3900, 2955, R"()", R"(SuperBatch List: Double-click item to remove it from list)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"ckAppend", Kind::CheckBox, 2955, 3870, 885, 195, R"(Caption "Append")", R"(Check to append image files to list as applicable directories are selected)", R"(back &H000000&; fore &H8080FF&)"},
    {"Label8(2)", Kind::Label, 75, 3585, 3750, 195, R"(Caption "File:")", R"(Total files sent)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Label8(1)", Kind::Label, 1980, 3285, 1155, 195, R"(Caption "Sent: 0")", R"(Total files sent)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Label8(0)", Kind::Label, 90, 3285, 1200, 195, R"(Caption "0")", R"()", R"(back &H000000&; fore &HFFFFFF&)"},
};

// Floating frame button FrShowFrames(0), on the window; hidden at start.
const ControlRow frShowFramesRows[] = {
    {"cmdShowFrames", Kind::CommandButton, 180, 195, 1890, 480, R"()", R"(Click to show all hidden frames; drag border area to move)", R"(hidden; graphical; picture JPEG 123x29)"},
    {"FrShowFrames(1)", Kind::Frame, 0, 435, 2265, 780, R"()", R"()", R"(back &HFFFFFF&)"},
};

// Parked controls in Frame1(1): never visible. Check1 and Check4 are read as constants.
const ControlRow frame1Rows[] = {
    {"Text1", Kind::TextBox, 135, 10380, 5775, 300, R"()", R"()", R"(hidden; back &H000000&; fore &H0080FF&; MS Sans Serif 9.75pt)"},
    {"Command18(1)", Kind::CommandButton, 645, 690, 165, 165, R"()", R"(This form not on top)", R"(graphical; picture GIF 20x10)"},
    {"Command67", Kind::CommandButton, 570, 930, 400, 400, R"()", R"(Send color to SketchUp after creation of file)", R"(graphical; picture JPEG 20x20)"},
    {"Check1", Kind::CheckBox, 480, 2040, 1305, 225, R"(Caption "Unique suffix"; Value 1)", R"(Append suffix to texture name)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Check2b", Kind::CheckBox, 735, 1410, 945, 225, R"(Caption "Swath"; Value 1)", R"(Sample color swath to small picture box)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Check3", Kind::CheckBox, 825, 765, 1110, 225, R"(Caption "Shoot2SU")", R"(Send to SketchUp after save)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Check4", Kind::CheckBox, 630, 1740, 1245, 225, R"(Caption "Open Both"; Value 1)", R"(Open file in large and small picture boxes)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"Command1x", Kind::CommandButton, 165, 165, 1125, 405, R"(Caption "SU")", R"()", R"()"},
};

// Hidden frame FrameX(30): Imagex takes a thumbnail of every opened file, never seen.
const ControlRow frameXRows[] = {
    {"ckGradPic(1)", Kind::CheckBox, 0, 0, 165, 240, R"(Caption "Image")", R"()", R"(back &H000000&; fore &HFFFFFF&)"},
    {"cmdListHigh", Kind::CommandButton, 0, 0, 210, 195, R"(Caption "Command11")", R"()", R"(hidden)"},
    {"Imagex", Kind::Image, 540, 60, 3135, 2085, R"()", R"(2D Points File preview)", R"(picture JPEG 209x139)"},
};

// Hidden frame Frame9.
const ControlRow frame9Rows[] = {
    {"imStretch", Kind::Image, 60, 90, 3000, 3000, R"()", R"()", R"(hidden; stretch)"},
};

// Image FX panel FrameRGBFX, inside the bottom bar; hidden at start.
const ControlRow frameRGBFXRows[] = {
    {"cmdSetMain2", Kind::CommandButton, 1725, 150, 150, 150, R"()", R"(Retain RGB FX for FX Panel Mods)", R"(graphical; back &H00FF00&)"},
    {"cmdResetRGBSlider", Kind::CommandButton, 1725, 330, 150, 150, R"()", R"(Reset RGB Slider)", R"(graphical; back &H00FF00&)"},
    {"FrameRGBFX2", Kind::Frame, 3390, 135, 1620, 855, R"()", R"()", R"(back &H000000&)"},
    {"Pic1", Kind::PictureBox, 30, 1425, 3435, 1440, R"()", R"()", R"(hidden; auto-size; twips; back &H80C0FF&)"},
    {"cmdNegativeX", Kind::CommandButton, 1080, 225, 250, 250, R"()", R"(Invert)", R"(graphical; picture JPEG 15x15)"},
    {"cmdCopy", Kind::CommandButton, 90, 225, 250, 250, R"()", R"(Revert/Undo All/Start State)", R"(graphical; back &H000000&; picture JPEG 12x12)"},
    {"HSColorShift(0)", Kind::HScrollBar, 285, 825, 3060, 130, R"(Min -255; Max 255; LargeChange 5)", R"()", R"()"},
    {"HSColorShift(2)", Kind::HScrollBar, 285, 525, 3060, 130, R"(Min -255; Max 255; LargeChange 5)", R"()", R"()"},
    {"cmdFlipHoriz", Kind::CommandButton, 450, 225, 250, 250, R"()", R"(Flip Horizontal)", R"(graphical; picture JPEG 15x15)"},
    {"cmdFlipVert", Kind::CommandButton, 750, 225, 250, 250, R"()", R"(Flip Vertical)", R"(graphical; picture JPEG 15x15)"},
    {"cmdGreyScale", Kind::CommandButton, 1380, 225, 250, 250, R"()", R"(Grey Scale)", R"(graphical; picture JPEG 15x15)"},
    {"cmdRGB2RBG", Kind::CommandButton, 1950, 225, 250, 250, R"(Caption "1")", R"(RGB>RBG)", R"()"},
    {"cmdRGB2BGR", Kind::CommandButton, 2235, 225, 250, 250, R"(Caption "2")", R"(RGB>BGR)", R"()"},
    {"cmdRGB2BRG", Kind::CommandButton, 2520, 225, 250, 250, R"(Caption "3")", R"(RGB>BRG)", R"()"},
    {"cmdRGB2GRB", Kind::CommandButton, 2805, 225, 250, 250, R"(Caption "4")", R"(RGB>GRB)", R"()"},
    {"cmdRGB2GBR", Kind::CommandButton, 3090, 225, 250, 250, R"(Caption "5")", R"(RGB>GBR)", R"()"},
    {"HSColorShift(1)", Kind::HScrollBar, 285, 675, 3060, 130, R"(Min -255; Max 255; LargeChange 5)", R"()", R"()"},
    {"Line4", Kind::Line, 3375, 1080, 3375, 90, R"()", R"()", R"(border &HFFC0C0&)"},
    {"LabelRGBx(2)", Kind::Label, 90, 825, 105, 105, R"()", R"()", R"(back &HFF0000&; fore &HFFFFFF&)"},
    {"LabelRGBx(0)", Kind::Label, 90, 525, 105, 105, R"()", R"()", R"(back &H0000FF&; fore &HFFFFFF&)"},
    {"LabelRGBx(1)", Kind::Label, 90, 675, 105, 105, R"()", R"()", R"(back &H008000&; fore &HFFFFFF&)"},
};

// FX buttons FrameRGBFX2. Picture1, picTemp and imgNo lie below the visible part.
const ControlRow frameRGBFX2Rows[] = {
    {"cmdPointalismVert", Kind::CommandButton, 1020, 660, 150, 150, R"()", R"(Windswept Surreal Smudger (Vertical): This FX is retained)", R"(graphical; back &HFF00FF&)"},
    {"ckApplyRGB", Kind::CheckBox, 1410, 615, 200, 200, R"()", R"(Check to always retain FX applied)", R"(graphical; back &H008000&)"},
    {"cmdRGBUndo", Kind::CommandButton, 1395, 255, 200, 200, R"()", R"(Undo last FX)", R"(graphical; back &H0000FF&)"},
    {"imgNo", Kind::PictureBox, 5955, 7965, 135, 135, R"()", R"()", R"(twips; persistent; back &H80000005&; fore &H80000008&)"},
    {"Picture1", Kind::PictureBox, 180, 7800, 1260, 480, R"()", R"()", R"(auto-size; twips; persistent; back &H400040&; fore &H80000008&)"},
    {"picTemp", Kind::PictureBox, 1455, 7830, 1380, 450, R"()", R"()", R"(twips; persistent; back &HFFFFFF&)"},
    {"cmdBlur1", Kind::CommandButton, 525, 660, 150, 150, R"()", R"(Blur)", R"(graphical; back &H004080&)"},
    {"cmdBlur2", Kind::CommandButton, 690, 660, 150, 150, R"()", R"(Blur More)", R"(graphical; back &H0040C0&)"},
    {"cmdNoRed", Kind::CommandButton, 30, 30, 150, 150, R"()", R"(No Red)", R"(graphical; back &H0000FF&)"},
    {"cmdNoBlue", Kind::CommandButton, 195, 30, 150, 150, R"()", R"(No Blue)", R"(graphical; back &H00C000&)"},
    {"cmdNoGreen", Kind::CommandButton, 360, 30, 150, 150, R"()", R"(No Green)", R"(graphical; back &HFF0000&)"},
    {"cmdIncreaseRed", Kind::CommandButton, 525, 30, 150, 150, R"()", R"(Increase Red)", R"(graphical; back &H0000FF&)"},
    {"cmdIncreaseGreen", Kind::CommandButton, 690, 30, 150, 150, R"()", R"(Increase Green)", R"(graphical; back &H00C000&)"},
    {"cmdIncreaseBlue", Kind::CommandButton, 855, 30, 150, 150, R"()", R"(Increase Blue)", R"(graphical; back &HFF0000&)"},
    {"cmdIncreaseRGB", Kind::CommandButton, 30, 240, 150, 150, R"()", R"(Increase RGB)", R"(graphical; back &HFFFFFF&)"},
    {"cmdDecreaseRed", Kind::CommandButton, 195, 240, 150, 150, R"()", R"(Decrease Red)", R"(graphical; back &H0000FF&)"},
    {"cmdDecreaseGreen", Kind::CommandButton, 360, 240, 150, 150, R"()", R"(Decrease Green)", R"(graphical; back &H00C000&)"},
    {"cmdDecreaseBlue", Kind::CommandButton, 525, 240, 150, 150, R"()", R"(Decrease Blue)", R"(graphical; back &HFF0000&)"},
    {"cmdDecreaseRGB", Kind::CommandButton, 690, 240, 150, 150, R"()", R"(Decrease RGB)", R"(graphical; back &HFFFFFF&)"},
    {"cmdGlowInTheDark", Kind::CommandButton, 1020, 450, 150, 150, R"()", R"(Glow)", R"(graphical; back &H00FFFF&)"},
    {"cmdSunShinnyDay", Kind::CommandButton, 1185, 450, 150, 150, R"()", R"(Bright)", R"(graphical; back &H00FFFF&)"},
    {"cmdVividSilk", Kind::CommandButton, 525, 450, 150, 150, R"()", R"(Vivid)", R"(graphical; back &H8080FF&)"},
    {"cmdFlatten", Kind::CommandButton, 1020, 240, 150, 150, R"()", R"(Flatten)", R"(graphical; back &H404040&)"},
    {"cmdSilk", Kind::CommandButton, 360, 450, 150, 150, R"()", R"(Silk)", R"(graphical; back &H8080FF&)"},
    {"cmdSetMain", Kind::CommandButton, 1395, 30, 200, 200, R"()", R"(Retain FX)", R"(graphical; back &H00FF00&)"},
    {"cmdCont33", Kind::CommandButton, 195, 660, 150, 150, R"()", R"(Fast 33% Contrast: This FX is retained)", R"(graphical; back &HFF8080&)"},
    {"cmdNeonNegation", Kind::CommandButton, 1020, 30, 150, 150, R"()", R"(Neon Negate)", R"(graphical)"},
    {"cmdNegative", Kind::CommandButton, 690, 450, 150, 150, R"()", R"(Negate)", R"(graphical; back &H000000&)"},
    {"cmdVividNeg", Kind::CommandButton, 855, 450, 150, 150, R"()", R"(Negate More)", R"(graphical; back &H000000&)"},
    {"cmdIncoherence", Kind::CommandButton, 1185, 30, 150, 150, R"()", R"(Incoherence)", R"(graphical)"},
    {"cmdFlatten2", Kind::CommandButton, 1185, 240, 150, 150, R"()", R"(Flatten2)", R"(graphical; back &H404040&)"},
    {"cmdCont", Kind::CommandButton, 30, 660, 150, 150, R"()", R"(Contrast: This FX is retained)", R"(graphical; back &HFF8080&)"},
    {"cmdPixilated", Kind::CommandButton, 360, 660, 150, 150, R"()", R"(Pixelated)", R"(graphical; back &HFF8080&)"},
    {"cmdPointalism", Kind::CommandButton, 855, 660, 150, 150, R"()", R"(Windswept Surreal Smudger (Horizontal): This FX is retained)", R"(graphical; back &HFF00FF&)"},
    {"cmdDarken", Kind::CommandButton, 195, 450, 150, 150, R"()", R"(Darken)", R"(graphical; back &H000000&)"},
    {"cmdLighten", Kind::CommandButton, 30, 450, 150, 150, R"()", R"(Lighten)", R"(graphical; back &HFFFFFF&)"},
    {"cmdEmboss", Kind::CommandButton, 855, 240, 150, 150, R"()", R"(Emboss)", R"(graphical; back &H404040&)"},
};

// Gradient FX panel FrameGradFX, inside the bottom bar; hidden at start. The picture boxes are buffers below the visible part.
const ControlRow frameGradFXRows[] = {
    {"FrameFormGradFX", Kind::Frame, 3075, 120, 1920, 825, R"(Caption "Form Gradient")", R"(Slide RGB Slider to create form  gradient sampleable for gradient  image; 255-0 Gradation Start (top 3), Finish (bottom 3) RGB color sliders)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"pic1grad", Kind::PictureBox, -360, 2280, 10935, 6375, R"()", R"()", R"(pixels; back &H0000C0&; fore &H80000008&; picture BMP, 24 bits 383x585)"},
    {"pic2grad", Kind::PictureBox, 75, 2880, 10935, 6375, R"()", R"()", R"(pixels; back &HC00000&; fore &H80000008&; picture JPEG 728x410)"},
    {"picDest", Kind::PictureBox, -450, 2205, 10935, 6375, R"()", R"()", R"(pixels; persistent; back &H80000005&; fore &H80000008&)"},
    {"FrameGradFX2", Kind::Frame, 75, 195, 3075, 735, R"()", R"()", R"(back &H000000&)"},
    {"cd", Kind::CommonDialog, 0, 0, 0, 0, R"()", R"()", R"(invisible at run time)"},
    {"Linefx", Kind::Line, 15, 5145, 4995, 5145, R"()", R"()", R"(border &HFF8080&)"},
};

// Form-gradient sliders FrameFormGradFX: RS, GS, BS start colour, RF, GF, BF finish colour.
const ControlRow frameFormGradFXRows[] = {
    {"ckFormDirection", Kind::CheckBox, 1695, 225, 150, 150, R"()", R"(Check for horizontal form gradient)", R"(graphical; picture JPEG 7x7)"},
    {"FrameRGBInfo(5)", Kind::Frame, 120, 675, 75, 75, R"(Caption "Frame9")", R"()", R"(back &HFF0000&)"},
    {"FrameRGBInfo(4)", Kind::Frame, 120, 585, 75, 75, R"(Caption "Frame9")", R"()", R"(back &H00FF00&)"},
    {"FrameRGBInfo(3)", Kind::Frame, 120, 495, 75, 75, R"(Caption "Frame9")", R"()", R"(back &H0000FF&)"},
    {"FrameRGBInfo(2)", Kind::Frame, 120, 390, 75, 75, R"(Caption "Frame9")", R"()", R"(back &HFF0000&)"},
    {"FrameRGBInfo(1)", Kind::Frame, 120, 300, 75, 75, R"(Caption "Frame9")", R"()", R"(back &H00FF00&)"},
    {"FrameRGBInfo(0)", Kind::Frame, 120, 210, 75, 75, R"(Caption "Frame9")", R"(Red Gradient Start)", R"(back &H0000FF&)"},
    {"RS", Kind::HScrollBar, 240, 210, 1395, 75, R"(Value 444; Min 4; Max 1020)", R"()", R"()"},
    {"GS", Kind::HScrollBar, 240, 300, 1395, 75, R"(Value 999; Min 4; Max 1020)", R"()", R"()"},
    {"BS", Kind::HScrollBar, 240, 390, 1395, 75, R"(Value 555; Min 4; Max 1020)", R"()", R"()"},
    {"RF", Kind::HScrollBar, 240, 495, 1395, 75, R"(Value 1020; Min 4; Max 1020)", R"()", R"()"},
    {"GF", Kind::HScrollBar, 240, 585, 1395, 75, R"(Value 1020; Min 4; Max 1020)", R"()", R"()"},
    {"BF", Kind::HScrollBar, 240, 675, 1395, 75, R"(Value 1020; Min 4; Max 1020)", R"()", R"()"},
};

// Image-gradient controls FrameGradFX2. The captioned buttons, chkStretch, optDirection and cmbDirection lie outside the visible part.
const ControlRow frameGradFX2Rows[] = {
    {"ckGradPic(0)", Kind::CheckBox, 750, 60, 750, 240, R"(Caption "Image")", R"(Use image for gradient: Select to load foreground Gradient Image image)", R"(back &H000000&; fore &HFFFFFF&)"},
    {"cmdColorDialog(4)", Kind::CommandButton, 2775, 60, 150, 150, R"()", R"(Pick gradient color)", R"(graphical; back &H0080FF&; picture JPEG 8x8)"},
    {"cmdGradReset", Kind::CommandButton, 2595, 60, 150, 150, R"()", R"(Reset gradient to default)", R"(graphical; back &H000000&; picture JPEG 17x17)"},
    {"cmdSwapPic(2)", Kind::CommandButton, 2325, 60, 240, 240, R"()", R"(Material Image becomes Gradient Image;)", R"(graphical; back &HFFFFFF&; picture JPEG 10x10)"},
    {"cmdSwapPic(1)", Kind::CommandButton, 2055, 60, 240, 240, R"()", R"(Material Image becomes Canvas Image for applied gradient)", R"(graphical; back &HFFFFFF&; picture JPEG 10x10)"},
    {"cmdSwapPic(0)", Kind::CommandButton, 1770, 60, 240, 240, R"()", R"(Swap Image and gradient image; reverses gradient)", R"(graphical; back &HFFFFFF&; picture JPEG 10x10)"},
    {"cmdGradV(0)", Kind::CommandButton, 345, 30, 250, 250, R"()", R"()", R"(graphical; picture JPEG 15x15)"},
    {"optDirection(1)", Kind::OptionButton, 2130, 1185, 525, 240, R"(Caption "V")", R"()", R"(back &H000000&; fore &HFFFFFF&)"},
    {"optDirection(0)", Kind::OptionButton, 1635, 1185, 525, 240, R"(Caption "H")", R"()", R"(back &H000000&; fore &HFFFFFF&)"},
    {"hStart", Kind::HScrollBar, 240, 360, 2715, 165, R"(LargeChange 20)", R"()", R"()"},
    {"hEnd", Kind::HScrollBar, 240, 555, 2715, 165, R"(Value 32767; LargeChange 20)", R"()", R"()"},
    {"cmdCommand1", Kind::CommandButton, 15, 780, 1455, 255, R"(Caption "Choose Picture1")", R"()", R"()"},
    {"cmdCommand2", Kind::CommandButton, 1515, 780, 1455, 255, R"(Caption "Choose Picture2")", R"()", R"()"},
    {"cmdCommand3", Kind::CommandButton, 3015, 780, 1215, 255, R"(Caption "Copy")", R"()", R"()"},
    {"chkStretch", Kind::CheckBox, 1620, 855, 1185, 225, R"(Caption "Stretch"; Value 1)", R"()", R"()"},
    {"cmbDirection", Kind::ComboBox, 15, 1815, 1725, 315, R"(List "Horizontal", "Vertical")", R"()", R"()"},
    {"cmdFlip", Kind::CommandButton, 3015, 1065, 1215, 255, R"(Caption "Flip")", R"()", R"()"},
    {"cmdFormImage", Kind::CommandButton, 15, 1065, 1455, 255, R"(Caption "Command1")", R"()", R"()"},
    {"cmdCommandX", Kind::CommandButton, 1515, 1065, 1455, 255, R"(Caption "Command2")", R"()", R"()"},
    {"Command1", Kind::CommandButton, 2940, 810, 450, 285, R"(Caption "Command1")", R"()", R"()"},
    {"cmdGradV(1)", Kind::CommandButton, 45, 30, 250, 250, R"()", R"()", R"(graphical; picture JPEG 15x15)"},
    {"imgSlider(1)", Kind::Image, 45, 540, 150, 150, R"()", R"(Threshold Slider)", R"(picture JPEG 10x10)"},
    {"imgSlider(0)", Kind::Image, 45, 360, 150, 150, R"()", R"(Gradation Slider)", R"(picture JPEG 10x10)"},
};
// clang-format on

} // namespace

// Lists the containers whose rows are defined in this file, each paired with its row array. Each
// container named here is itself a row of another table: FramePics sits in Frame7, Frame8, Frame9,
// Frame1(1), FrameX(30) and FrShowFrames(0) sit on the window, FrameRGBFX and FrameGradFX sit in
// Frame5, and the other three sit inside those two panels. Its first entries therefore depend on
// permanentTables for their parents, so any walk of both lists in parents-first order has to take
// permanentTables first. A name here has to match its row's name exactly, index included, as in
// FrShowFrames(0).
std::span<const ContainerTable> panelTables() {
    // This is a function-local static, built on the first call and kept until the program ends, so
    // the span returned below stays valid for every caller. Each brace pair turns a row array into
    // a std::span whose length comes from the array itself, so adding or removing a row needs no
    // count kept anywhere. Parents also come before children inside this list. FrameRGBFX2 is a
    // row of frameRGBFXRows, so its entry follows FrameRGBFX. FrameFormGradFX and FrameGradFX2 are
    // rows of frameGradFXRows, so both follow FrameGradFX. Moving a child above its parent breaks
    // that order.
    static const ContainerTable tables[] = {
        {"FramePics", framePicsRows},
        {"Frame8", frame8Rows},
        {"FrShowFrames(0)", frShowFramesRows},
        {"Frame1(1)", frame1Rows},
        {"FrameX(30)", frameXRows},
        {"Frame9", frame9Rows},
        {"FrameRGBFX", frameRGBFXRows},
        {"FrameRGBFX2", frameRGBFX2Rows},
        {"FrameGradFX", frameGradFXRows},
        {"FrameFormGradFX", frameFormGradFXRows},
        {"FrameGradFX2", frameGradFX2Rows},
    };
    // The array converts to a span of all 11 entries, so the caller gets a view into static
    // storage, not a copy, and owns nothing. Inside each table the rows stay in design order, with
    // the first row on top where controls overlap. In frameGradFXRows, the buffers pic1grad,
    // pic2grad and picDest all measure 10935 by 6375 twips and start at nearby points, so they
    // overlap, and pic1grad, listed first, lies above the other two. Reordering rows therefore
    // changes which control covers which, even when no position changes.
    return tables;
}

} // namespace app::design
