// Couplings of the contact elements for the storage and the numbering of the global
// matrices.

#include <algorithm>

#include "contact/LesContacts.h"
#include "nodes/Noeud.h"
#include "Resolin/Nb_assemb.h"

// Measures the widths of case cas.n and records them under that number, replacing any earlier
// entry; Hors_stockage later compares against this record. When no contact element is counted the
// result is false, with demi and total at 1 and cumule at 0.
bool LesContacts::Largeur_Bande(int& demi, int& total, const Nb_assemb& cas, int& cumule) const
{
  const bool compte = Largeurs_couplages(cas.n, demi, total, cumule);
  // the storage of the case is sized with these widths from now on
  largeurs_donnees[cas.n] = Largeurs{demi, total, cumule};
  return compte;
}

bool LesContacts::Largeurs_couplages(int n, int& demi, int& total, int& cumule) const
{
  demi = 0;
  total = 0;
  cumule = 0;
  bool compte = false;
  for (const ElContact& E : liste_contacts)
  {
    // An inactive element, or one whose Cas_solide() is not zero, adds to no width and does not
    // make the result true.
    if (E.Actif() == 0 || E.Cas_solide() != 0)
      continue;
    compte = true;
    const Tableau<Noeud*>& T = E.Const_TabNoeud();
    int local = 0;
    for (int i = 1; i <= T.Taille(); ++i)
      for (int j = i + 1; j <= T.Taille(); ++j)
      {
        const int pa = T(i)->PosiAssemb(n), pb = T(j)->PosiAssemb(n);
        // Distance between the two positions plus the active unknowns of the node placed higher.
        // Positions 10 and 4 with 3 unknowns at 10 give w = 9; if no pair is wider, demi ends at
        // 10 and total at 19.
        const int w = pa >= pb ? pa - pb + T(i)->NB_ddl_actif_casAssemb(n) : pb - pa + T(j)->NB_ddl_actif_casAssemb(n);
        demi = std::max(demi, w);
        local = std::max(local, w);
        total = std::max(total, 2 * w);
      }
    // Adds the widest span of this element alone, without the final increment given to demi and
    // total.
    cumule += local;
  }
  total += 1;
  demi += 1;
  return compte;
}

bool LesContacts::Hors_stockage() const
{
  for (const auto& c : largeurs_donnees)
  {
    int demi = 0, total = 0, cumule = 0;
    Largeurs_couplages(c.first, demi, total, cumule);
    // The comparison is strict, so contacts needing the same room or less keep the storage; one
    // larger width in one recorded case is enough. With no case recorded the answer is false.
    if (demi > c.second.demi || total > c.second.total || cumule > c.second.cumule)
      return true;
  }
  return false;
}

std::list<Condilineaire> LesContacts::ConnectionCLL() const
{
  std::list<Condilineaire> relations;
  Tableau<Enum_ddl> t(1, X1);
  for (const ElContact& E : liste_contacts) relations.push_back(Condilineaire(t, E.Const_TabNoeud()));
  const_cast<LesContacts*>(this)->relations_connexion = relations;
  return relations;
}

void LesContacts::Mise_a_jour_indice(const Tableau<const Tableau<List_io<Element*> >*>& ind) { elements_des_noeuds = ind; }
