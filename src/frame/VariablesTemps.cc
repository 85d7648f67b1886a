/*
 * Keeps the time values of a calculation and carries them through a restart file.
 * Ecriture_base_info_temps writes each value behind a label and Lecture_base_info_temps reads them
 * back by position, so the two must change together. In both, cas picks the full record or the
 * current time alone.
 */
#include "frame/VariablesTemps.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

VariablesTemps::VariablesTemps()
    : temps_courant(0.), increment_temps(0.), increment_maxi(0.), increment_mini(0.), temps_fin(0.),
      precision_temps(0.)
{
}

void VariablesTemps::Mise_a_jour_bornes(const VariablesTemps& autre)
{
  // The current time and increment are left out, so a calculation under way can take new limits
  // without losing its position.
  increment_maxi = autre.increment_maxi;
  increment_mini = autre.increment_mini;
  temps_fin = autre.temps_fin;
  precision_temps = autre.precision_temps;
}

void VariablesTemps::Affiche() const
{
  std::cout << "temps courant                    = " << temps_courant << '\n'
            << "increment de temps maxi          = " << increment_maxi << '\n'
            << "increment de temps mini          = " << increment_mini << '\n'
            << "precision sur le temps final     = " << precision_temps << '\n'
            << "increment de temps               = " << increment_temps << '\n'
            << "temps de fin de calcul           = " << temps_fin << '\n';
}

std::ostream& VariablesTemps::Ecriture_base_info_temps(std::ostream& sort, const int cas) const
{
  // Set before the switch so that both record forms are written with the same number of digits.
  sort.precision(ParaGlob::NbdigdoCA());
  switch (cas)
  {
    case 1:
      sort << " ****info_temps "
           << " temps_courant " << temps_courant << " increment_temps " << increment_temps
           << " increment_maxi " << increment_maxi << " increment_mini " << increment_mini
           << " temps_fin " << temps_fin << " precision_temps " << precision_temps << "\n";
      break;
    case 2:
      sort << "\n temps_courant " << temps_courant;
      break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "VariablesTemps::Ecriture_base_info(ostream& sort,const int cas)"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
  return sort;
}

void VariablesTemps::Lecture_base_info_temps(std::istream& entr, const int cas)
{
  std::string mot;
  switch (cas)
  {
    case 1:
      std::cout << "== lecture des variables temps \n";
      // Takes the leading ****info_temps mark; the next statement then reads label and value in
      // turn.
      entr >> mot;
      // Each label goes into mot and is not compared, so the order of the values must be that of
      // the writer's case 1.
      entr >> mot >> temps_courant >> mot >> increment_temps >> mot >> increment_maxi
           >> mot >> increment_mini >> mot >> temps_fin >> mot >> precision_temps;
      break;
    case 2:
    // The writer has no case 3; on reading it takes the same label and value as case 2.
    case 3:
      entr >> mot >> temps_courant;
      break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "VariablesTemps::Lecture_base_info(istream& entr,const int cas)"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}
