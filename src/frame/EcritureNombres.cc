#include "frame/EcritureNombres.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "frame/FormatNombre.h"

namespace {

typedef EcritureNombres::iter_type Iter;

// Integers FormatNombre writes as the stream would: decimal, no forced sign.
bool Entier_simple(const std::ios_base& io)
{
  const std::ios_base::fmtflags base = io.flags() & std::ios_base::basefield;
  return (base == std::ios_base::dec || base == 0) && !(io.flags() & std::ios_base::showpos);
}

// Fill characters written in blocks.
Iter Remplit(Iter s, char remplissage, std::streamsize n)
{
  char bloc[64];
  std::fill(bloc, bloc + 64, remplissage);
  for (; n > 64; n -= 64) s = std::copy(bloc, bloc + 64, s);
  return std::copy(bloc, bloc + n, s);
}

// The last reals written with their texts, one record per thread: the result files often
// write a value again (the components of a symmetric tensor, a degree of freedom and its
// variation), whose text is then copied. A text of length 0 is an empty place.
struct Derniers
{
  static constexpr int nb = 4;
  struct Texte
  {
    std::uint64_t bits;  // the value's bits
    int precision;
    FormatNombre::Notation notation;
    unsigned char longueur;
    char texte[32];
  };
  Texte textes[nb];
  int suivant;  // the place of the next text kept
};
thread_local Derniers derniers{};

// Room for a number and its padding, made in one piece below this width.
constexpr std::streamsize largeur_composee = 64;

// Pads the text [texte, fin) in place to largeur as the standard facet pads: fill after
// the text (left), between the sign and the digits (internal), before the text otherwise;
// returns the end. The room after fin holds largeur - (fin - texte) characters.
char* Cadre(char* texte, char* fin, std::streamsize largeur, std::ios_base::fmtflags cadrage, char remplissage)
{
  const std::streamsize n = largeur - (fin - texte);
  if (n <= 0) return fin;
  if (cadrage == std::ios_base::left)
  {
    std::fill(fin, fin + n, remplissage);
    return fin + n;
  }
  // the sign stays in front of the fill of an internal adjustment
  const std::streamsize signe =
      (cadrage == std::ios_base::internal && (*texte == '-' || *texte == '+')) ? 1 : 0;
  std::copy_backward(texte + signe, fin, fin + n);
  std::fill(texte + signe, texte + signe + n, remplissage);
  return fin + n;
}

// Copies the text [debut, fin) of the buffer texte (room taille_max) to s padded to the
// stream's width (Cadre), then sets the width back to 0. A padded text of a usual width is
// composed in texte and passed in one write (std::copy to a stream-buffer iterator writes
// the whole range at once).
Iter Place(Iter s, std::ios_base& io, char remplissage, char* texte, char* fin)
{
  const std::streamsize longueur = fin - texte;
  const std::streamsize largeur = io.width();
  io.width(0);
  if (largeur <= longueur)
    return std::copy(texte, fin, s);
  const std::ios_base::fmtflags cadrage = io.flags() & std::ios_base::adjustfield;
  if (largeur <= largeur_composee)
    return std::copy(texte, Cadre(texte, fin, largeur, cadrage, remplissage), s);
  const std::streamsize n = largeur - longueur;
  if (cadrage == std::ios_base::left)
    return Remplit(std::copy(texte, fin, s), remplissage, n);
  const std::streamsize signe =
      (cadrage == std::ios_base::internal && (*texte == '-' || *texte == '+')) ? 1 : 0;
  return std::copy(texte + signe, fin, Remplit(std::copy(texte, texte + signe, s), remplissage, n));
}

// The precision and notation of io's reals when this facet writes them itself.
bool Reels_propres(const std::ios_base& io, int& precision, FormatNombre::Notation& notation)
{
  const std::ios_base::fmtflags f = io.flags();
  const std::ios_base::fmtflags champ = f & std::ios_base::floatfield;
  const bool autre = (f & (std::ios_base::showpos | std::ios_base::showpoint | std::ios_base::uppercase)) ||
                     champ == (std::ios_base::fixed | std::ios_base::scientific);
  const std::streamsize p = io.precision();
  if (autre || p > FormatNombre::precision_max) return false;
  precision = p < 0 ? -1 : static_cast<int>(p);
  notation = champ == std::ios_base::fixed        ? FormatNombre::fixe
             : champ == std::ios_base::scientific ? FormatNombre::scientifique
                                                  : FormatNombre::generale;
  return true;
}

// The text of x at texte (room taille_max), from the last texts kept when it is one of them.
char* Texte_reel(char* texte, double x, int precision, FormatNombre::Notation notation)
{
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  Derniers& d = derniers;
  for (const Derniers::Texte& t : d.textes)
    if (t.longueur != 0 && t.bits == bits && t.precision == precision && t.notation == notation)
    {
      std::memcpy(texte, t.texte, t.longueur);
      return texte + t.longueur;
    }
  char* fin = FormatNombre::Reel(texte, x, precision, notation);
  const std::size_t longueur = static_cast<std::size_t>(fin - texte);
  if (longueur <= sizeof d.textes[0].texte)
  {
    Derniers::Texte& t = d.textes[d.suivant];
    d.suivant = (d.suivant + 1) % Derniers::nb;
    t.bits = bits;
    t.precision = precision;
    t.notation = notation;
    t.longueur = static_cast<unsigned char>(longueur);
    std::memcpy(t.texte, texte, longueur);
  }
  return fin;
}

}  // namespace

const std::locale& EcritureNombres::Locale()
{
  static const std::locale* const l = new std::locale(std::locale::classic(), new EcritureNombres);
  return *l;
}

Iter EcritureNombres::do_put(iter_type s, std::ios_base& io, char_type remplissage, long v) const
{
  return do_put(s, io, remplissage, static_cast<long long>(v));
}

Iter EcritureNombres::do_put(iter_type s, std::ios_base& io, char_type remplissage, unsigned long v) const
{
  return do_put(s, io, remplissage, static_cast<unsigned long long>(v));
}

Iter EcritureNombres::do_put(iter_type s, std::ios_base& io, char_type remplissage, long long v) const
{
  if (!Entier_simple(io))
    return std::num_put<char>::do_put(s, io, remplissage, v);
  char texte[FormatNombre::taille_max];
  return Place(s, io, remplissage, texte, FormatNombre::Entier(texte, v));
}

Iter EcritureNombres::do_put(iter_type s, std::ios_base& io, char_type remplissage, unsigned long long v) const
{
  if (!Entier_simple(io))
    return std::num_put<char>::do_put(s, io, remplissage, v);
  char texte[FormatNombre::taille_max];
  return Place(s, io, remplissage, texte, FormatNombre::Entier(texte, v));
}

Iter EcritureNombres::do_put(iter_type s, std::ios_base& io, char_type remplissage, double v) const
{
  int precision;
  FormatNombre::Notation notation;
  if (!Reels_propres(io, precision, notation))
    return std::num_put<char>::do_put(s, io, remplissage, v);
  char texte[FormatNombre::taille_max];
  return Place(s, io, remplissage, texte, Texte_reel(texte, v, precision, notation));
}

bool EcritureNombres::Format_direct(const std::ios& io, Reels& f)
{
  if (!Entier_simple(io) || !std::has_facet<EcritureNombres>(io.getloc())) return false;
  if (!Reels_propres(io, f.precision, f.notation)) return false;
  f.cadrage = io.flags() & std::ios_base::adjustfield;
  f.remplissage = io.fill();
  return true;
}

char* EcritureNombres::Reel(char* debut, double x, const Reels& f, std::streamsize largeur)
{
  return Cadre(debut, Texte_reel(debut, x, f.precision, f.notation), largeur, f.cadrage, f.remplissage);
}
