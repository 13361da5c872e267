// Text and number conversions, with the lenient parse and truncation rule used for typed numbers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

std::string toText(int64_t v);            // "-12", no grouping
std::string toDecimalText(double v);      // "." as decimal point, shortest faithful form
double parseNumber(const std::string& s); // leading number of the text, 0 when there is none
bool isNumeric(const std::string& s);     // the whole text (blanks aside) is one number
bool startsWithNumber(const std::string& s);  // a number can be read at its start (blanks aside)
bool isBlank(const std::string& s);       // empty, or nothing but blanks: an erased field
// Toward zero; NaN and values beyond the 64-bit range give -2^63.
int64_t truncateToInt(double v);
// The typed-number rule read exactly, digit by digit: the leading number of the text (0 when there
// is none) truncated toward zero; none when it lies beyond the 64-bit range.
std::optional<int64_t> readInteger(const std::string& s);
// The same with the truncation rule's -2^63 for a number beyond the range.
inline int64_t parseInteger(const std::string& s) { return readInteger(s).value_or(INT64_MIN); }

// Positions and lengths count characters (UTF-8 code points), from 1 as in the games' texts;
// find returns 0 when absent.
int64_t length(const std::string& s);
int64_t find(const std::string& s, const std::string& what, int64_t start = 1);
std::string left(const std::string& s, int64_t n);
std::string right(const std::string& s, int64_t n);
std::string mid(const std::string& s, int64_t start, int64_t n = -1);
std::string replaceAll(const std::string& s, const std::string& what, const std::string& with);
int64_t countFields(const std::string& s, const std::string& sep);
std::string nthField(const std::string& s, const std::string& sep, int64_t n);  // n from 1
std::string chr(uint32_t code);   // one character from its code point
uint32_t asc(const std::string& s);  // code point of the first character, 0 for ""

// Checked integer arithmetic: false when the exact result does not fit in 64 bits.
bool addChecked(int64_t a, int64_t b, int64_t& out);
bool mulChecked(int64_t a, int64_t b, int64_t& out);
bool subChecked(int64_t a, int64_t b, int64_t& out);

}  // namespace plat
