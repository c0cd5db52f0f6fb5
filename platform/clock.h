// The wall clock, read only to seed the random generator.
#pragma once

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with their fraction.
    virtual double secondsSinceMidnight() = 0;
};

// Reads the system time to the millisecond.
class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() override;
};

}  // namespace platform
