#pragma once
// The input/output error of the routines that write files (a folder that does not exist, a file that cannot be
// written): raised without showing anything, so the caller or the exception handler decides what the user sees.

#include <stdexcept>

namespace tavoren {

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavoren
