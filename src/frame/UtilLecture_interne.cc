#include "frame/UtilLecture_interne.h"

#include <ios>
#include <istream>

namespace utillecture {

EtatLigne LireLigneBornee(std::istream& flot, std::string& ligne, std::size_t max)
{
  ligne.clear();
  if (!flot.good())
    return (flot.eof() && !flot.bad()) ? LIGNE_FIN : LIGNE_ERREUR;
  std::streambuf* sb = flot.rdbuf();
  bool lu = false;
  try
  {
    while (true)
    {
      const int c = sb->sbumpc();
      if (c == std::char_traits<char>::eof())
      {
        flot.setstate(std::ios::eofbit);
        return lu ? LIGNE_OK : LIGNE_FIN;
      }
      lu = true;
      if (c == '\n')
        return LIGNE_OK;
      if (ligne.size() >= max)
      {
        flot.setstate(std::ios::failbit);
        return LIGNE_TROP_LONGUE;
      }
      ligne.push_back(static_cast<char>(c));
    }
  }
  catch (const std::ios_base::failure&)
  {
    // the file buffer reports a failed read (a directory, an I/O error) by throwing:
    // the stream is left bad, as its own extractions would leave it
    ligne.clear();
    flot.setstate(std::ios::badbit);
    return LIGNE_ERREUR;
  }
}

}  // namespace utillecture
