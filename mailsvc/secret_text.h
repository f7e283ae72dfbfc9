// Clearing the memory that held a password, so that it does not outlive its use.
#pragma once

#include <algorithm>
#include <string>

#pragma GCC visibility push(hidden)

inline void ClearSecret(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

template <std::size_t N>
void ClearSecret(char (&buffer)[N]) {
    std::fill(buffer, buffer + N, '\0');
}

#pragma GCC visibility pop
