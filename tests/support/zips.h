#pragma once

#include <map>
#include <string>

// Bundles made and taken apart by the tests, to hold a bundle of the game's with one thing changed.
std::string Zipped(const std::map<std::string, std::string>& entries);
std::map<std::string, std::string> Unzipped(const std::string& zip);
