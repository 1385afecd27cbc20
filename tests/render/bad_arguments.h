// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tessaly {

// Command lines that must end with status 2 and a one-line message naming `blamed`.
// File names are relative, so that a run in an empty folder shows whether anything was written.
struct TBadArguments {
    // Holds the arguments alone, without a program name. Each element is one whole argument that
    // no shell has split or trimmed, so "5 " keeps its trailing space, "" is still an argument,
    // and "circles\nhexagons" carries a real line break that must not break the one-line message.
    std::vector<std::string> args;
    // Can also be a stray operand, such as "b.png" or "c.png". It is the bare name, without "=" or
    // a value, and "-o" stands for the output option even where the repeat is spelled "--output".
    // Where two options clash, it tells which one takes the blame: "--tile-mm", not "--diameter".
    std::string blamed;  // the option the message names
};

// Being inline, the function has one table for the whole program, however many sources include
// this header.
inline const std::vector<TBadArguments>& BadArguments() {
    // Keep the output name in step with the option. The bad "--tile-mm" values go with b.pdf
    // because b.png would get the same option blamed for the output kind, and the value would go
    // untested; "--size" needs b.png likewise. Several rows sit just past an edge: 0x80000000 is
    // 2147483648, one above the largest signed 32-bit number, and -$80000001 is one below the
    // smallest. 8193x8192 has 8192 pixels more than 8192x8192, though both sides are far below
    // 16385. The 400-zero strings are 10^400 and 10^-401, which a double turns into infinity and
    // zero.
    static const std::vector<TBadArguments> kCases = {
        {{"--tiles", "20", "-o", "b.png"}, "--tiles"},
        {{"--tiles", "0", "-o", "b.png"}, "--tiles"},
        {{"--tiles", "19.0", "-o", "b.png"}, "--tiles"},
        {{"--tiles=", "-o", "b.png"}, "--tiles"},
        {{"-o", "b.png", "--tiles"}, "--tiles"},
        {{"--shape", "squares", "-o", "b.png"}, "--shape"},
        {{"--shape", "circles\nhexagons", "-o", "b.png"}, "--shape"},
        {{"--diameter", "", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "five", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "5 ", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "0x", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "$", "-o", "b.png"}, "--diameter"},
        {{"--diameter", " ", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "0x80000000", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "-$80000001", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "0x0g", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "0.0", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "5.0", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "1e3", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "2147483648", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "-2147483649", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "99999999999999999999", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "-", "-o", "b.png"}, "--diameter"},
        {{"--diameter", "--puzzle", "-o", "b.png"}, "--diameter"},
        {{"--orientation", "diagonal", "-o", "b.png"}, "--orientation"},
        {{"--size", "0x10", "-o", "b.png"}, "--size"},
        {{"--size", "16385x1", "-o", "b.png"}, "--size"},
        {{"--size", "8193x8192", "-o", "b.png"}, "--size"},
        {{"--size", "640", "-o", "b.png"}, "--size"},
        {{"--size", "640x", "-o", "b.png"}, "--size"},
        {{"--size", "+640x480", "-o", "b.png"}, "--size"},
        {{"--size", "640x480x2", "-o", "b.png"}, "--size"},
        {{"--paper", "a3", "-o", "b.pdf"}, "--paper"},
        {{"--tile-mm", "0", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "-3", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "1e1", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "inf", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", ".", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "1e3", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "1e-9", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "0.000", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "1" + std::string(400, '0'), "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "0." + std::string(400, '0') + "1", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "60", "-o", "b.pdf"}, "--tile-mm"},
        {{"--tile-mm", "20", "--diameter", "1", "-o", "b.pdf"}, "--tile-mm"},
        {{"--puzzle=yes", "-o", "b.png"}, "--puzzle"},
        {{"--puzzle", "--puzzle", "-o", "b.png"}, "--puzzle"},
        {{"--tiles", "7", "--tiles", "7", "-o", "b.png"}, "--tiles"},
        {{"--tiles", "7"}, "-o"},
        {{"-o", "b.jpg"}, "-o"},
        {{"-o", "board"}, "-o"},
        {{"-o", ""}, "-o"},
        {{"-o", "png"}, "-o"},
        {{"-o", "b.png", "--output", "c.png"}, "-o"},
        {{"-o"}, "-o"},
        {{"--colour", "red", "-o", "b.png"}, "--colour"},
        {{"-x", "-o", "b.png"}, "-x"},
        {{"b.png"}, "b.png"},
        {{"-o", "b.png", "--", "c.png"}, "c.png"},
        {{"--", "-o", "b.png"}, "-o"},
        {{"--help=1", "-o", "b.png"}, "--help"},
        {{"--version=2", "-o", "b.png"}, "--version"},
        {{"--plain=yes", "-o", "b.png"}, "--plain"},
        {{"--plain", "--plain", "-o", "b.svg"}, "--plain"},
        {{"--touching", "-o", "b.png"}, "--touching"},
        {{"--touching", "-o", "-"}, "--touching"},
        {{"-h=", "-o", "b.png"}, "-h"},
        {{"--paper", "a4", "-o", "b.png"}, "--paper"},
        {{"--tile-mm", "20", "-o", "b.svg"}, "--tile-mm"},
        {{"--tile-mm", "20", "-o", "-"}, "--tile-mm"},
        {{"--size", "100x100", "-o", "b.pdf"}, "--size"},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference or pointers into it.
    return kCases;
}

}  // namespace tessaly
