// Stands in for libFuzzer where the fuzz targets are built by the test build: runs every file of the
// target's seeds and regressions (or of the files and directories given) through
// LLVMFuzzerTestOneInput once, each from a buffer of its exact size, so that the sanitizers see a read
// past its end. Exits 1 when an input cannot be read or there is none at all; a target that finds a
// fault aborts on its own.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// The target's seeds and regressions, named by its build.
extern const char *const ombrixFuzzInputs;
extern const char *const ombrixFuzzRegressions;
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

namespace fs = std::filesystem;

// The files below path (or path itself), sorted; nothing for a path that does not exist.
std::vector<fs::path> inputsBelow(const fs::path &path)
{
    std::vector<fs::path> inputs;
    std::error_code error;
    if (fs::is_regular_file(path, error))
        return {path};
    if (!fs::is_directory(path, error))
        return inputs;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(path, error)) {
        if (entry.is_regular_file(error))
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool replay(const fs::path &input)
{
    std::ifstream file(input, std::ios::binary);
    const std::vector<char> bytes {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        std::fprintf(stderr, "cannot read %s\n", input.c_str());
        return false;
    }
    const std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), data.get());
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<fs::path> roots;
    for (int i = 1; i < argc; ++i)
        roots.emplace_back(argv[i]);
    if (roots.empty())
        roots = {ombrixFuzzInputs, ombrixFuzzRegressions};
    std::vector<fs::path> inputs;
    for (const fs::path &root : roots) {
        const std::vector<fs::path> found = inputsBelow(root);
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }

    // The target's start sees the program's name only. Its application keeps a reference to the count.
    static int initArgc = 1;
    char **initArgv = argv;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&initArgc, &initArgv);
    for (const fs::path &input : inputs) {
        if (!replay(input))
            return 1;
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
