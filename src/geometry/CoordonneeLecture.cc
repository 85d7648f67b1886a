#include "geometry/CoordonneeLecture.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>

#include "frame/Handler_signal.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace CoordonneeLecture {

namespace {

// What was found instead of component k of n.
void Decrit(std::ostream& s, int k, int n, const std::string& mot)
{
  s << "la composante " << k << " sur " << n;
  if (mot.empty())
    s << " manque ";
  else
    s << " n'est pas un reel fini: " << mot << " ";
}

}  // namespace

bool Reel(const std::string& mot, double& x)
{
  if (mot.empty())
    return false;
  const char* debut = mot.c_str();
  char* fin = nullptr;
  const double v = std::strtod(debut, &fin);
  // the whole word, and a finite value (strtod also takes nan, inf and overflows to inf)
  if (fin == debut || *fin != '\0' || !std::isfinite(v))
    return false;
  x = v;
  return true;
}

bool LitReel(std::istream& ent, std::string& mot, double& x)
{
  mot.clear();
  ent >> mot;
  return Reel(mot, x);
}

void LitFlot(std::istream& ent, double* t, int n, const char* ou, const char* nom)
{
  // one buffer for the words, kept from call to call (a restart reads many small records)
  thread_local std::string mot;
  for (int k = 0; k < n; ++k)
    if (!LitReel(ent, mot, t[k]))
    {
      std::cout << "\n *** erreur en lecture: ";
      Decrit(std::cout, k + 1, n, mot);
      std::cout << ou << nom << std::endl;
      Sortie(1);
    }
}

void LitEnregistrement(UtilLecture& entreePrinc, double* t, int n, const char* ou)
{
  double lu[3];
  std::string mot;
  for (int k = 0; k < n; ++k)
    if (!LitReel(*entreePrinc.flot_donnee, mot, lu[k]))
    {
      std::cout << "\n *** erreur en lecture d'un point: ";
      Decrit(std::cout, k + 1, n, mot);
      entreePrinc.MessageBuffer(ou);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  for (int k = 0; k < n; ++k)
    t[k] = lu[k];
}

bool LitConsole(double* t, int n)
{
  double lu[3];
  std::string mot;
  int k = 0;
  while (k < n)
  {
    mot.clear();
    const bool lu_mot = static_cast<bool>(std::cin >> mot);
    Traite_signal_en_attente();
    if (!lu_mot)
      return false;  // end of input: nothing more will come
    if (Reel(mot, lu[k]))
    {
      ++k;
      continue;
    }
    std::cout << "\n Saisie incorrecte, " << mot << " n'est pas un reel fini, redonnez les " << n
              << " reels : ";
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    k = 0;
  }
  for (int i = 0; i < n; ++i)
    t[i] = lu[i];
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return true;
}

}  // namespace CoordonneeLecture
