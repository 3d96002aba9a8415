#pragma once

#include <string_view>

// How deep the arrays and objects of JSON text nest, counted without reading it. Text from outside is checked with it
// first, for the readers and writers go as deep as the text on the stack and would overflow it.
int JsonDepth(std::string_view text);
