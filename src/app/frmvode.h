#pragma once

// The main window. One class holds the state of the running program; its handlers live
// in the folders of their subsystems, each of which wires its own handlers in one
// bind...() function called from the constructor:
//
//   src/app            construction, start-up, activation, close, layout (lifecycle.cpp,
//                      layout.cpp), the canvas pixel buffers (canvas_buffers.cpp)
//   src/app/canvas     paste and copy, crop by mouse, open onto the canvas
//                                                                -> bindCanvas()
//   src/app/panels     panels, frames and window modes, the user-manual button
//                                                                -> bindPanels()
//   src/library        library browser, opening a file, naming and counter, Fast Save,
//                      material image preview                    -> bindLibrary()
//   src/sketchup       Ruby Console sends, batch sends, colour palette -> bindSketchup()
//   src/fxpanel        FX buttons, contrast, whole-image operations, gradients
//                                                                -> bindFxPanel()
//
// Controls are built from the design rows (app/design) before any member below is bound;
// nothing fires while they are built. Positions inside the window and PicScroll are
// pixels; inside frames, twips.

#include "app/design_builder.h"
#include "core/runtime.h"
#include "forms/commondialog.h"
#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/filelists.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "forms/picturebox.h"
#include "fxpanel/fxpanel_state.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

class FrmVodE : public forms::Form {
public:
    // The one main window of the run, created and loaded (Form_Load) on first use.
    static FrmVodE& instance();
    static bool hasInstance();
    // Tests only: ends the current window so that the next instance() starts afresh.
    static void discardInstance();

    FrmVodE();
    ~FrmVodE() override;

    // The controls as built from the design rows (tests walk them).
    const DesignBuilder& design() const { return m_design; }

private:
    // Built first: owns every control; the references below point into it.
    DesignBuilder m_design;

public:
    // ===== Public members ===============================================================
    forms::Flag gradVpub = forms::False; // image gradient last rendered vertically
    forms::Flag gradHpub = forms::False; // image gradient last rendered horizontally
    forms::Variant xs;                   // crop start, canvas pixels; 0 after every crop
    forms::Variant ys;
    forms::Variant zippo;                   // a flag: the crop is under way
    forms::Variant PubPath;                 // path of the file selected in File5
    forms::Variant fCnt;                    // increment counter, mirrored by TextLoops
    forms::Flag doNotClip = forms::False;   // the crop under way was cancelled
    forms::Flag firstLoad = forms::False;   // first normal-state activation still pending
    QString textProfilenamePub;             // prefix waiting to go back into textProfileName
    forms::Variant pixelValuePub;           // colour last sampled
    forms::Flag ClipwasLast = forms::False; // the canvas came from the clipboard
    forms::Variant frX;                     // last drag point of the floating panel
    forms::Variant frY;

    // ===== Start-up, close and layout (src/app) =========================================
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void Form_Resize();
    // The two layouts of Form_Resize; W and H are the maximized window's width and height
    // in twips. It fills the work area of its screen and is laid out from its own corner.
    void LayoutMaximized(double W, double H);
    void LayoutNormal();
    // The SuperBatch panel at the top of the material frame, as the maximized window has it.
    void PlaceSuperBatchMaximized();
    // The maximized right-hand column's heights: the material picture, the file browser and
    // the row under the file list, for the client area's height and what the browser shows.
    void placeMaximizedColumn();
    double highestRowTop() const;
    // The box in the corner of the material image's scroll bars, where the vertical one ends.
    void placeScrollCorner();
    // Sizes bmPic1 from Pic1 and bmPicImage from PicImage (after a paste or an open).
    void SizeCanvasPixelBuffers();

    // ===== Canvas (src/app/canvas), panels and window modes (src/app/panels) ============
    // Paste and copy
    void Command5_Click();
    void Command12_Click();
    void Command8_Click();
    // The thumbnail Image1, sized by the fit rule from a start size (twips) and showing
    // picSmall's persistent image; the paste, the crop and the open use it. A failing step
    // is skipped, or raised for a caller with its own error handler (the crop's release).
    enum class OnFailure { Skip, Raise };
    void fitThumbnail(double startWidth, double startHeight, OnFailure onFailure = OnFailure::Skip);
    // Crop by mouse
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Escape pressed in the window during a crop cancels it.
    void Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    // Panels, frames and window modes
    void cmdColorDialog_Click(std::int16_t Index);
    void cmdColorDialog_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift,
                                  float X, float Y);
    void ckLock_Click();
    void ckUseFormCanvas_Click();
    void cmdHideFrame_Click(std::int16_t Index);
    void cmdShowFrames_Click();
    void cmdShowFrames_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void FrShowFrames_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift,
                                float X, float Y);
    void FrShowFrames_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift,
                                float X, float Y);
    void FrShowFrames_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                              float Y);
    void FrShowFrames_DragDrop(std::int16_t Index, forms::Control& Source, float X, float Y);
    void Form_DragOver(forms::Control& Source, float X, float Y, std::int16_t State);
    void Form_DragDrop(forms::Control& Source, float X, float Y);
    void cmdFullScreen_Click();
    void cmdFullScreen_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Command18_Click(std::int16_t Index);
    void SetTopMost(forms::Form& TheForm, forms::Flag TopMost);
    void cmdColorPick_Click();
    void Label2_Click(std::int16_t Index);
    void Frame1_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                          float Y);
    void Frame3_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Frame4_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Frame5_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void FrameRGBFX_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Label2_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                          float Y);
    void Dir5_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void File5_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Open a picture onto the canvas
    void Command23_Click();
    void LoadImageByExtension(const QString& Filename);
    // User manual
    void cmdGetTovik_Click(std::int16_t Index);

    // ===== Material library, naming and saving (src/library) ============================
    // Library browser
    void Drive5_Change();
    void Dir5_Change();
    void Dir5_Click();
    void Combo5_Change();
    void Combo5_Click();
    void Combo5_EditDone();
    void cmdMatDirs_Click(std::int16_t Index);
    void cmdBackDir_Click();
    void cmdRefreshFile_Click();
    void Command2_Click();
    // The count caption Label8(46) follows File5 whenever the list reads its folder.
    void File5_EntriesRead();
    // Re-reads the file list for its two side lists: the suffix values in ListHigh (and
    // the counter from them when Get Count is ticked) and, when the SuperBatch panel asks
    // for it, every file path appended to List2. Run after File5 was pointed at a folder.
    void RefreshFileList();
    // The highest-suffix scan over ListHigh: the counter text follows the running maximum
    // while it stays below 20000 and Increment is ticked.
    void HighestSuffixScan();
    // Appends the suffix value of every entry of File5 to ListHigh (Get Count and the
    // first activation count this way).
    void AppendSuffixValues();
    // Opening a library file
    void File5_Click();
    // Opening picture files (src/app/picture_opens.cpp), for the library's file list,
    // Open Picture, start-up and the batch sends.
    // The picture of a file the user opens (an entry of File5, Open Picture), decoded once
    // before anything changes. A file whose picture cannot be shown gives none and is
    // told in one message that names it and gives the loader's reason: at once, or, when
    // the open is one of those a HeldOpens runs, by that hold.
    std::optional<forms::Picture> pictureToOpen(const QString& path);
    // Holds the failures of the opens that one action of the user makes one after
    // another (start-up, the refresh, a batch send). Only the opens made inside run()
    // are the action's: an open that the user makes meanwhile, during a yield of the
    // action (a batch's pause), is another action's and is told as that one tells it.
    // The opens run() runs must not yield. A later open of the action that succeeds
    // drops a held failure, so tell() shows at most one message: the last open's, when
    // it failed. A failure not told is dropped with the hold. A hold run inside another
    // hold's run() takes the opens it runs itself, and tells them itself.
    class HeldOpens {
    public:
        explicit HeldOpens(FrmVodE& window);
        HeldOpens(const HeldOpens&) = delete;
        HeldOpens& operator=(const HeldOpens&) = delete;
        // Runs code that opens files (selects entries of File5); the failures of its
        // opens are held here.
        void run(const std::function<void()>& opens);
        void tell();

    private:
        friend class FrmVodE;
        FrmVodE& m_window;
        std::optional<QString> m_failure;
    };
    // Naming and counter
    void cmdOpen2Combo_Click();
    void textProfileName_Click();
    void textProfileName_DblClick();
    void TextLoops_Change();
    void UpDown4_DownClick();
    void UpDown4_UpClick();
    void cmdResetfCnt_Click();
    void ckIncrement_Click();
    void ckGetCount_Click();
    // Fast Save
    void Command3_Click();
    void Command3_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void SaveJPG(forms::Variant& fn, std::int32_t& LHDC, std::int32_t iwide, std::int32_t ihite);
    // Material image preview
    void picSmall_Change();
    void picSmall_Click();
    void HSImage_Change();
    void HSImage_Scroll();
    void VSImage_Change();
    void VSImage_Scroll();
    void lblPubPath_DblClick();

    // ===== SketchUp bridge and colour palette (src/sketchup) ============================
    void Command6_Click();
    void Command7_Click();
    void cmdReMat_Click();
    void PauseTime();
    void PauseTime2();
    void Command10_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void List2_Click();
    void List2_DblClick();
    void cmdColor_Click(std::int16_t Index);
    void Command4_Click();
    void Picture2_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Picture2_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Picture2_Click();
    void Picture2_DblClick();
    void picSmall_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void picSmall_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);

    // ===== Image FX and gradient panel (src/fxpanel) ====================================
    // FX buttons, undo and retain
    void cmdNoRed_Click();
    void cmdNoBlue_Click();
    void cmdNoGreen_Click();
    void cmdIncreaseRed_Click();
    void cmdIncreaseGreen_Click();
    void cmdIncreaseBlue_Click();
    void cmdNeonNegation_Click();
    void cmdIncoherence_Click();
    void cmdIncreaseRGB_Click();
    void cmdDecreaseRed_Click();
    void cmdDecreaseGreen_Click();
    void cmdDecreaseBlue_Click();
    void cmdDecreaseRGB_Click();
    void cmdEmboss_Click();
    void cmdFlatten_Click();
    void cmdFlatten2_Click();
    void cmdLighten_Click();
    void cmdDarken_Click();
    void cmdSilk_Click();
    void cmdVividSilk_Click();
    void cmdNegative_Click();
    void cmdVividNeg_Click();
    void cmdGlowInTheDark_Click();
    void cmdSunShinnyDay_Click();
    void cmdPixilated_Click();
    void cmdBlur1_Click();
    void cmdBlur2_Click();
    void cmdPointalism_Click();
    void cmdPointalismVert_Click();
    void BlurMoreVert();
    void cmdSetMain_Click();
    void cmdSetMain2_Click();
    void cmdRGBUndo_Click();
    void cmdResetRGBSlider_Click();
    void ckApplyRGB_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void cmdRGBUndo_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void cmdSetMain_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void ckUseFormCanvas_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // Contrast and colour helpers
    void cmdCont_Click();
    void cmdCont33_Click();
    static std::int16_t GetRed(std::int32_t Color);
    static std::int16_t GetGreen(std::int32_t Color);
    static std::int16_t GetBlue(std::int32_t Color);
    static void ByteMe(std::int16_t& TempVar);
    // Whole-image operations
    void CaptureCanvasPixels();
    void CommitCanvasPixels();
    void cmdCopy_Click();
    void cmdFlipHoriz_Click();
    void cmdFlipVert_Click();
    void cmdNegativeX_Click();
    void cmdGreyScale_Click();
    void cmdRGB2RBG_Click();
    void cmdRGB2BGR_Click();
    void cmdRGB2BRG_Click();
    void cmdRGB2GRB_Click();
    void cmdRGB2GBR_Click();
    void HSColorShift_Change(std::int16_t Index);
    // Image gradient blend
    void cmdGradV_Click(std::int16_t Index);
    void RenderGradientBlend();
    void StretchPictureToBox(forms::PictureBox& Box, const forms::Picture& Pic);
    static std::int32_t BlendValue(double Alpha);
    void AlphaGradient(forms::PictureBox& Dest, double DestWidth, double DestHeight,
                       forms::PictureBox& Src, double SrcWidth, double SrcHeight, double StartPos,
                       double EndPos, double Direction);
    void chkStretch_Click();
    void cmbDirection_Change();
    void cmbDirection_Click();
    void hStart_Change();
    void hStart_Scroll();
    void hEnd_Change();
    void hEnd_Scroll();
    void cmdSwapPic_Click(std::int16_t Index);
    void cmdGradReset_Click();
    void ckGradPic_Click(std::int16_t Index);
    // Form gradient
    void RS_Change();
    void GS_Change();
    void BS_Change();
    void RF_Change();
    void GF_Change();
    void BF_Change();
    void ckFormDirection_Click();
    void UpdateFormGradient();
    void FormGradient(forms::Form& TheForm, std::int16_t& RedStart, std::int16_t& GreenStart,
                      std::int16_t& BlueStart, std::int16_t& RedEnd, std::int16_t& GreenEnd,
                      std::int16_t& BlueEnd);
    // The window's own picture, as every form's. A picture other than the one the last
    // form gradient gave the window lets go of the canvas that gradient was painted over
    // (src/fxpanel/form_gradient.cpp).
    void setPicture(const forms::Picture& picture) override;

    // ===== Controls =====================================================================

    // Controls placed directly on the window.
    forms::Frame& Frame9;
    forms::Frame& Frame7;
    forms::Frame& Frame6;
    forms::ControlArray<forms::Frame>& FrShowFrames;
    forms::CheckBox& ckFloorBar;
    forms::Frame& Frame8;
    forms::ControlArray<forms::Frame>& Frame1;
    forms::ControlArray<forms::Frame>& FrameX;
    forms::PictureBox& picSmall2;
    forms::Frame& Frame4;
    forms::Frame& Frame5;
    forms::PictureBox& Picture5;
    forms::PictureBox& Picture6;
    forms::PictureBox& Picture1b;
    forms::PictureBox& PicImage;
    forms::PictureBox& Picture3;
    forms::PictureBox& Picture4;
    forms::PictureBox& PicSwap1;
    forms::PictureBox& PicSwap2;
    forms::PictureBox& Picture7;
    forms::Shape& Shape3;
    forms::Shape& Shape2;
    forms::Shape& Shape1;

    // File browser Frame7 .
    forms::CommandButton& cmdRefreshFile;
    forms::ListBox& ListHigh;
    forms::ControlArray<forms::CommandButton>& cmdMatDirs;
    forms::ListBox& ListDirs;
    forms::CommandButton& cmdBackDir;
    forms::CommandButton& cmdFullScreen;
    forms::CommandButton& cmdColorPick;
    forms::Frame& FramePics;
    forms::FileListBox& File5;
    forms::ComboBox& Combo5;
    forms::DriveListBox& Drive5;
    forms::DirListBox& Dir5;
    forms::CommandButton& Command14;
    forms::CheckBox& ckLock;
    forms::CheckBox& ckKeep;
    forms::CheckBox& ckOnly;
    forms::ControlArray<forms::Label>& Label2;
    forms::ControlArray<forms::Label>& Label8;

    // Tool strip Frame6.
    forms::ControlArray<forms::OptionButton>& optUnits;
    forms::CommandButton& cmdReMat;
    forms::CommandButton& Command2;
    forms::CommandButton& cmdOpen2Combo;
    forms::CommandButton& cmdResetfCnt;
    forms::ControlArray<forms::CommandButton>& Command18;
    forms::CheckBox& ckAutoPaste;
    forms::TextBox& TextMatSize;
    forms::CheckBox& ckSize;
    forms::CommandButton& Command13;
    forms::CommandButton& Command23;
    forms::CommandButton& Command12;
    forms::CommandButton& Command5;
    forms::CommandButton& Command8;
    forms::CommandButton& Command10;
    forms::CommandButton& cmdMat2Tovik;
    forms::CommandButton& Command6;
    forms::CommandButton& Command7;
    forms::ControlArray<forms::Line>& Line3;
    forms::ControlArray<forms::Line>& Line1;
    forms::Line& Line2;

    // Material image panel Frame4.
    forms::CheckBox& ckNoOpen;
    forms::Frame& FrameMatCanvas;
    forms::CheckBox& ckGetCount;
    forms::ControlArray<forms::CommandButton>& cmdGetTovik;
    forms::TextBox& TextLoops;
    forms::CommandButton& Command3;
    forms::CheckBox& ckIncrement;
    forms::Frame& Frame3;
    forms::UpDown& UpDown4;
    forms::ComboBox& textProfileName;
    forms::TextBox& textProfileNamebk;
    forms::Frame& FrameMatCanvas2;

    // Inside FrameMatCanvas.
    forms::PictureBox& PicScroll;

    // Inside the viewport PicScroll (pixel scale).
    forms::Frame& Frame10;
    forms::VScrollBar& VSImage;
    forms::HScrollBar& HSImage;
    forms::PictureBox& picSmall;

    // Inside FrameMatCanvas2.
    forms::Image& Image1;

    // Bottom bar Frame5.
    forms::ControlArray<forms::CommandButton>& cmdColorDialog;
    forms::ControlArray<forms::CommandButton>& cmdHideFrame;
    forms::CheckBox& ckUseFormCanvas;
    forms::ControlArray<forms::TextBox>& TextCrop;
    forms::Frame& FrameRGBFX;
    forms::Frame& FrameGradFX;
    forms::Label& lblPubPath;
    forms::Label& Label3;
    forms::Label& Label1;

    // controls no handler uses.

    // Pixel-sampler panel FramePics, inside the file browser; hidden at start.
    forms::CheckBox& ckSample;
    forms::CommandButton& Command4;
    forms::ControlArray<forms::CommandButton>& cmdColor;
    forms::ControlArray<forms::TextBox>& TextLayer;
    forms::ControlArray<forms::TextBox>& Text2x;
    forms::PictureBox& Picture2;
    forms::Frame& Frame2;
    forms::ListBox& List1;
    forms::CommonDialog& CDialog1;

    // SuperBatch panel Frame8, on the window; hidden at start.
    forms::CheckBox& ckSingleFile;
    forms::CheckBox& ckLoad;
    forms::CommandButton& Command15;
    forms::ListBox& List2;
    forms::CheckBox& ckAppend;

    // Floating frame button FrShowFrames(0), on the window; hidden at start.
    forms::CommandButton& cmdShowFrames;

    // Parked controls in Frame1(1): never visible. Check1 and Check4 are read as constants.
    forms::TextBox& Text1;
    forms::CommandButton& Command67;
    forms::CheckBox& Check1;
    forms::CheckBox& Check2b;
    forms::CheckBox& Check3;
    forms::CheckBox& Check4;
    forms::CommandButton& Command1x;

    // Hidden frame FrameX(30): Imagex takes a thumbnail of every opened file, never seen.
    forms::ControlArray<forms::CheckBox>& ckGradPic;
    forms::CommandButton& cmdListHigh;
    forms::Image& Imagex;

    // Hidden frame Frame9.
    forms::Image& imStretch;

    // Image FX panel FrameRGBFX, inside the bottom bar; hidden at start.
    forms::CommandButton& cmdSetMain2;
    forms::CommandButton& cmdResetRGBSlider;
    forms::Frame& FrameRGBFX2;
    forms::PictureBox& Pic1;
    forms::CommandButton& cmdNegativeX;
    forms::CommandButton& cmdCopy;
    forms::ControlArray<forms::HScrollBar>& HSColorShift;
    forms::CommandButton& cmdFlipHoriz;
    forms::CommandButton& cmdFlipVert;
    forms::CommandButton& cmdGreyScale;
    forms::CommandButton& cmdRGB2RBG;
    forms::CommandButton& cmdRGB2BGR;
    forms::CommandButton& cmdRGB2BRG;
    forms::CommandButton& cmdRGB2GRB;
    forms::CommandButton& cmdRGB2GBR;
    forms::Line& Line4;
    forms::ControlArray<forms::Label>& LabelRGBx;

    // FX buttons FrameRGBFX2. Picture1, picTemp and imgNo lie below the visible part.
    forms::CommandButton& cmdPointalismVert;
    forms::CheckBox& ckApplyRGB;
    forms::CommandButton& cmdRGBUndo;
    forms::PictureBox& imgNo;
    forms::PictureBox& Picture1;
    forms::PictureBox& picTemp;
    forms::CommandButton& cmdBlur1;
    forms::CommandButton& cmdBlur2;
    forms::CommandButton& cmdNoRed;
    forms::CommandButton& cmdNoBlue;
    forms::CommandButton& cmdNoGreen;
    forms::CommandButton& cmdIncreaseRed;
    forms::CommandButton& cmdIncreaseGreen;
    forms::CommandButton& cmdIncreaseBlue;
    forms::CommandButton& cmdIncreaseRGB;
    forms::CommandButton& cmdDecreaseRed;
    forms::CommandButton& cmdDecreaseGreen;
    forms::CommandButton& cmdDecreaseBlue;
    forms::CommandButton& cmdDecreaseRGB;
    forms::CommandButton& cmdGlowInTheDark;
    forms::CommandButton& cmdSunShinnyDay;
    forms::CommandButton& cmdVividSilk;
    forms::CommandButton& cmdFlatten;
    forms::CommandButton& cmdSilk;
    forms::CommandButton& cmdSetMain;
    forms::CommandButton& cmdCont33;
    forms::CommandButton& cmdNeonNegation;
    forms::CommandButton& cmdNegative;
    forms::CommandButton& cmdVividNeg;
    forms::CommandButton& cmdIncoherence;
    forms::CommandButton& cmdFlatten2;
    forms::CommandButton& cmdCont;
    forms::CommandButton& cmdPixilated;
    forms::CommandButton& cmdPointalism;
    forms::CommandButton& cmdDarken;
    forms::CommandButton& cmdLighten;
    forms::CommandButton& cmdEmboss;

    // Gradient FX panel FrameGradFX, inside the bottom bar; hidden at start. The picture boxes are
    // buffers below the visible part.
    forms::Frame& FrameFormGradFX;
    forms::PictureBox& pic1grad;
    forms::PictureBox& pic2grad;
    forms::PictureBox& picDest;
    forms::Frame& FrameGradFX2;
    forms::CommonDialog& cd;
    forms::Line& Linefx;

    // Form-gradient sliders FrameFormGradFX: RS, GS, BS start colour, RF, GF, BF finish colour.
    forms::CheckBox& ckFormDirection;
    forms::ControlArray<forms::Frame>& FrameRGBInfo;
    forms::HScrollBar& RS;
    forms::HScrollBar& GS;
    forms::HScrollBar& BS;
    forms::HScrollBar& RF;
    forms::HScrollBar& GF;
    forms::HScrollBar& BF;

    // Image-gradient controls FrameGradFX2. The captioned buttons, chkStretch, optDirection and
    // cmbDirection lie outside the visible part.
    forms::CommandButton& cmdGradReset;
    forms::ControlArray<forms::CommandButton>& cmdSwapPic;
    forms::ControlArray<forms::CommandButton>& cmdGradV;
    forms::ControlArray<forms::OptionButton>& optDirection;
    forms::HScrollBar& hStart;
    forms::HScrollBar& hEnd;
    forms::CommandButton& cmdCommand1;
    forms::CommandButton& cmdCommand2;
    forms::CommandButton& cmdCommand3;
    forms::CheckBox& chkStretch;
    forms::ComboBox& cmbDirection;
    forms::CommandButton& cmdFlip;
    forms::CommandButton& cmdFormImage;
    forms::CommandButton& cmdCommandX;
    forms::CommandButton& Command1;
    forms::ControlArray<forms::Image>& imgSlider;

private:
    friend struct FrmVodEInspector; // tests read the private members

    // ===== Private members ==============================================================
    fxpanel::PanelState m_fx; // the FX panel's own state (src/fxpanel)
    // The last left press was refused for its click-crop size: no crop started, so its
    // release (when the message box has not taken it) has nothing to finish. Cleared by
    // the next press.
    bool m_clickSizeRefused = false;
    // A batch send is under way (it yields in its pauses): the other sends, clearing the
    // SuperBatch list and removing an entry wait until it ends.
    bool m_batchRunning = false;
    // The hold whose run() is under way: it holds the failures of the opens made now.
    HeldOpens* m_holdingOpens = nullptr;

    // ===== Wiring, one function per folder ==============================================
    void applyWindowDesign(); // the window's own design: caption, colours, icon, size
    void bindLifecycle();     // src/app
    void bindCanvas();        // src/app/canvas
    void bindPanels();        // src/app/panels
    void bindLibrary();       // src/library
    void bindSketchup();      // src/sketchup
    void bindFxPanel();       // src/fxpanel
};

} // namespace app
