#pragma once

// Reading the records of sketchup_standin.rb, and running typed text through it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace standin {

struct Record {
    std::string kind;
    std::string value; // strings decoded from hex; numbers as Ruby wrote them
    bool operator==(const Record&) const = default;
};

inline void PrintTo(const Record& r, std::ostream* os) {
    *os << r.kind << " \"";
    for (unsigned char c : r.value) {
        if (c >= 0x20 && c < 0x7f) {
            *os << c;
        } else {
            static const char digits[] = "0123456789abcdef";
            *os << "\\x" << digits[c >> 4] << digits[c & 15];
        }
    }
    *os << '"';
}

inline std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

inline std::vector<Record> readRecords(const std::filesystem::path& file) {
    std::vector<Record> records;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto space = line.find(' ');
        Record r{line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1)};
        if (r.kind != "size") {
            r.value = fromHex(r.value);
        }
        records.push_back(r);
    }
    return records;
}

// The records other than "line": what the statements did.
inline std::vector<Record> effects(const std::vector<Record>& records) {
    std::vector<Record> out;
    for (const auto& r : records) {
        if (r.kind != "line") {
            out.push_back(r);
        }
    }
    return out;
}

// The "line" records a console makes of `typed` (console lines ended by "\r", as typed).
inline std::vector<Record> lineRecords(const std::string& typed) {
    std::vector<Record> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = typed.find('\r', begin)) != std::string::npos; begin = end + 1) {
        lines.push_back({"line", typed.substr(begin, end - begin)});
    }
    return lines;
}

// Runs `typed` (console lines ended by "\r", as typed) through a real Ruby with the
// stand-in Sketchup module and returns its records.
inline std::vector<Record> runTyped(const std::string& typed) {
    char dirTemplate[] = "/tmp/rarevo-standin-XXXXXX";
    std::filesystem::path dir = mkdtemp(dirTemplate);
    std::string lines = typed;
    for (char& c : lines) {
        if (c == '\r') {
            c = '\n';
        }
    }
    std::ofstream(dir / "in.txt", std::ios::binary) << lines;
    std::string command = "ruby '" RAREVO_STANDIN_RB "' '" + (dir / "records.txt").string() +
                          "' < '" + (dir / "in.txt").string() + "'";
    int status = std::system(command.c_str());
    std::vector<Record> records =
        status == 0 ? readRecords(dir / "records.txt") : std::vector<Record>{{"ruby-failed", ""}};
    std::filesystem::remove_all(dir);
    return records;
}

} // namespace standin
