// The boxer roster: the names the roster form suggests and the fight form offers
// as opponents, in their fixed order.
#pragma once

#include <array>

namespace common {

// clang-format off
inline constexpr std::array<const char*, 41> roster = {
    "Corin Vale",      "Bastian Kreel",   "Rafael Ostin",    "Dell Marrow",       "Milo Idris Koval",
    "Silvan Rieck",    "Piotr Hanzel",    "Deacon Ormsby",   "Lucio Marant",      "Cal Dervin",
    "Mateo Ferrant",   "Lorne Ashbury",   "Ramon Esquel",    "Wade Pellam Jr.",   "Tito San Varro",
    "Garrick Doane",   "Semisi Fale",     "Enzo Parrino",    "Nestor Ruy Olmedo", "Curtis Hallam Jr.",
    "Ivan Sotelo",     "Brendan Lusk",    "Tariq Beloe",     "Kofi Adjani",       "Mauro Tellez",
    "Ronnie Dufresne", "Alvin Petrak",    "Lamont Kitson",   "Orlan Batts",       "Denny Rourke",
    "Lino Carbone",    "Quentin Mabry",   "Efrain Solis",    "Cyrus Whitlock",    "Reggie Tambor",
    "Calvin Stroud",   "Tyrell Vance",    "Gavin Sarto",     "Damon Kettle",      "Victor Almanza",
    "Thunderclap",
};
// clang-format on

}  // namespace common
