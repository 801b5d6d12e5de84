// The four sagas: which levels each holds, and which room selects among them.
#pragma once

#include <array>
#include <string_view>

#include "common/rooms.h"

namespace skyclash {

// Ties each saga room to its range of levels and its pictures. The lookups use arithmetic on
// RoomId, so the saga rooms must be consecutive there and in the same order as in the table.
struct Saga {
    RoomId room;
    int firstLevel;
    int lastLevel;
    std::string_view backdrop;
    std::string_view heading;
};

inline constexpr std::array<Saga, 4> sagas{{
    {RoomId::Saga0, 0, 10, "sSaga0Backdrop", "sSaga0Heading"},
    {RoomId::Saga1, 11, 20, "sSaga1Backdrop", "sSaga1Heading"},
    {RoomId::Saga2, 21, 30, "sSaga2Backdrop", "sSaga2Heading"},
    {RoomId::Saga3, 31, 40, "sSaga3Backdrop", "sSaga3Heading"},
}};

constexpr bool isSagaRoom(RoomId room) {
    return room >= sagas.front().room && room <= sagas.back().room;
}

// Any other room throws, even one before the first saga, whose negative difference becomes a huge
// index.
constexpr const Saga& sagaOf(RoomId room) {
    return sagas.at(static_cast<int>(room) - static_cast<int>(sagas.front().room));
}

}  // namespace skyclash
