#pragma once

// Reads the text columns of the design rows (design_table.h) into values.

#include "app/design/design_table.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace app::design {

enum class Scale { Default, Pixels, Twips };

// "picture JPEG 15x15", "picture BMP, 24 bits 383x585"
struct PictureKind {
    QString format; // "JPEG", "GIF", "BMP", "ICO"
    int width = 0;
    int height = 0;
    int bits = 0; // colour depth when the design names one
};

struct DesignState {
    bool visible = true;
    bool enabled = true;
    bool graphical = false;
    bool persistent = false;
    bool autoSize = false;
    bool stretch = false;
    bool noBorder = false;
    bool invisibleAtRunTime = false;
    // &HBBGGRR& values; system colours keep their &H800000nn& form.
    std::optional<std::uint32_t> back;
    std::optional<std::uint32_t> fore;
    std::optional<std::uint32_t> border;
    Scale scale = Scale::Default;
    std::optional<double> fontSize; // points of MS Sans Serif; 8.25 when absent
    std::optional<PictureKind> picture;
};

struct DesignValues {
    std::optional<QString> caption;
    std::optional<QString> text;
    std::optional<int> value; // True is -1
    std::optional<int> min;
    std::optional<int> max;
    std::optional<int> smallChange;
    std::optional<int> largeChange;
    QStringList list;
};

// "cmdMatDirs(8)" -> base "cmdMatDirs", index 8; "Frame7" -> index -1.
struct ControlName {
    QString base;
    int index = -1;
};

ControlName parseName(const char* name);
// Each returns nullopt for a column it cannot read (a typo in a design row).
std::optional<DesignState> parseState(const char* state);
std::optional<DesignValues> parseValues(const char* values);
std::optional<PictureKind> parsePicture(const QString& picture); // "JPEG 15x15"
std::optional<std::uint32_t> parseColor(const QString& text);    // "&H404040&"

// The file name of a control's design picture: "cmdMatDirs(8)" -> "cmdMatDirs_8.jpg".
QString pictureFileName(const char* controlName, const PictureKind& picture);

inline constexpr double defaultFontSize = 8.25;
inline constexpr int twipsPerPixel = 15;

} // namespace app::design
