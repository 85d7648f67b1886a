#ifndef FICHIERSORTIE_H
#define FICHIERSORTIE_H

// An output file of results: an ofstream whose numbers are written by FormatNombre (the
// locale of EcritureNombres, the same text as a plain stream) and whose text reaches the
// file in blocks of taille_tampon bytes. Its state is checked as any ofstream's
// (Fermeture_verifiee): a failed block write fails the stream.

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>

// The buffer of a FichierSortie, a base placed before the stream so that it outlives the
// stream's last flush.
class TamponFichierSortie
{
 protected:
  explicit TamponFichierSortie(std::size_t taille) : zone(new char[taille]), taille_zone(taille) {}
  std::unique_ptr<char[]> zone;  // the stream's buffer (owned)
  std::size_t taille_zone;       // its size in bytes
};

class FichierSortie : private TamponFichierSortie, public std::ofstream
{
 public:
  // Size of the buffer of every file.
  static constexpr std::size_t taille_tampon = std::size_t(1) << 20;

  // A stream not yet open; open() then opens it with the same buffer and locale.
  FichierSortie();
  // Opens nom (check is_open()).
  explicit FichierSortie(const std::string& nom, std::ios_base::openmode mode = std::ios_base::out | std::ios_base::trunc);
  FichierSortie(const FichierSortie&) = delete;
  FichierSortie& operator=(const FichierSortie&) = delete;
};

#endif
