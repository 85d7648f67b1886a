#include "frame/UtilLecture_interne.h"

#include <istream>

namespace utillecture {

EtatLigne LireLigneBornee(std::istream& flot, std::string& ligne, std::size_t max)
{
  ligne.clear();
  if (!flot.good())
    return (flot.eof() && !flot.bad()) ? LIGNE_FIN : LIGNE_ERREUR;
  std::streambuf* sb = flot.rdbuf();
  bool lu = false;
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

}  // namespace utillecture
