#include "sketchup/ruby_statements.h"

#include "core/numbers.h"
#include "platform/x11/console_typer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace sketchup {

namespace {

void appendHexByte(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0f];
}

// Appends the code point as a \u{...} escape; with `joinPrevious`, into the escape that
// `out` ends with ("\u{42f}" becomes "\u{42f 42f}"), which Ruby reads as both.
void appendCodePoint(std::string& out, std::uint32_t codePoint, bool joinPrevious) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, codePoint, 16);
    if (joinPrevious) {
        out.back() = ' ';
    } else {
        out += "\\u{";
    }
    out.append(buffer, result.ptr);
    out += '}';
}

// Length of the valid UTF-8 sequence starting at text[i] and its code point; 0 when
// the bytes there are not valid UTF-8 (overlong forms and surrogates included).
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length;
    std::uint32_t minimum;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3f);
    }
    if (codePoint < minimum || codePoint > 0x10ffff ||
        (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
        return 0;
    }
    return length;
}

// The statements as console lines: each between parentheses, so that no start of a line
// short of its closing one can run (see the header), and ended by a Return.
std::string statementLines(std::initializer_list<std::string_view> statements) {
    std::string block;
    for (auto statement : statements) {
        block += '(';
        block += statement;
        block += ')';
        block += lineEnd;
    }
    return block;
}

// Sets `variable` to nil, so that a line after it that acts on the variable fails when
// the line that should have set it failed, instead of acting on what an earlier send
// left there.
std::string resetStatement(std::string_view variable) {
    return std::string(variable) + " = nil";
}

} // namespace

std::string rubyStringLiteral(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // The escape `out` ends with takes the next code point too.
    bool inCodePoints = false;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            inCodePoints = false;
            char next = i + 1 < text.size() ? text[i + 1] : '\0';
            switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '#':
                // "#{", "#$" and "#@" would interpolate inside a double-quoted literal.
                out += (next == '{' || next == '$' || next == '@') ? "\\#" : "#";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    appendHexByte(out, c);
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        std::uint32_t codePoint = 0;
        std::size_t length = decodeUtf8(text, i, codePoint);
        if (length == 0) {
            // A byte of a file name that is not UTF-8: keep the byte itself.
            appendHexByte(out, c);
            inCodePoints = false;
            ++i;
        } else {
            appendCodePoint(out, codePoint, inCodePoints);
            inCodePoints = true;
            i += length;
        }
    }
    out += '"';
    return out;
}

std::string openingBlock() {
    return statementLines(
        {"model = Sketchup::active_model", "model.entities.count", "materials = model.materials"});
}

std::string addBlock(std::string_view name, std::string_view path) {
    return statementLines({resetStatement("material"),
                           "material = materials.add " + rubyStringLiteral(name),
                           "material.texture = " + rubyStringLiteral(path)});
}

std::string lookUpBlock(std::string_view name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        name = name.substr(1, name.size() - 2);
    }
    return statementLines(
        {resetStatement("material"),
         "material = Sketchup.active_model.materials[" + rubyStringLiteral(name) + "]"});
}

std::string textureBlock(std::string_view path) {
    return statementLines({"material.texture = " + rubyStringLiteral(path)});
}

std::string sizeBlock(double size) {
    // The text has 15 significant digits: near the largest double it may round up past
    // it ("1.79769313486232E+308"), and Ruby would read Infinity.
    const std::optional<std::string> text = forms::formatNumber(size);
    if (!text || forms::readLeadingNumber(*text, forms::NumberPrefixes::decimalOnly).overflow) {
        throw platform::SendError(platform::sendErr::overflow, "Overflow");
    }
    return statementLines({"material.texture.size=" + *text});
}

std::string colourText(std::uint32_t colour) {
    return std::to_string(colour % 256) + ',' + std::to_string(colour / 256 % 256) + ',' +
           std::to_string(colour / 65536);
}

namespace {

// Three integers, each with an optional sign, separated by commas; blanks may stand
// before and after each of them. Such a text comes back with each number in plain
// decimal, since Ruby reads a leading zero as octal ("010" is 8, "08" does not parse):
// leading zeros go, the sign stays, and minus zero is "0". The blanks stay where they
// stand. Any other text gives nothing.
std::optional<std::string> plainColourTriple(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    auto copyBlanks = [&] {
        while (i < text.size() && text[i] == ' ') {
            plain += text[i++];
        }
    };
    for (int part = 0; part < 3; ++part) {
        copyBlanks();
        if (part > 0) {
            if (i == text.size() || text[i] != ',') {
                return std::nullopt;
            }
            plain += text[i++];
            copyBlanks();
        }
        char sign = 0;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            sign = text[i++];
        }
        const std::size_t digitsStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        if (i == digitsStart) {
            return std::nullopt;
        }
        // Leading zeros go, but a number of zeros only keeps its last one.
        std::string_view digits = text.substr(digitsStart, i - digitsStart);
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (sign != 0 && !(sign == '-' && digits == "0")) {
            plain += sign;
        }
        plain += digits;
    }
    copyBlanks();
    if (i != text.size()) {
        return std::nullopt;
    }
    return plain;
}

} // namespace

std::string colouredFaceBlock(std::string_view slotText) {
    const std::string colour = plainColourTriple(slotText).value_or(rubyStringLiteral(slotText));
    return statementLines({"model = Sketchup::active_model", "model.entities.count",
                           "pt1 = [1,1,0]", "pt2 = [2,1,0]", "pt3 = [2,2,0]", "pt4 = [1,2,0]",
                           "entities = model.entities", resetStatement("new_face"),
                           "new_face = entities.add_face pt1, pt2, pt3, pt4",
                           "new_face.material = Sketchup::Color.new " + colour,
                           "new_face.back_material = " + colour});
}

double textureSize(std::string_view sizeText, bool inches, bool feet, bool metres) {
    double factor = inches ? unitFactors[0] : feet ? unitFactors[1] : metres ? unitFactors[2] : 0.0;
    const forms::LeadingNumber number =
        forms::readLeadingNumber(sizeText, forms::NumberPrefixes::decimalOnly);
    const double size = number.value * factor;
    if (number.overflow || std::isinf(size)) {
        throw platform::SendError(platform::sendErr::overflow, "Overflow");
    }
    return size;
}

std::string_view trimSpaces(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace sketchup
