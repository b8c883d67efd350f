#pragma once
#include <stdexcept>

// A display operation that the adapter cannot do. Only the start-up check catches it.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
