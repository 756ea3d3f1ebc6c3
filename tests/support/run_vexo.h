#pragma once
// Runs the vexo program headless with a script and gives back what it printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace vexo::test {

struct VexoRun {
    std::string out;
    std::string err;
    int status = -1;
};

// A folder under the system temp folder, removed when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& label) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("vexo-" + label + "-XXXXXX")).string();
        m_path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The text of examples/`name`; empty when it cannot be read.
inline std::string readExample(const std::string& name) {
    std::ifstream in(std::string(VEXO_TEST_DATA_DIR) + "/../../examples/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An example without its `shot` lines, which write outside the test's folders.
inline std::string readExampleWithoutShots(const std::string& name) {
    std::istringstream in(readExample(name));
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("shot ", 0) != 0)
            out += line + "\n";
    return out;
}

// `shellPrefix` runs before the program in the same shell, for limits such as `ulimit -f`.
inline VexoRun runVexo(const std::filesystem::path& dataDir, const std::string& script,
                       const std::vector<std::string>& extraArgs = {}, const std::string& shellPrefix = {}) {
    const std::filesystem::path scriptFile = dataDir / "script.txt";
    std::filesystem::create_directories(dataDir);
    std::ofstream(scriptFile) << script;
    std::string command = shellPrefix + std::string(VEXO_BINARY) + " --headless --data-dir '" + dataDir.string() + "' --script '" +
                          scriptFile.string() + "'";
    for (const auto& a : extraArgs)
        command += " '" + a + "'";
    const std::filesystem::path errFile = dataDir / "stderr.txt";
    command += " 2>'" + errFile.string() + "'";
    VexoRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

// Plays examples/`name`, without its shots, twice from fresh data folders with `args`, and
// checks that each run ends well, prints no error and prints the same as the other; gives
// back the first run.
inline VexoRun runExampleTwiceAlike(const std::string& name, const std::vector<std::string>& args) {
    const std::string script = readExampleWithoutShots(name);
    EXPECT_FALSE(script.empty()) << name;
    VexoRun first;
    for (int run = 0; run < 2; ++run) {
        TempFolder data("example");
        VexoRun out = runVexo(data.path(), script, args);
        EXPECT_EQ(out.status, 0) << name << "\n" << out.err;
        EXPECT_EQ(out.out.find("error"), std::string::npos) << name << "\n" << out.out;
        if (run == 0)
            first = std::move(out);
        else
            EXPECT_EQ(out.out, first.out) << name << ": the same seed gives the same run";
    }
    return first;
}

} // namespace vexo::test
