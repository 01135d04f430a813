#pragma once

// A cell on the screen, a position relative to a Veld's corner, or one step.
struct Punt {
    int x;  // column, growing to the right
    int y;  // row, growing downwards

    constexpr Punt() : x(0), y(0) {}
    constexpr Punt(int x, int y) : x(x), y(y) {}

    Punt operator+(Punt ander) const { return Punt(x + ander.x, y + ander.y); }
    bool operator==(Punt ander) const { return x == ander.x && y == ander.y; }
    bool operator!=(Punt ander) const { return !(*this == ander); }
};
