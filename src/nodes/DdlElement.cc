/*
 * Keeps the list of kinds of each local node in step with two derived figures, the total number of
 * slots and the count per family. Methods that resize or replace lists update the total and then
 * recount the families from the lists, whereas Change_Enum only adjusts the counters it affects.
 * The text form holds the lists alone, so reading recomputes both figures.
 */
#include "nodes/DdlElement.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "nodes/LectureTableau.h"

namespace {
[[noreturn]] void ErreurMddl(int n, int taille, const char* label)
{
  std::cout << "\n erreur de dimension pour le tableau mddl, il doit avoir la "
            << " dimension : " << n << ", alors qu'il a la dimension : " << taille << label
            << std::endl;
  Sortie(1);
}
}  // namespace

DdlElement::DdlElement(int n, int m) : tab_ddl_noeuds(n), total_ddl(0)
{
  Change_taille(n, m);
}

DdlElement::DdlElement(int n, const Tableau<int>& mddl) : total_ddl(0)
{
  // Change_taille makes the same test; doing it here first puts the constructor's name in the
  // message.
  if (mddl.Taille() != n) ErreurMddl(n, mddl.Taille(), "\nDdlElement (int n, Tableau <int> mddl)");
  Change_taille(n, mddl);
}

DdlElement::DdlElement(int n, const DdlNoeudElement& d) : tab_ddl_noeuds(n, d), total_ddl(0)
{
  // The nodes all share the layout of d, so 4 nodes with 3 kinds give 12 slots.
  total_ddl = n * d.noeuds_ddl.Taille();
  Calcul_NbDdl_typer();
}

int DdlElement::NbDdl_famille(Enum_ddl F) const
{
  // find is used because operator[] would insert an absent family, which a const method cannot do.
  const auto it = compte_familles.find(F);
  return it == compte_familles.end() ? 0 : it->second.va;
}

void DdlElement::Change_Enum(int i, int j, Enum_ddl e)
{
  Enum_ddl& slot = tab_ddl_noeuds(i).noeuds_ddl(j);
  // The old family must be decremented before the slot is overwritten. A counter that falls to 0
  // stays in the map and still reads as 0, and the total does not move.
  compte_familles[PremierDdlFamille(slot)]--;
  slot = e;
  compte_familles[PremierDdlFamille(e)]++;
}

void DdlElement::Change_un_ddlNoeudElement(int i, const DdlNoeudElement& d)
{
  // Computed before the copy, while the old size is still known: going from 2 kinds to 5 adds 3.
  total_ddl += d.noeuds_ddl.Taille() - tab_ddl_noeuds(i).noeuds_ddl.Taille();
  tab_ddl_noeuds(i) = d;
  Calcul_NbDdl_typer();
}

void DdlElement::TailleNoeud(int i, int m)
{
  Tableau<Enum_ddl>& t = tab_ddl_noeuds(i).noeuds_ddl;
  // Read before resizing, to tell kept kinds from new slots. When m is not larger, the loop below
  // does not run and the list is at most cut.
  const int ancien = t.Taille();
  t.Change_taille(m);
  for (int j = ancien + 1; j <= m; ++j) t(j) = NU_DDL;
}

void DdlElement::Change_taille(int n, int m)
{
  tab_ddl_noeuds.Change_taille(n);
  for (int i = 1; i <= n; ++i) TailleNoeud(i, m);
  total_ddl = n * m;
  Calcul_NbDdl_typer();
}

void DdlElement::Change_taille(int n, const Tableau<int>& mddl)
{
  if (mddl.Taille() != n) ErreurMddl(n, mddl.Taille(), "\nChange_taille(int n,Tableau <int> mddl)");
  tab_ddl_noeuds.Change_taille(n);
  total_ddl = 0;
  for (int i = 1; i <= n; ++i)
  {
    TailleNoeud(i, mddl(i));
    total_ddl += mddl(i);
  }
  Calcul_NbDdl_typer();
}

void DdlElement::TailleZero()
{
  tab_ddl_noeuds.Change_taille(0);
  total_ddl = 0;
  compte_familles.clear();
}

void DdlElement::Calcul_NbDdl()
{
  total_ddl = 0;
  for (int i = 1; i <= tab_ddl_noeuds.Taille(); ++i) total_ddl += NbDdl(i);
}

void DdlElement::Calcul_NbDdl_typer()
{
  // Emptied first, otherwise the old counts would add up with the new ones. A family met for the
  // first time starts from 0 through Int_initer.
  compte_familles.clear();
  for (int i = 1; i <= tab_ddl_noeuds.Taille(); ++i)
  {
    const Tableau<Enum_ddl>& t = tab_ddl_noeuds(i).noeuds_ddl;
    for (int j = 1; j <= t.Taille(); ++j) compte_familles[PremierDdlFamille(t(j))]++;
  }
}

std::ostream& operator<<(std::ostream& sort, const DdlElement& a)
{
  sort << "DdlElement " << a.tab_ddl_noeuds;
  return sort;
}

std::istream& operator>>(std::istream& ent, DdlElement& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "DdlElement") SortieMotInattendu(mot, "DdlElement");
  // The number of nodes has no bound: the entries are read before the table is sized.
  int n = -1;
  // The entries are read only if the head was accepted, so n is never negative there.
  if (!LectureTableau::Entete(ent, LectureTableau::sans_borne, n) ||
      !LectureTableau::Entrees(ent, n, a.tab_ddl_noeuds))
  {
    std::cout << "\n *** erreur en lecture d'un DdlElement : tableau des noeuds illisible, taille lue "
              << n << "\n operator >> (istream & ent, DdlElement& a)" << std::endl;
    Sortie(1);
  }
  // Both figures still describe the previous layout once the table has been replaced.
  a.Calcul_NbDdl();
  a.Calcul_NbDdl_typer();
  return ent;
}
