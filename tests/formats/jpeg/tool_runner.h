#pragma once

// Runs the command-line tools the tests compare with (djpeg, cjpeg, identify) without a
// shell, capturing standard output and error.

#include <cstdint>
#include <string>
#include <vector>

namespace jpegtest {

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolResult runTool(const std::vector<std::string>& argv);

// A fresh folder under the system's temporary folder, removed with its files on
// destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::vector<std::uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace jpegtest
