/*
 * Turns the local time into seconds: 00:01:30.250 gives 90.25.
 */
#include "platform/clock.h"

#include <QTime>

namespace platform {

double SystemClock::secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace platform
