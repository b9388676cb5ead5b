#include "playtest/process_figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace nightjar::playtest {
namespace {

constexpr int kStartTimeAfterName = 20;  // the 22nd field of the process's status, counted after its name's
constexpr int kBytesInMegabyte = 1024 * 1024;

std::string ReadFile(const char* path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

double SecondsSinceProcessStart()
{
    // The name in brackets may hold spaces and brackets of its own, so the fields are counted from the last bracket.
    const std::string status = ReadFile("/proc/self/stat");
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    double startTicks = 0;
    std::string field;
    for (int i = 1; i < kStartTimeAfterName; ++i) {
        fields >> field;
    }
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ResidentMegabytes()
{
    std::istringstream pages(ReadFile("/proc/self/statm"));
    long total = 0;
    long resident = 0;
    pages >> total >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) / kBytesInMegabyte);
}

int PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);  // kilobytes
}

}  // namespace nightjar::playtest
