#pragma once

namespace test {

/// The memory that a process holds now, to a tenth of a megabyte.
double ResidentMegabytes(int processId);

}  // namespace test
