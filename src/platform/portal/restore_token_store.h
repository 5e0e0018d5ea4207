#pragma once

// Where the portal's restore token is kept between runs (Ventrolo.ini in the program).
// The token lets a later start share the same source without asking the user again, so it
// is as private as a password: it goes nowhere but here, and never into a log.

#include <string>

namespace ventrolo::platform::portal {

class RestoreTokenStore {
  public:
    virtual ~RestoreTokenStore() = default;
    // Empty when none is kept.
    virtual std::string Load() = 0;
    // Each token serves one start: the portal's new one replaces it, and an empty one
    // forgets it.
    virtual void Save(const std::string& token) = 0;
};

}  // namespace ventrolo::platform::portal
