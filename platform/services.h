// What the forms need of the world outside them, passed in so a test can stand in
// for the player's answers and the clock.
#pragma once

#include "platform/clock.h"
#include "platform/common_dialog.h"
#include "platform/message_box.h"
#include "platform/random_source.h"

namespace platform {

struct Services {
    MessageBox& messageBox;
    FilePicker& filePicker;
    Clock& clock;
    RandomSource& random;
};

// The real ones, for the game itself.
struct SystemServices {
    QtMessageBox messageBox;
    QtFilePicker filePicker;
    SystemClock clock;
    SeededRandom random;

    Services services() { return {messageBox, filePicker, clock, random}; }
};

}  // namespace platform
