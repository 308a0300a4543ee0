/*
 * Turns the resident page count that Linux gives in /proc into megabytes.
 */
#include "support/resident_memory.h"

#include <cmath>
#include <fstream>
#include <string>

#include <unistd.h>

namespace test {

double ResidentMegabytes(int processId) {
    double totalPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/" + std::to_string(processId) + "/statm") >> totalPages >> residentPages;
    // With pages of 4096 bytes, 2600 of them are 10.156 megabytes, which gives 10.2.
    return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) * 10.0) / 10.0;
}

}  // namespace test
