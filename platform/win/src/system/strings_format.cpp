// wsprintf and wvsprintf: the system's own small printf, cut at 1024 bytes.
#include <cctype>
#include <cstring>
#include <string>

#include "win/strings.h"

namespace {

// Formats text into a caller's buffer in one pass over the format. wsprintf wraps wvsprintf, which
// copies plain characters and at each '%' has Parse read a Conversion, by which Convert fetches
// the argument. Pad lays out the field, and Output drops what goes past the limit. No buffer size
// is passed in, so the caller must provide room for the longest result, up to kWsprintfLimit
// bytes.
struct Conversion {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;  // -1: none given
    char type = '\0';
};

// The output buffer, holding at most kWsprintfLimit - 1 characters and a NUL.
class Output {
public:
    explicit Output(char* buffer) : buffer_(buffer) {}
    void Put(char c) {
        // Stopping at kWsprintfLimit - 1 keeps one place free for the NUL that Finish writes.
        if (count_ < kWsprintfLimit - 1) buffer_[count_++] = c;
    }
    void Put(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) Put(s[i]);
    }
    void Repeat(char c, int n) {
        for (int i = 0; i < n; ++i) Put(c);
    }
    int Finish() {
        buffer_[count_] = '\0';
        // The count of characters stored, not of those a larger buffer would have taken, so a cut
        // result shows no sign of it.
        return count_;
    }

private:
    char* buffer_;
    int count_ = 0;
};

// Gives 0 when there are no digits. Adding up stops once n reaches the limit, which keeps it from
// overflowing, and the second loop skips the other digits so that they are not printed as text:
// with a limit of 1024, "99999" reads as 9999.
int ReadNumber(const char*& p) {
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)) && n < kWsprintfLimit) n = n * 10 + (*p++ - '0');
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    return n;
}

// Parses the part after '%' up to and including the type character.
Conversion Parse(const char*& p) {
    Conversion c;
    // Flags may repeat and come in either order: "-08d" sets both flags, then reads width 8.
    for (;; ++p) {
        if (*p == '-') c.leftAlign = true;
        else if (*p == '0') c.zeroPad = true;
        else break;
    }
    c.width = ReadNumber(p);
    if (*p == '.') {
        ++p;
        // A dot without digits means precision 0, unlike no dot at all: "%.s" prints an empty
        // string.
        c.precision = ReadNumber(p);
    }
    if (*p == 'l') ++p;  // LONG and DWORD are int-sized: read the same way
    c.type = *p;
    // When the format ends inside a conversion, p stays on the NUL so that wvsprintf's loop stops
    // there.
    if (*p != '\0') ++p;
    return c;
}

// Writes sign and body padded to the field width.
void Pad(Output& out, const Conversion& c, const std::string& sign, const std::string& body) {
    // The sign is kept apart from the body so that zeros can go between them: -42 in a zero-padded
    // width of 6 has fill 3 and gives "-00042". Left alignment wins over zero padding.
    int fill = c.width - static_cast<int>(sign.size() + body.size());
    if (fill < 0) fill = 0;
    if (c.leftAlign) {
        out.Put(sign.data(), sign.size());
        out.Put(body.data(), body.size());
        out.Repeat(' ', fill);
    } else if (c.zeroPad) {
        out.Put(sign.data(), sign.size());
        out.Repeat('0', fill);
        out.Put(body.data(), body.size());
    } else {
        out.Repeat(' ', fill);
        out.Put(sign.data(), sign.size());
        out.Put(body.data(), body.size());
    }
}

void PutNumber(Output& out, const Conversion& c, unsigned magnitude, bool negative) {
    unsigned base = (c.type == 'x' || c.type == 'X') ? 16 : 10;
    const char* digitSet = c.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    // The body runs once even for zero, which gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), digitSet[magnitude % base]);
        magnitude /= base;
    } while (magnitude != 0);
    // For numbers the precision is a minimum digit count, and the sign is not counted: "%.5d"
    // prints -42 as "-00042".
    if (c.precision > static_cast<int>(digits.size())) digits.insert(0, c.precision - digits.size(), '0');
    Pad(out, c, negative ? "-" : "", digits);
}

void PutString(Output& out, const Conversion& c, const char* s) {
    if (s == nullptr) s = "(null)";
    // With a precision, no byte beyond it is read, so s needs no NUL within that length.
    std::size_t n = c.precision < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(c.precision));
    Pad(out, c, "", std::string(s, n));
}

// The argument list comes by reference so that the next conversion carries on after the arguments
// taken here.
void Convert(Output& out, const Conversion& c, va_list& arguments) {
    switch (c.type) {
        case 'd':
        case 'i': {
            int value = va_arg(arguments, int);
            // Negating as unsigned avoids signed overflow: INT_MIN gives 2147483648.
            unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
            PutNumber(out, c, magnitude, value < 0);
            break;
        }
        case 'u':
        case 'x':
        case 'X': PutNumber(out, c, va_arg(arguments, unsigned), false); break;
        case 'c': Pad(out, c, "", std::string(1, static_cast<char>(va_arg(arguments, int)))); break;
        case 's': PutString(out, c, va_arg(arguments, const char*)); break;
        case '\0': break;
        // No argument is fetched here, so the next conversion gets the one this might have taken.
        default: out.Put(c.type); break;  // "%%" and unknown types print the character
    }
}

}  // namespace

int WINAPI wvsprintf(LPSTR output, LPCSTR format, va_list arguments) {
    if (output == nullptr) return 0;
    Output out(output);
    va_list args;
    // Reading from a copy leaves the caller's list where it was. Where va_list is an array type,
    // the parameter is only a pointer and could not bind to Convert's reference.
    va_copy(args, arguments);
    for (const char* p = format == nullptr ? "" : format; *p != '\0';) {
        if (*p != '%') {
            out.Put(*p++);
            continue;
        }
        ++p;
        Convert(out, Parse(p), args);
    }
    va_end(args);
    return out.Finish();
}

int wsprintf(LPSTR output, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int n = wvsprintf(output, format, arguments);
    va_end(arguments);
    return n;
}
