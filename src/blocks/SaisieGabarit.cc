/*
 * Reads console answers into local values and hands them over only once they are usable, so a
 * failed question leaves the caller's variable alone; it also turns reals into text that reads
 * back exactly.
 */
#include "blocks/SaisieGabarit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>

#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"

namespace SaisieGabarit {

bool Lit_nom(std::string& nom)
{
  std::string mot;
  std::istringstream(lect_chaine()) >> mot;
  if (mot.empty()) return false;
  nom = mot;
  return true;
}

bool Lit_reel(double& x)
{
  while (true)
  {
    std::string mot;
    std::istringstream(lect_chaine()) >> mot;
    if (!mot.empty() && isNumeric(mot.c_str(), 10))
    {
      const double v = ChangeReel(mot);
      if (std::isfinite(v))
      {
        x = v;
        return true;
      }
    }
    // Tested only after the line has been tried, so a valid last answer is still accepted when the
    // input ends with it.
    if (FinEntreeConsole()) return false;
    std::cout << "\n *** ce n'est pas un reel, recommencer : ";
  }
}

bool Lit_point(Coordonnee& v)
{
  Coordonnee lu(v.Dimension());
  // NaN marks each coordinate as not yet given, which lets the loop below detect an incomplete
  // point.
  for (int i = 1; i <= lu.Dimension(); ++i) lu(i) = std::numeric_limits<double>::quiet_NaN();
  lu.Lecture();  // keeps the NaN it could not replace when the input ends
  for (int i = 1; i <= lu.Dimension(); ++i)
    if (!std::isfinite(lu(i))) return false;
  v = lu;
  return true;
}

std::string Texte_reel(double x)
{
  char tampon[40];
  // 1234567 fails with 6 digits (1.23457e+06) and stops at 7; 17 digits are enough for any finite
  // double.
  for (int p = 6; p <= 17; ++p)
  {
    std::snprintf(tampon, sizeof tampon, "%.*g", p, x);
    if (std::strtod(tampon, nullptr) == x) break;
  }
  return tampon;
}

void Ecrit_reel(std::ostream& sort, double x) { sort << Texte_reel(x); }

bool Traite_exception()
{
  RelanceSiSortie();
  return FinEntreeConsole();
}

}  // namespace SaisieGabarit
