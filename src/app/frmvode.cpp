/*
 * Keeps the main window as a single lazily created object and wires up all of its controls.
 * instance() builds it on first use, marking the startup timer once after construction and once
 * after ensureLoaded. hasInstance() only checks for it, and discardInstance() destroys it, so the
 * next instance() builds and loads a fresh one. The constructor lets m_design create every
 * control, binds each member reference to its control or array, and then runs the window design
 * and the bind steps in a fixed order.
 */
#include "app/frmvode.h"

#include "app/design/design_table.h"
#include "app/startup_timing.h"

#include <memory>

namespace app {

namespace {

// The function-local static is created on the first call and holds the only window. It is empty
// until instance() runs and again after discardInstance().
std::unique_ptr<FrmVodE>& slot() {
    static std::unique_ptr<FrmVodE> window;
    return window;
}

} // namespace

// The window is stored in the slot before ensureLoaded runs. A call to instance() made during
// loading therefore gets this same window instead of building a second one.
FrmVodE& FrmVodE::instance() {
    auto& window = slot();
    if (!window) {
        window = std::make_unique<FrmVodE>();
        // The two marks split the startup time between constructing the window and loading it.
        startupTiming().mark(QStringLiteral("main window built"));
        window->ensureLoaded();
        startupTiming().mark(QStringLiteral("main window loaded"));
    }
    return *window;
}

// Checking the slot never creates the window.
bool FrmVodE::hasInstance() {
    return slot() != nullptr;
}

// Resetting the slot runs the window's destructor. A later instance() then constructs and loads a
// new window.
void FrmVodE::discardInstance() {
    slot().reset();
}

// Every control is built from the design rows by m_design, then bound by name here; a
// name or kind that does not match its row throws at the first construction.
FrmVodE::FrmVodE()
    : forms::Form(QStringLiteral("FrmVodE")), m_design(*this, design::mainWindowTables()),
      Frame9(m_design.control<forms::Frame>("Frame9")),
      Frame7(m_design.control<forms::Frame>("Frame7")),
      Frame6(m_design.control<forms::Frame>("Frame6")),
      FrShowFrames(m_design.array<forms::Frame>("FrShowFrames")),
      ckFloorBar(m_design.control<forms::CheckBox>("ckFloorBar")),
      Frame8(m_design.control<forms::Frame>("Frame8")),
      Frame1(m_design.array<forms::Frame>("Frame1")),
      FrameX(m_design.array<forms::Frame>("FrameX")),
      picSmall2(m_design.control<forms::PictureBox>("picSmall2")),
      Frame4(m_design.control<forms::Frame>("Frame4")),
      Frame5(m_design.control<forms::Frame>("Frame5")),
      Picture5(m_design.control<forms::PictureBox>("Picture5")),
      Picture6(m_design.control<forms::PictureBox>("Picture6")),
      Picture1b(m_design.control<forms::PictureBox>("Picture1b")),
      PicImage(m_design.control<forms::PictureBox>("PicImage")),
      Picture3(m_design.control<forms::PictureBox>("Picture3")),
      Picture4(m_design.control<forms::PictureBox>("Picture4")),
      PicSwap1(m_design.control<forms::PictureBox>("PicSwap1")),
      PicSwap2(m_design.control<forms::PictureBox>("PicSwap2")),
      Picture7(m_design.control<forms::PictureBox>("Picture7")),
      Shape3(m_design.control<forms::Shape>("Shape3")),
      Shape2(m_design.control<forms::Shape>("Shape2")),
      Shape1(m_design.control<forms::Shape>("Shape1")),
      cmdRefreshFile(m_design.control<forms::CommandButton>("cmdRefreshFile")),
      ListHigh(m_design.control<forms::ListBox>("ListHigh")),
      cmdMatDirs(m_design.array<forms::CommandButton>("cmdMatDirs")),
      ListDirs(m_design.control<forms::ListBox>("ListDirs")),
      cmdBackDir(m_design.control<forms::CommandButton>("cmdBackDir")),
      cmdFullScreen(m_design.control<forms::CommandButton>("cmdFullScreen")),
      cmdColorPick(m_design.control<forms::CommandButton>("cmdColorPick")),
      FramePics(m_design.control<forms::Frame>("FramePics")),
      File5(m_design.control<forms::FileListBox>("File5")),
      Combo5(m_design.control<forms::ComboBox>("Combo5")),
      Drive5(m_design.control<forms::DriveListBox>("Drive5")),
      Dir5(m_design.control<forms::DirListBox>("Dir5")),
      Command14(m_design.control<forms::CommandButton>("Command14")),
      ckLock(m_design.control<forms::CheckBox>("ckLock")),
      ckKeep(m_design.control<forms::CheckBox>("ckKeep")),
      ckOnly(m_design.control<forms::CheckBox>("ckOnly")),
      Label2(m_design.array<forms::Label>("Label2")),
      Label8(m_design.array<forms::Label>("Label8")),
      optUnits(m_design.array<forms::OptionButton>("optUnits")),
      cmdReMat(m_design.control<forms::CommandButton>("cmdReMat")),
      Command2(m_design.control<forms::CommandButton>("Command2")),
      cmdOpen2Combo(m_design.control<forms::CommandButton>("cmdOpen2Combo")),
      cmdResetfCnt(m_design.control<forms::CommandButton>("cmdResetfCnt")),
      Command18(m_design.array<forms::CommandButton>("Command18")),
      ckAutoPaste(m_design.control<forms::CheckBox>("ckAutoPaste")),
      TextMatSize(m_design.control<forms::TextBox>("TextMatSize")),
      ckSize(m_design.control<forms::CheckBox>("ckSize")),
      Command13(m_design.control<forms::CommandButton>("Command13")),
      Command23(m_design.control<forms::CommandButton>("Command23")),
      Command12(m_design.control<forms::CommandButton>("Command12")),
      Command5(m_design.control<forms::CommandButton>("Command5")),
      Command8(m_design.control<forms::CommandButton>("Command8")),
      Command10(m_design.control<forms::CommandButton>("Command10")),
      cmdMat2Tovik(m_design.control<forms::CommandButton>("cmdMat2Tovik")),
      Command6(m_design.control<forms::CommandButton>("Command6")),
      Command7(m_design.control<forms::CommandButton>("Command7")),
      Line3(m_design.array<forms::Line>("Line3")), Line1(m_design.array<forms::Line>("Line1")),
      Line2(m_design.control<forms::Line>("Line2")),
      ckNoOpen(m_design.control<forms::CheckBox>("ckNoOpen")),
      FrameMatCanvas(m_design.control<forms::Frame>("FrameMatCanvas")),
      ckGetCount(m_design.control<forms::CheckBox>("ckGetCount")),
      cmdGetTovik(m_design.array<forms::CommandButton>("cmdGetTovik")),
      TextLoops(m_design.control<forms::TextBox>("TextLoops")),
      Command3(m_design.control<forms::CommandButton>("Command3")),
      ckIncrement(m_design.control<forms::CheckBox>("ckIncrement")),
      Frame3(m_design.control<forms::Frame>("Frame3")),
      UpDown4(m_design.control<forms::UpDown>("UpDown4")),
      textProfileName(m_design.control<forms::ComboBox>("textProfileName")),
      textProfileNamebk(m_design.control<forms::TextBox>("textProfileNamebk")),
      FrameMatCanvas2(m_design.control<forms::Frame>("FrameMatCanvas2")),
      PicScroll(m_design.control<forms::PictureBox>("PicScroll")),
      Frame10(m_design.control<forms::Frame>("Frame10")),
      VSImage(m_design.control<forms::VScrollBar>("VSImage")),
      HSImage(m_design.control<forms::HScrollBar>("HSImage")),
      picSmall(m_design.control<forms::PictureBox>("picSmall")),
      Image1(m_design.control<forms::Image>("Image1")),
      cmdColorDialog(m_design.array<forms::CommandButton>("cmdColorDialog")),
      cmdHideFrame(m_design.array<forms::CommandButton>("cmdHideFrame")),
      ckUseFormCanvas(m_design.control<forms::CheckBox>("ckUseFormCanvas")),
      TextCrop(m_design.array<forms::TextBox>("TextCrop")),
      FrameRGBFX(m_design.control<forms::Frame>("FrameRGBFX")),
      FrameGradFX(m_design.control<forms::Frame>("FrameGradFX")),
      lblPubPath(m_design.control<forms::Label>("lblPubPath")),
      Label3(m_design.control<forms::Label>("Label3")),
      Label1(m_design.control<forms::Label>("Label1")),
      ckSample(m_design.control<forms::CheckBox>("ckSample")),
      Command4(m_design.control<forms::CommandButton>("Command4")),
      cmdColor(m_design.array<forms::CommandButton>("cmdColor")),
      TextLayer(m_design.array<forms::TextBox>("TextLayer")),
      Text2x(m_design.array<forms::TextBox>("Text2x")),
      Picture2(m_design.control<forms::PictureBox>("Picture2")),
      Frame2(m_design.control<forms::Frame>("Frame2")),
      List1(m_design.control<forms::ListBox>("List1")),
      CDialog1(m_design.control<forms::CommonDialog>("CDialog1")),
      ckSingleFile(m_design.control<forms::CheckBox>("ckSingleFile")),
      ckLoad(m_design.control<forms::CheckBox>("ckLoad")),
      Command15(m_design.control<forms::CommandButton>("Command15")),
      List2(m_design.control<forms::ListBox>("List2")),
      ckAppend(m_design.control<forms::CheckBox>("ckAppend")),
      cmdShowFrames(m_design.control<forms::CommandButton>("cmdShowFrames")),
      Text1(m_design.control<forms::TextBox>("Text1")),
      Command67(m_design.control<forms::CommandButton>("Command67")),
      Check1(m_design.control<forms::CheckBox>("Check1")),
      Check2b(m_design.control<forms::CheckBox>("Check2b")),
      Check3(m_design.control<forms::CheckBox>("Check3")),
      Check4(m_design.control<forms::CheckBox>("Check4")),
      Command1x(m_design.control<forms::CommandButton>("Command1x")),
      ckGradPic(m_design.array<forms::CheckBox>("ckGradPic")),
      cmdListHigh(m_design.control<forms::CommandButton>("cmdListHigh")),
      Imagex(m_design.control<forms::Image>("Imagex")),
      imStretch(m_design.control<forms::Image>("imStretch")),
      cmdSetMain2(m_design.control<forms::CommandButton>("cmdSetMain2")),
      cmdResetRGBSlider(m_design.control<forms::CommandButton>("cmdResetRGBSlider")),
      FrameRGBFX2(m_design.control<forms::Frame>("FrameRGBFX2")),
      Pic1(m_design.control<forms::PictureBox>("Pic1")),
      cmdNegativeX(m_design.control<forms::CommandButton>("cmdNegativeX")),
      cmdCopy(m_design.control<forms::CommandButton>("cmdCopy")),
      HSColorShift(m_design.array<forms::HScrollBar>("HSColorShift")),
      cmdFlipHoriz(m_design.control<forms::CommandButton>("cmdFlipHoriz")),
      cmdFlipVert(m_design.control<forms::CommandButton>("cmdFlipVert")),
      cmdGreyScale(m_design.control<forms::CommandButton>("cmdGreyScale")),
      cmdRGB2RBG(m_design.control<forms::CommandButton>("cmdRGB2RBG")),
      cmdRGB2BGR(m_design.control<forms::CommandButton>("cmdRGB2BGR")),
      cmdRGB2BRG(m_design.control<forms::CommandButton>("cmdRGB2BRG")),
      cmdRGB2GRB(m_design.control<forms::CommandButton>("cmdRGB2GRB")),
      cmdRGB2GBR(m_design.control<forms::CommandButton>("cmdRGB2GBR")),
      Line4(m_design.control<forms::Line>("Line4")),
      LabelRGBx(m_design.array<forms::Label>("LabelRGBx")),
      cmdPointalismVert(m_design.control<forms::CommandButton>("cmdPointalismVert")),
      ckApplyRGB(m_design.control<forms::CheckBox>("ckApplyRGB")),
      cmdRGBUndo(m_design.control<forms::CommandButton>("cmdRGBUndo")),
      imgNo(m_design.control<forms::PictureBox>("imgNo")),
      Picture1(m_design.control<forms::PictureBox>("Picture1")),
      picTemp(m_design.control<forms::PictureBox>("picTemp")),
      cmdBlur1(m_design.control<forms::CommandButton>("cmdBlur1")),
      cmdBlur2(m_design.control<forms::CommandButton>("cmdBlur2")),
      cmdNoRed(m_design.control<forms::CommandButton>("cmdNoRed")),
      cmdNoBlue(m_design.control<forms::CommandButton>("cmdNoBlue")),
      cmdNoGreen(m_design.control<forms::CommandButton>("cmdNoGreen")),
      cmdIncreaseRed(m_design.control<forms::CommandButton>("cmdIncreaseRed")),
      cmdIncreaseGreen(m_design.control<forms::CommandButton>("cmdIncreaseGreen")),
      cmdIncreaseBlue(m_design.control<forms::CommandButton>("cmdIncreaseBlue")),
      cmdIncreaseRGB(m_design.control<forms::CommandButton>("cmdIncreaseRGB")),
      cmdDecreaseRed(m_design.control<forms::CommandButton>("cmdDecreaseRed")),
      cmdDecreaseGreen(m_design.control<forms::CommandButton>("cmdDecreaseGreen")),
      cmdDecreaseBlue(m_design.control<forms::CommandButton>("cmdDecreaseBlue")),
      cmdDecreaseRGB(m_design.control<forms::CommandButton>("cmdDecreaseRGB")),
      cmdGlowInTheDark(m_design.control<forms::CommandButton>("cmdGlowInTheDark")),
      cmdSunShinnyDay(m_design.control<forms::CommandButton>("cmdSunShinnyDay")),
      cmdVividSilk(m_design.control<forms::CommandButton>("cmdVividSilk")),
      cmdFlatten(m_design.control<forms::CommandButton>("cmdFlatten")),
      cmdSilk(m_design.control<forms::CommandButton>("cmdSilk")),
      cmdSetMain(m_design.control<forms::CommandButton>("cmdSetMain")),
      cmdCont33(m_design.control<forms::CommandButton>("cmdCont33")),
      cmdNeonNegation(m_design.control<forms::CommandButton>("cmdNeonNegation")),
      cmdNegative(m_design.control<forms::CommandButton>("cmdNegative")),
      cmdVividNeg(m_design.control<forms::CommandButton>("cmdVividNeg")),
      cmdIncoherence(m_design.control<forms::CommandButton>("cmdIncoherence")),
      cmdFlatten2(m_design.control<forms::CommandButton>("cmdFlatten2")),
      cmdCont(m_design.control<forms::CommandButton>("cmdCont")),
      cmdPixilated(m_design.control<forms::CommandButton>("cmdPixilated")),
      cmdPointalism(m_design.control<forms::CommandButton>("cmdPointalism")),
      cmdDarken(m_design.control<forms::CommandButton>("cmdDarken")),
      cmdLighten(m_design.control<forms::CommandButton>("cmdLighten")),
      cmdEmboss(m_design.control<forms::CommandButton>("cmdEmboss")),
      FrameFormGradFX(m_design.control<forms::Frame>("FrameFormGradFX")),
      pic1grad(m_design.control<forms::PictureBox>("pic1grad")),
      pic2grad(m_design.control<forms::PictureBox>("pic2grad")),
      picDest(m_design.control<forms::PictureBox>("picDest")),
      FrameGradFX2(m_design.control<forms::Frame>("FrameGradFX2")),
      cd(m_design.control<forms::CommonDialog>("cd")),
      Linefx(m_design.control<forms::Line>("Linefx")),
      ckFormDirection(m_design.control<forms::CheckBox>("ckFormDirection")),
      FrameRGBInfo(m_design.array<forms::Frame>("FrameRGBInfo")),
      RS(m_design.control<forms::HScrollBar>("RS")), GS(m_design.control<forms::HScrollBar>("GS")),
      BS(m_design.control<forms::HScrollBar>("BS")), RF(m_design.control<forms::HScrollBar>("RF")),
      GF(m_design.control<forms::HScrollBar>("GF")), BF(m_design.control<forms::HScrollBar>("BF")),
      cmdGradReset(m_design.control<forms::CommandButton>("cmdGradReset")),
      cmdSwapPic(m_design.array<forms::CommandButton>("cmdSwapPic")),
      cmdGradV(m_design.array<forms::CommandButton>("cmdGradV")),
      optDirection(m_design.array<forms::OptionButton>("optDirection")),
      hStart(m_design.control<forms::HScrollBar>("hStart")),
      hEnd(m_design.control<forms::HScrollBar>("hEnd")),
      cmdCommand1(m_design.control<forms::CommandButton>("cmdCommand1")),
      cmdCommand2(m_design.control<forms::CommandButton>("cmdCommand2")),
      cmdCommand3(m_design.control<forms::CommandButton>("cmdCommand3")),
      chkStretch(m_design.control<forms::CheckBox>("chkStretch")),
      cmbDirection(m_design.control<forms::ComboBox>("cmbDirection")),
      cmdFlip(m_design.control<forms::CommandButton>("cmdFlip")),
      cmdFormImage(m_design.control<forms::CommandButton>("cmdFormImage")),
      cmdCommandX(m_design.control<forms::CommandButton>("cmdCommandX")),
      Command1(m_design.control<forms::CommandButton>("Command1")),
      imgSlider(m_design.array<forms::Image>("imgSlider")) {
    // Runs after every member reference is bound, so the design and the bind steps can use any
    // control. The bindings in turn need m_design to be constructed before them, which C++ decides
    // by the order members are declared in the class.
    applyWindowDesign();
    // The bind steps run one after another in this fixed order. A throw from any of them leaves
    // the window unconstructed, and instance() then leaves the slot empty.
    bindLifecycle();
    bindCanvas();
    bindPanels();
    bindLibrary();
    bindSketchup();
    bindFxPanel();
}

// Members are destroyed before the Form base. When m_design's destructor reparents the controls
// onto the form and frees them, the form is therefore still alive. The bound references need no
// cleanup of their own.
FrmVodE::~FrmVodE() = default;

} // namespace app
