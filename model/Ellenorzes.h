// Programming-error checks of the model layer: a condition that can only fail through
// a fault in the program (never through a user's input or a file) stops the operation
// with an exception that names the file and the line. Stays on in release builds.
#pragma once

#include <stdexcept>

// The exception of a failed check: a fault of the program, not of the input.
class EProgramHiba : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ProgramHiba(const char* Fajl, int Sor, const char* Feltetel);

#define ELLENORIZ(Feltetel) \
  ((Feltetel) ? static_cast<void>(0) : ProgramHiba(__FILE__, __LINE__, #Feltetel))
