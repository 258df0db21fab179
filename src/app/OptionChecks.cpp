/*
 * Builds the validators that command lines attach to their options, with the parser setup and
 * error wording that go with them. A validator accepts by returning an empty string and refuses by
 * returning the message. It gets the text by reference, so it can also rewrite it, as CountryCode
 * does.
 */
#include "app/OptionChecks.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {

namespace {

// A stream drops trailing zeros, so 100 shows as "100" where std::to_string gives "100.000000".
std::string Shown(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

CLI::Validator NonEmptyPath() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        if (v.empty()) return "needs a path";
        // Most likely the path was left out and the next flag taken for it; ./-x still works.
        if (v.front() == '-') return "needs a path, not \"" + v + "\"";
        return {};
      },
      "");
}

CLI::Validator NumberIn(float min, float max, bool minAllowed) {
  const std::string range = minAllowed ? "between " + Shown(min) + " and " + Shown(max)
                                       : "above " + Shown(min) + " and at most " + Shown(max);
  return CLI::Validator(
      [=](std::string& v) -> std::string {
        char* end = nullptr;
        const float n = v.empty() ? NAN : std::strtof(v.c_str(), &end);
        // strtof stops at the first character it cannot use, so "5x" would read as 5; the end
        // check refuses it. isfinite refuses "inf" and "nan", which strtof accepts.
        const bool number = !v.empty() && end == v.c_str() + v.size() && std::isfinite(n);
        if (number && (minAllowed ? n >= min : n > min) && n <= max) return {};
        return "needs a number " + range + ", not \"" + v + "\"";
      },
      "");
}

CLI::Validator WholeNumber(std::uint64_t min) {
  return CLI::Validator(
      [=](std::string& v) -> std::string {
        const std::string wanted = "needs a whole number of at least " + std::to_string(min) + ", not \"" + v + "\"";
        // Digits are checked first because strtoull skips leading blanks and takes a sign, turning
        // "-1" into a huge value.
        if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos) return wanted;
        // Overflow shows only in errno, which a successful call does not reset, so an old ERANGE
        // has to be cleared.
        errno = 0;
        const unsigned long long n = std::strtoull(v.c_str(), nullptr, 10);
        if (errno == ERANGE) return v + " is too large (at most " + std::to_string(UINT64_MAX) + ")";
        return n < min ? wanted : std::string();
      },
      "");
}

bool SplitWindowSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto side = [](const std::string& digits, int& out) {
    // Five digits at most keep atoi far from overflow; "00414" still reads as 414.
    if (digits.empty() || digits.size() > 5) return false;
    for (char c : digits)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::atoi(digits.c_str());
    return out >= 100 && out <= 8192;
  };
  int w = 0, h = 0;
  // Both sides go into locals first, so the caller's width and height stay untouched on failure.
  // "414x896" splits into "414" and "896"; "414x896x2" fails because "896x2" is not all digits.
  if (!side(text.substr(0, x), w) || !side(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        int w = 0, h = 0;
        if (SplitWindowSize(v, w, h)) return {};
        return "needs WxH, two whole numbers from 100 to 8192 (e.g. 414x896), not \"" + v + "\"";
      },
      "");
}

CLI::Validator CountryCode() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        if (v.size() != 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
            !std::isalpha(static_cast<unsigned char>(v[1])))
          return "needs a two-letter country code, not \"" + v + "\"";
        for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return {};
      },
      "");
}

void ApplyCommonSettings(CLI::App& cli) {
  // Defaults reach only the options added after this call, so it has to run before the flags are
  // defined.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->disable_flag_override();
  cli.get_formatter()->column_width(22);
}

std::string ErrorText(const CLI::ParseError& error) {
  std::string text = error.what();
  // A flag given a value is named without its dashes.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && text.rfind("--", 0) != 0) text = "--" + text;
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) text += " (see --help)";
  return text;
}

}  // namespace app
