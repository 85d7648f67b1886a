/*
 * Writes a DdlNoeudElement as its keyword followed by noeuds_ddl and reads it back; another
 * leading word leads to Sortie(1).
 */
#include "mesh/DdlNoeudElement.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"

std::ostream& operator<<(std::ostream& sort, const DdlNoeudElement& a)
{
  sort << "DdlNoeudElement " << a.noeuds_ddl;
  return sort;
}

std::istream& operator>>(std::istream& ent, DdlNoeudElement& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "DdlNoeudElement") Sortie(1);
  ent >> a.noeuds_ddl;
  return ent;
}
