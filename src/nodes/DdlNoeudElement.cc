/*
 * Writes and reads the list of kinds of one node, preceded by a keyword that the reader checks
 * before accepting the table.
 */
#include "nodes/DdlNoeudElement.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "nodes/LectureTableau.h"

std::ostream& operator<<(std::ostream& sort, const DdlNoeudElement& a)
{
  sort << "DdlNoeudElement " << a.noeuds_ddl;
  return sort;
}

std::istream& operator>>(std::istream& ent, DdlNoeudElement& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "DdlNoeudElement") SortieMotInattendu(mot, "DdlNoeudElement");
  // The entries are read before the table is sized.
  int n = -1;
  // A refused head skips the entries, and a failure in either step leaves the list of a untouched
  // before the run stops.
  if (!LectureTableau::Entete(ent, LectureTableau::sans_borne, n) ||
      !LectureTableau::Entrees(ent, n, a.noeuds_ddl))
  {
    std::cout << "\n *** erreur en lecture d'un DdlNoeudElement : tableau des ddl illisible, taille lue "
              << n << "\n operator >> (istream & ent, DdlNoeudElement& a)" << std::endl;
    Sortie(1);
  }
  return ent;
}
