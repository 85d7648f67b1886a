#ifndef TEXTESORTIE_H
#define TEXTESORTIE_H

// The text of a result file written piece by piece. When the stream writes its numbers
// through EcritureNombres in a form it makes itself (a FichierSortie), the pieces are
// composed in a buffer with the same characters and passed to the stream in large writes
// (Vide, or the destructor); otherwise each piece goes to the stream as it comes. Another
// writer takes the stream by Flux() (the text composed so far written first), then Relit()
// reads its format again.

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>

#include "frame/EcritureNombres.h"
#include "frame/FormatNombre.h"

class TexteSortie
{
 public:
  explicit TexteSortie(std::ostream& s) : sort(s) { Relit(); }
  TexteSortie(const TexteSortie&) = delete;
  TexteSortie& operator=(const TexteSortie&) = delete;
  ~TexteSortie() { Vide(); }

  // Reads the stream's format again (after others wrote on it).
  void Relit();
  // The stream for another writer, the text composed so far written first.
  std::ostream& Flux()
  {
    Vide();
    return sort;
  }
  // Passes the text composed to the stream.
  void Vide();

  void Mot(const char* t, std::size_t n)
  {
    if (direct && n <= static_cast<std::size_t>(zone + taille - p))
    {
      std::memcpy(p, t, n);
      p += n;
    }
    else
      Mot_autrement(t, n);
  }
  void Mot(const char* t) { Mot(t, std::strlen(t)); }
  void Mot(const std::string& t) { Mot(t.data(), t.size()); }
  void Entier(int n);
  // x in a field of largeur (0: no field), as `sort << std::setw(largeur) << x`.
  void Reel(double x, int largeur = 0)
  {
    if (!direct)
    {
      Reel_au_flux(x, largeur);
      return;
    }
    Place(FormatNombre::taille_max + static_cast<std::size_t>(largeur));
    p = EcritureNombres::Reel(p, x, format, largeur);
  }
  // The stream's precision becomes n.
  void Precision(int n);
  // True when the integers are written in plain decimal with no field pending.
  bool Entiers_simples() const;

 private:
  static constexpr std::size_t taille = 16384;
  void Mot_autrement(const char* t, std::size_t n);
  void Reel_au_flux(double x, int largeur);
  // Room for n characters.
  void Place(std::size_t n)
  {
    if (n > static_cast<std::size_t>(zone + taille - p)) Vide();
  }

  std::ostream& sort;
  bool direct = false;
  EcritureNombres::Reels format{};
  char zone[taille];
  char* p = zone;
};

#endif
