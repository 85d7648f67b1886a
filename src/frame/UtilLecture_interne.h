#ifndef UTILLECTURE_INTERNE_H
#define UTILLECTURE_INTERNE_H

// Helpers shared by the implementation files of UtilLecture; not for other users.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace utillecture {

// Outcome of reading one physical line.
enum EtatLigne
{
  LIGNE_OK,           // a line was read (a last line without its end of line included)
  LIGNE_FIN,          // end of the file, nothing read
  LIGNE_TROP_LONGUE,  // more than the allowed characters: the stream is left failed
  LIGNE_ERREUR        // the stream was already failed, or the file cannot be read (left bad)
};

// Reads up to the next '\n' (consumed, not stored), keeping at most max characters.
EtatLigne LireLigneBornee(std::istream& flot, std::string& ligne, std::size_t max);

}  // namespace utillecture

#endif
