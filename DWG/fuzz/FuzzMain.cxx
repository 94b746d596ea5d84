// Stand-alone driver for the fuzz targets when they are not built with
// libFuzzer: runs the target once on every file named on the command line
// (folders are walked), so saved inputs replay as ordinary tests.
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int RunPath(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "skipping %s: not found\n", path.c_str());
        return 0;
    }
    if (S_ISDIR(st.st_mode)) {
        int count = 0;
        DIR* dir = opendir(path.c_str());
        if (!dir) {
            return 0;
        }
        std::vector<std::string> names;
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") {
                names.push_back(path + "/" + name);
            }
        }
        closedir(dir);
        for (const auto& n : names) {
            count += RunPath(n);
        }
        return count;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        count += RunPath(argv[i]);
    }
    std::printf("ran %d inputs\n", count);
    return 0;
}
