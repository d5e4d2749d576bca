#pragma once

#include <string>
#include <vector>

// The target whose input is a saved game: a JSON object of stored keys and their values.
namespace test::fuzz {

class Mutator;
class Visit;

/// Writes the store before the start. Texts are percent-decoded, so that they can hold any bytes.
void storeKeys(const std::string& input, Visit& visit);

/// Plays each saved game, and makes its sample `{"save": ..., "keys": ...}`: the latter has every key that the game
/// asked for, with the value that it left there, or null.
void addKeysThatAreRead(std::vector<std::string>& samples);
std::string spoilStoredKeys(const std::string& sample, Mutator& mutator);
void playStoredKeys(const std::string& input, Visit& visit);

}  // namespace test::fuzz
