/*
 * Slow paths of a text writer: while direct holds, pieces gather in zone, with p just past the
 * last character; otherwise they go straight to the stream.
 */
#include "frame/TexteSortie.h"

#include <cstring>
#include <iomanip>
#include <string_view>

#include "frame/FormatNombre.h"

void TexteSortie::Relit() { direct = sort.width() == 0 && EcritureNombres::Format_direct(sort, format); }

void TexteSortie::Vide()
{
  if (p != zone) sort.write(zone, p - zone);
  p = zone;
}

void TexteSortie::Mot_autrement(const char* t, std::size_t n)
{
  if (!direct)
  {
    sort << std::string_view(t, n);
    return;
  }
  Vide();
  // Vide has just freed the whole buffer, so only a piece longer than taille (16384) bypasses it,
  // and the order of the text is kept.
  if (n > taille)
  {
    sort.write(t, static_cast<std::streamsize>(n));
    return;
  }
  std::memcpy(p, t, n);
  p += n;
}

void TexteSortie::Entier(int n)
{
  if (!direct)
  {
    sort << n;
    return;
  }
  Place(FormatNombre::taille_max);
  p = FormatNombre::Entier(p, static_cast<long long>(n));
}

void TexteSortie::Reel_au_flux(double x, int largeur)
{
  if (largeur != 0) sort << std::setw(largeur);
  sort << x;
}

void TexteSortie::Precision(int n)
{
  sort.precision(n);
  if (direct) Relit();
}

bool TexteSortie::Entiers_simples() const
{
  const std::ios::fmtflags f = sort.flags() & (std::ios::basefield | std::ios::showpos);
  return direct || ((f == std::ios::dec || f == 0) && sort.width() == 0);
}
