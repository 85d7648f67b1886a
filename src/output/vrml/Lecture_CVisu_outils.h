#ifndef LECTURE_CVISU_OUTILS_H
#define LECTURE_CVISU_OUTILS_H

// Small readers shared by the blocks of the VRML orders in the .CVisu file: a value that
// cannot be read, or is out of its range, leaves the previous one and says so.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "containers/Contient.h"

namespace lecture_cvisu
{

// True when the record closes the manager's block or the whole file: a block without its
// end keyword ends there.
inline bool FinDeBlocManager(const std::string& ligne)
{
  return Contient(ligne, "fin_visualisation_vrml") || Contient(ligne, "fin_visualisation_geomview") ||
         Contient(ligne, "fin_fichier_commande_visu");
}

inline void Refus(const std::string& mot_cle, const std::string& lu, const char* attendu)
{
  std::cout << "\n attention : lecture du fichier .CVisu, pour " << mot_cle << " on attendait " << attendu
            << " et on a lu ( " << lu << " ), on garde la valeur precedente ";
}

// Flag written 0 or 1.
inline void Booleen(std::istream& flot, const std::string& mot_cle, bool& valeur)
{
  std::string lu;
  flot >> lu;
  if (lu == "0" || lu == "1")
    valeur = (lu == "1");
  else
    Refus(mot_cle, lu, "0 ou 1");
}

// Whole number within [mini, maxi].
inline void Entier(std::istream& flot, const std::string& mot_cle, int& valeur, int mini, int maxi)
{
  std::string lu;
  flot >> lu;
  char* fin = nullptr;
  const long n = lu.empty() ? 0 : std::strtol(lu.c_str(), &fin, 10);
  if (lu.empty() || *fin != '\0' || n < mini || n > maxi)
  {
    Refus(mot_cle, lu, ("un entier entre " + std::to_string(mini) + " et " + std::to_string(maxi)).c_str());
    return;
  }
  valeur = static_cast<int>(n);
}

// Finite real.
inline void Reel(std::istream& flot, const std::string& mot_cle, double& valeur)
{
  std::string lu;
  flot >> lu;
  char* fin = nullptr;
  const double x = lu.empty() ? 0. : std::strtod(lu.c_str(), &fin);
  if (lu.empty() || *fin != '\0' || !std::isfinite(x))
  {
    Refus(mot_cle, lu, "un reel");
    return;
  }
  valeur = x;
}
}  // namespace lecture_cvisu

#endif
