#pragma once

// Reading the records of sketchup_standin.rb, and running typed text through it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace standin {

struct Record {
    std::string kind;
    std::string value; // strings decoded from hex; numbers as Ruby wrote them
    // What a texture, size, front or back record acted on: the material's name, or the
    // face's ("face 1" for the first face added). Empty for the other kinds.
    std::string on = {};
    bool operator==(const Record&) const = default;
};

inline void printText(const std::string& text, std::ostream* os) {
    *os << '"';
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            *os << c;
        } else {
            static const char digits[] = "0123456789abcdef";
            *os << "\\x" << digits[c >> 4] << digits[c & 15];
        }
    }
    *os << '"';
}

inline void PrintTo(const Record& r, std::ostream* os) {
    *os << r.kind << ' ';
    printText(r.value, os);
    if (!r.on.empty()) {
        *os << " on ";
        printText(r.on, os);
    }
}

// The kinds of record that name what they acted on, before their value.
inline bool actsOnSomething(const std::string& kind) {
    return kind == "texture" || kind == "size" || kind == "front" || kind == "back";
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
        if (actsOnSomething(r.kind)) {
            space = r.value.find(' ');
            r.on = fromHex(r.value.substr(0, space));
            r.value = space == std::string::npos ? "" : r.value.substr(space + 1);
        }
        if (r.kind != "size") {
            r.value = fromHex(r.value);
        }
        records.push_back(r);
    }
    return records;
}

// The records other than "line" and "bind": what the statements did.
inline std::vector<Record> effects(const std::vector<Record>& records) {
    std::vector<Record> out;
    for (const auto& r : records) {
        if (r.kind != "line" && r.kind != "bind") {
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

// A folder of the test's own under the system's temporary folder ($TMPDIR or /tmp),
// removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        std::string name = (std::filesystem::temp_directory_path() / "rarevo-test-XXXXXX").string();
        if (mkdtemp(name.data())) {
            m_path = name;
        }
    }
    ~TempDir() {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// How the stand-in console fails lines (see sketchup_standin.rb).
struct ConsoleFaults {
    // Keeps only the first lineLimit characters of a line, as a terminal does; 0: all.
    std::size_t lineLimit = 0;
    // The failLine-th line (counted from 1) raises instead of running; 0: none.
    std::size_t failLine = 0;
};

// Runs `typed` (console lines ended by "\r", as typed) through a real Ruby with the
// stand-in Sketchup module and returns its records.
inline std::vector<Record> runTyped(const std::string& typed, const ConsoleFaults& faults = {}) {
    TempDir dir;
    if (dir.path().empty()) {
        return {{"no-temporary-folder", ""}};
    }
    std::string lines = typed;
    for (char& c : lines) {
        if (c == '\r') {
            c = '\n';
        }
    }
    std::ofstream(dir.path() / "in.txt", std::ios::binary) << lines;
    std::string command = "ruby '" RAREVO_STANDIN_RB "'";
    if (faults.lineLimit > 0) {
        command += " --line-limit=" + std::to_string(faults.lineLimit);
    }
    if (faults.failLine > 0) {
        command += " --fail-line=" + std::to_string(faults.failLine);
    }
    command += " '" + (dir.path() / "records.txt").string() + "' < '" +
               (dir.path() / "in.txt").string() + "'";
    const int status = std::system(command.c_str());
    return status == 0 ? readRecords(dir.path() / "records.txt")
                       : std::vector<Record>{{"ruby-failed", ""}};
}

} // namespace standin
