#ifndef CONTIENT_H
#define CONTIENT_H

// Whether a text holds a word: the test of the keyword readers.

#include <string>

// True when texte holds mot anywhere.
inline bool Contient(const std::string& texte, const char* mot) { return texte.find(mot) != std::string::npos; }

#endif
