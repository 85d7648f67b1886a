#include "numerics/LesValVecPropres.h"

#include <ios>
#include <limits>
#include <ostream>

#include "geometry/Vecteur.h"

void LesValVecPropres::Affiche(std::ostream& sort) const
{
  // every digit of the values and components: a reading gives back the same doubles
  const std::streamsize precision = sort.precision(std::numeric_limits<double>::max_digits10);
  sort << "\n        -> valeurs et vecteurs propres associés \n";
  const int nb = tab.Taille();
  for (int i = 1;; ++i)
  {
    sort << "               <---------------------->       \n";
    if (i > nb)
      break;
    const VeurPropre& vp = tab(i);
    sort << "\n valeur propre nb " << i << " = " << vp.Val() << "\n";
    sort << " le vecteur propre : \n";
    // the layout of Vecteur::Affiche, on this stream; an empty vector when absent
    const int n = vp.Existe_vecteur() ? vp.Pv().Taille() : 0;
    sort << "\nTaille du vecteur : " << n << " .\n" << "Composante(s) :\n\t{  ";
    for (int j = 1; j <= n; ++j)
      sort << vp.Pv()(j) << "  ";
    sort << "}\n" << std::endl;
  }
  sort.precision(precision);
}
