/*
 * Writes the address of a node DOF as a keyword, mesh, node and kind, and reads it back in that
 * same order; Affiche goes through operator<<, so a change of format must be made in both
 * operators.
 */
#include "nodes/Posi_ddl_noeud.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"

void Posi_ddl_noeud::Affiche(std::ostream& sort) const { sort << *this; }

std::ostream& operator<<(std::ostream& sort, const Posi_ddl_noeud& a)
{
  sort << " Posi_ddl_noeud " << a.Const_Nb_maillage() << " " << a.Const_Nb_noeud() << " "
       << a.Const_Enu() << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Posi_ddl_noeud& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "Posi_ddl_noeud")
  {
    std::cout << "\n *** erreur en lecture: on attendait le mot cle Posi_ddl_noeud et on a lu " << mot
              << "\n operator >> ( istream & ent, Posi_ddl_noeud & a)" << std::endl;
    Sortie(1);
  }
  ent >> a.nb_maillage >> a.nb_noeud >> a.enu;
  return ent;
}
