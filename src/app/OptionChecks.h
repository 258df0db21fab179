#pragma once
// Value checks shared by the command lines of both programs. Each failure says what the flag
// wants; the parser puts the flag's name in front.

#include <cstdint>

#include <CLI/CLI.hpp>

namespace app {

CLI::Validator NonEmptyPath();
// A finite number in (min, max], or [min, max] when the minimum is allowed.
CLI::Validator NumberIn(float min, float max, bool minAllowed);
// Digits only, at least `min`, and small enough for 64 bits.
CLI::Validator WholeNumber(std::uint64_t min);
// "WxH": two whole numbers of window units, each from 100 to 8192 (an upper case X also reads).
bool SplitWindowSize(const std::string& text, int& width, int& height);
CLI::Validator WindowSize();
// Two letters, made upper case.
CLI::Validator CountryCode();

// The parser's settings both programs share: the last of a repeated flag wins, and a flag
// takes no "=value".
void ApplyCommonSettings(CLI::App& cli);

// What a refused command line says, the flag named first.
std::string ErrorText(const CLI::ParseError& error);

}  // namespace app
