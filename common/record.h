// The career record: five text boxes of the office, the only copy of each value.
#pragma once

namespace common {

struct RecordField {
    const char* control;
    const char* label;
    const char* initial;
};

namespace record {
inline constexpr RecordField name{"txtNotepad", "You are currently managing:", ""};
inline constexpr RecordField rank{"intCap", "Boxer's Current Rank", "100"};
inline constexpr RecordField wins{"longCap", "Boxer's Wins", "0"};
inline constexpr RecordField losses{"longCap2", "Boxer's Losses", "0"};
inline constexpr RecordField rating{"intCap4", "Boxer's Strength Rating", "3"};
}  // namespace record

}  // namespace common
