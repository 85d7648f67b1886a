// Alert list of a deformed-shape block of a .CVisu file.
#include "output/ListeAlertesCVisu.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "frame/UtilLecture.h"

void ListeAlertesCVisu::Lecture(UtilLecture& ent, long nb_max, std::list<DeuxDoubles>& bornes,
                                std::list<std::string>& noms, const Controle& controle)
{
  ent.NouvelleDonneeCVisu();
  if (ent.ligne_filtree_CVisu.find("fin_list_alerte") == std::string::npos)
  {
    // The two lists are cleared and filled together, because a range and its name are tied only by
    // having the same rank.
    bornes.clear();
    noms.clear();
    for (long nb = 0;; ++nb)
    {
      if (nb >= nb_max)
      {
        std::cout << "\n plus de " << nb_max << " alertes sans le mot cle fin_list_alerte ";
        throw UtilLecture::ErrNouvelEnregCVisu(-1);
      }
      std::string a, b, nom;
      *ent.flot_donnee_CVisu >> a;
      if (a == "fin_list_alerte")
        break;
      *ent.flot_donnee_CVisu >> b >> nom;
      double x = 0., y = 0.;
      // The check runs first and fills x and y. A name is compared with those already kept, so the
      // first range of a name wins.
      if (controle(a, b, nom, x, y) && std::find(noms.begin(), noms.end(), nom) == noms.end())
      {
        bornes.emplace_back(x, y);
        noms.push_back(nom);
      }
      else
        std::cout << "\n lecture d'une alerte ( " << a << " ) errone ! on n'en tiens pas compte";
      ent.NouvelleDonneeCVisu();
    }
  }
  ent.NouvelleDonneeCVisu();
}

bool ListeAlertesCVisu::Reel(const std::string& mot, double& x)
{
  std::istringstream s(mot);
  // Reaching the end of the word proves that nothing follows the number: "3.5" passes and "3.5mm"
  // fails. A value beyond the range of a double fails in the extraction.
  return static_cast<bool>(s >> x) && s.eof() && std::isfinite(x);
}
