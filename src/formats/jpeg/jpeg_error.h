#pragma once

#include <stdexcept>
#include <string>

namespace jpeg {

// The run-time error numbers the encoder raises (the toolkit's numbering, so the caller
// can show them like any other failed operation).
namespace err {
inline constexpr int invalidValue = 1;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int subscriptOutOfRange = 9;
inline constexpr int diskFull = 61;
inline constexpr int permissionDenied = 70;
inline constexpr int pathFileAccess = 75;
inline constexpr int pathNotFound = 76;
} // namespace err

// Texts of error 1, one per kind of refused parameter or table.
namespace text {
inline constexpr const char* invalidSampling = "Invalid Sampling Value";
inline constexpr const char* illegalCommentLength = "Illegal Comment Length";
inline constexpr const char* badQuantTable = "Bad Quantization Table";
inline constexpr const char* badHuffmanTable = "Bad Huffman Table";
inline constexpr const char* illegalQuantPrecision = "Illegal precision in Quantization Table";
inline constexpr const char* imageTooLarge =
    "Image Too Large: JPEG allows a width and height of at most 65535 pixels";
inline constexpr const char* subscriptOutOfRange = "Subscript out of range";
inline constexpr const char* overflow = "Overflow";
inline constexpr const char* outOfMemory = "Out of memory";
} // namespace text

// A failed encoder operation: number, description and the source "cJPEG". The object
// keeps what it held before the failing step.
class JpegError : public std::runtime_error {
public:
    JpegError(int number, const std::string& description)
        : std::runtime_error(description), number(number), description(description) {}

    int number;
    std::string description;
    std::string source = "cJPEG";
};

} // namespace jpeg
