// Merging of close nodes and of superposed elements.

#include <array>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <locale>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

// Merges nodes closer than a given distance, and elements that match one another, when the current
// data line holds the matching keyword. Each reading method checks the line, moves the reader on,
// then calls its merge. Both merges run alike: fill cible, where 0 means kept and any other value
// is the old number of the survivor, delete the absorbed objects, close the gaps in the table,
// pass the references to the new numbers, then renumber. Numbers stay the old ones until that last
// step, and the derived data, stale by then, is dropped near the end.
void Maillage::LectureEtCollapse_noeuds_proches(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  static const std::string cle = "fusion_noeuds_proches_";
  if (entreePrinc->ligne_filtree.find(cle) == std::string::npos)
    return;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n beginning of the process to collapse nodes which are "
              << " nearly at the same position " << std::endl;
  std::string mot;
  double distance = 0.;
  *(entreePrinc->flot_donnee) >> mot;
  // The search above accepts the keyword anywhere in the line; here it has to be the first word.
  KV_VERIF(mot == cle, "\n error : we expected the keyword: fusion_noeuds_proches_ but we read \""
                           << mot << "\" "
                           << (ParaGlob::NiveauImpression() > 5 ? "\n Maillage::LectureEtCollapse_noeuds_proches(..." : ""));
  // Without a distance nothing is merged; a word or a negative distance is a typo.
  std::string valeur;
  if (*(entreePrinc->flot_donnee) >> valeur)
  {
    // The value is taken as a word and parsed apart, so that trailing characters show up: "0.01mm"
    // gives 0.01, then leaves "mm" in reste and is refused. The classic locale fixes the decimal
    // point whatever the global locale is.
    std::istringstream flot(valeur);
    flot.imbue(std::locale::classic());
    std::string reste;
    if (!(flot >> distance) || (flot >> reste) || !std::isfinite(distance) || distance < 0.)
    {
      std::cout << "\n erreur en lecture de fusion_noeuds_proches_ : la distance doit etre un nombre positif ou nul,"
                << " valeur lue : \"" << valeur << "\", fichier " << entreePrinc->Nom_fichier_courant() << " ligne "
                << entreePrinc->Numero_ligne_courante() << " ";
      entreePrinc->MessageBuffer("** lecture de fusion_noeuds_proches_ **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // A second word is refused too, so "0.01 0.02" stops the reading instead of silently using
    // 0.01.
    if (*(entreePrinc->flot_donnee) >> reste)
    {
      std::cout << "\n erreur en lecture de fusion_noeuds_proches_ : le mot \"" << reste
                << "\" est en trop apres la distance, fichier " << entreePrinc->Nom_fichier_courant() << " ligne "
                << entreePrinc->Numero_ligne_courante() << " ";
      entreePrinc->MessageBuffer("** lecture de fusion_noeuds_proches_ **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  if (ParaGlob::NiveauImpression() > 4)
    std::cout << "\n minimum distance = " << distance;
  entreePrinc->NouvelleDonnee();
  Collapse_noeuds_proches(distance, lesRef);
  if (bavard)
    std::cout << "\n end of the process to collapse nodes which are "
              << " nearly at the same position " << std::endl;
}

// The keyword takes no value: nothing else on its line is read before moving to the next one.
void Maillage::LectureEtCollapse_element_superpose(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  if (entreePrinc->ligne_filtree.find("fusion_elements_superposes_") == std::string::npos)
    return;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n beginning of the process to collapse elements which are " << " superposed " << std::endl;
  entreePrinc->NouvelleDonnee();
  Collapse_element_superpose(lesRef);
  if (bavard)
    std::cout << "\n end of the process to collapse elements which are " << " superposed " << std::endl;
}

namespace {

// Number of boxes along one direction of extent L for a distance, at most m.
int Nb_boites(double L, double distance, int m)
{
  // A zero distance gives infinity here, or NaN if L is zero as well. The test below rejects both,
  // and quotients too big for an int, before the cast, leaving one box. With L = 10 and distance =
  // 0.1, q is 20, so 20 boxes unless m is smaller.
  const double q = L / (5. * distance);
  int k = 1;
  if (std::isfinite(q) && q < static_cast<double>(std::numeric_limits<int>::max()))
    k = static_cast<int>(q);
  if (k <= 0)
    k = 1;
  return std::min(k, m);
}

// The survivor p gains the degrees of freedom of q whose kinds it lacks; those it has keep
// their values (adding the whole table of q would overwrite them with q's).
void Survivant_prend_ddl(Noeud& p, const Noeud& q)
{
  std::vector<Ddl> manquants;
  for (int e = X1; e < NU_DDL; ++e)
  {
    const Enum_ddl k = static_cast<Enum_ddl>(e);
    if (q.Existe_ici(k) && !p.Existe_ici(k))
      manquants.push_back(q.Ddl_noeud_t(k));
  }
  // When p already has every kind found in q, its table is left untouched.
  if (manquants.empty())
    return;
  Tableau<Ddl> t(static_cast<int>(manquants.size()));
  for (int i = 1; i <= t.Taille(); ++i)
    t(i) = manquants[i - 1];
  p.PlusTabDdl(t);
}

}  // namespace

// Works on the initial positions Coord0. The grid limits the distance tests to neighbouring boxes.
// Elements must point to the survivor, and the survivor must have taken its missing degrees of
// freedom, before an absorbed node is deleted.
void Maillage::Collapse_noeuds_proches(double distance, LesReferences& lesRef)
{
  const int niveau = ParaGlob::NiveauImpression();
  const int N = tab_noeud.Taille();
  const int d = ParaGlob::Dimension();
  if (niveau >= 0)
    std::cout << "\n " << N << " node(s) " << tab_element.Taille() << " element(s) ";
  // Bounding box of the initial positions, origin included.
  double mini[3] = {0., 0., 0.}, maxi[3] = {0., 0., 0.};
  for (int i = 1; i <= N; ++i)
  {
    const Coordonnee& X = tab_noeud(i)->Coord0();
    for (int a = 0; a < d; ++a)
    {
      mini[a] = std::min(mini[a], X(a + 1));
      maxi[a] = std::max(maxi[a], X(a + 1));
    }
  }
  // Grid: boxes at least 5 distances wide, at most about N boxes in all.
  const int m = N > 0 ? static_cast<int>(std::exp(std::log(static_cast<double>(N)) * (1. / d))) : 1;
  int nb[3] = {1, 1, 1};
  double largeur[3] = {1., 1., 1.};
  for (int a = 0; a < d; ++a)
  {
    const double L = maxi[a] - mini[a];
    nb[a] = std::max(1, Nb_boites(L, distance, m));
    // The small term keeps the width above zero when all nodes share a coordinate, as it divides
    // below.
    largeur[a] = L / nb[a] + ConstMath::petit;
  }
  if (niveau > 4)
  {
    std::cout << "\n nbboite(i)= ";
    for (int a = 0; a < d; ++a)
      std::cout << nb[a];
    std::cout << std::endl;
  }
  const int B = nb[0] * nb[1] * nb[2];
  std::vector<std::vector<int> > boite(B);          // box (0-based) -> its nodes, increasing
  std::vector<std::array<int, 3> > indices(N + 1);  // node -> box indices
  for (int i = 1; i <= N; ++i)
  {
    const Coordonnee& X = tab_noeud(i)->Coord0();
    std::array<int, 3> c = {0, 0, 0};
    // Clamping keeps rounding at the edges inside the grid: a node on the upper face could
    // otherwise get index nb[a], one too far.
    for (int a = 0; a < d; ++a)
      c[a] = std::min(nb[a] - 1, std::max(0, static_cast<int>((X(a + 1) - mini[a]) / largeur[a])));
    indices[i] = c;
    // The first direction varies fastest: with nb = (4, 3, 2), box (1, 2, 1) is number 1 + 4*2 +
    // 12*1 = 21.
    boite[c[0] + nb[0] * c[1] + nb[0] * nb[1] * c[2]].push_back(i);
  }
  // Search: each node absorbs the free nodes closer than the distance in its own box and
  // the adjacent ones; its own box first.
  Tableau<int> cible(N, 0);
  std::vector<int> candidates;
  for (int b = 0; b < B; ++b)
    for (int p : boite[b])
    {
      // An absorbed node absorbs nothing. A kept node has already taken all free nodes within
      // reach, so no later node can absorb it: a target is itself kept, and there are no chains to
      // follow.
      if (cible(p) != 0)
        continue;
      const std::array<int, 3>& c = indices[p];
      candidates.assign(1, b);
      for (int dz = (d > 2 ? -1 : 0); dz <= (d > 2 ? 1 : 0); ++dz)
        for (int dy = (d > 1 ? -1 : 0); dy <= (d > 1 ? 1 : 0); ++dy)
          for (int dx = -1; dx <= 1; ++dx)
          {
            const int x = c[0] + dx, y = c[1] + dy, z = c[2] + dz;
            // The centre is skipped because box b is already first in the list.
            if ((dx == 0 && dy == 0 && dz == 0) || x < 0 || y < 0 || z < 0 || x >= nb[0] || y >= nb[1] || z >= nb[2])
              continue;
            candidates.push_back(x + nb[0] * y + nb[0] * nb[1] * z);
          }
      const Coordonnee& Xp = tab_noeud(p)->Coord0();
      for (int bc : candidates)
        for (int q : boite[bc])
        {
          if (q == p || cible(q) != 0)
            continue;
          const Coordonnee& Xq = tab_noeud(q)->Coord0();
          double d2 = 0.;
          for (int a = 1; a <= Xp.Dimension(); ++a)
            d2 += (Xq(a) - Xp(a)) * (Xq(a) - Xp(a));
          // The comparison is strict, so a zero distance merges nothing, not even nodes at
          // identical positions.
          if (std::sqrt(d2) < distance)
          {
            cible(q) = p;
            if (niveau > 3)
              std::cout << "\n detail du processus de collapse de noeud proche Maillage::Collapse_noeuds_proches( "
                        << "\n  rayon= " << distance << " noe_afusionner ip: " << q << " noeud identique il: " << p
                        << "\n coor ip: " << Xq << "\n coor il: " << Xp << std::endl;
          }
        }
    }
  // Two nodes of one element are never merged.
  Calcul_indice();
  for (int q = 1; q <= N; ++q)
  {
    const int p = cible(q);
    if (p == 0)
      continue;
    for (Element* el : indice(q))
    {
      const Tableau<Noeud*>& tn = el->Tab_noeud_const();
      bool commun = false;
      for (int j = 1; j <= tn.Taille() && !commun; ++j)
        commun = tn(j) == tab_noeud(p);
      if (commun)
      {
        cible(q) = 0;
        break;
      }
    }
  }
  // Replacement.
  std::set<Element*> changes;
  int nb_supp = 0;
  for (int q = 1; q <= N; ++q)
  {
    const int p = cible(q);
    if (p == 0)
      continue;
    Noeud* noeq = tab_noeud(q);
    for (Element* el : indice(q))
    {
      const Tableau<Noeud*>& tn = el->Tab_noeud_const();
      for (int j = 1; j <= tn.Taille(); ++j)
        if (tn(j) == noeq)
          el->Change_noeud(j, tab_noeud(p));
      changes.insert(el);
    }
    Survivant_prend_ddl(*tab_noeud(p), *noeq);
    delete noeq;
    tab_noeud(q) = nullptr;
    ++nb_supp;
    if (niveau > 2)
      std::cout << "\n collapse node " << q << " --> " << p;
  }
  std::cout << "\n ";
  Tableau<int> nv_num = Resserre(tab_noeud);
  const int k = tab_noeud.Taille();
  // An absorbed node takes its survivor's new number; one lookup is enough as targets are kept.
  // With 5 nodes and 4 absorbed by 2, old 4 becomes 2 and old 5 becomes 4.
  for (int q = 1; q <= N; ++q)
    if (cible(q) != 0)
      nv_num(q) = nv_num(cible(q));
  if (niveau >= 0)
    std::cout << "\n collapse of " << nb_supp << " node(s) " << std::endl;
  lesRef.SupprimeReference("N_tout", idmail);
  Tableau<bool> supp(N, false);
  lesRef.Mise_a_jour_ref_noeud(nv_num, idmail, supp);
  for (int i = 1; i <= k; ++i)
    tab_noeud(i)->Change_num_noeud(i);
  Ajoute_ref_tout(lesRef, "N_tout", k, idmail, 1);
  // The index is by old numbers, and boundaries of changed elements hold removed nodes.
  Efface_donnees_derivees();
  for (Element* el : changes)
    el->SupprimeFront();
}

// Keeps the lowest-numbered element of each matching group and sends the references of the others
// to it.
void Maillage::Collapse_element_superpose(LesReferences& lesRef)
{
  const int niveau = ParaGlob::NiveauImpression();
  Calcul_indice();
  const int n = tab_element.Taille();
  Tableau<int> cible(n, 0);
  for (int i = 1; i <= n; ++i)
  {
    if (cible(i) != 0)
      continue;
    const Element& eli = *tab_element(i);
    // An element with the same nodes also contains the first node of eli, so the index of that
    // node is enough to find it.
    for (Element* elj : indice(eli.Tab_noeud_const()(1)->Num_noeud()))
    {
      const int j = elj->Num_elt_const();
      // Requiring j > i means a survivor, once passed, cannot become a duplicate later, so cible
      // needs no chain here either.
      if (j > i && cible(j) == 0 && eli.Meme_signature_et_geometrie(*elj))
        cible(j) = i;
    }
  }
  int nb_supp = 0;
  for (int j = 1; j <= n; ++j)
    if (cible(j) != 0)
    {
      // From here indice still lists the deleted elements, so it must not be read again before the
      // derived data is dropped.
      delete tab_element(j);
      tab_element(j) = nullptr;
      ++nb_supp;
      if (niveau > 2)
        std::cout << "\n collapse element " << j << " --> " << cible(j);
    }
  std::cout << "\n ";
  Tableau<int> nv_num = Resserre(tab_element);
  const int k = tab_element.Taille();
  // Must follow the compaction, which sets the survivors' new numbers. If 3 duplicates 1 among 4
  // elements, old 3 becomes 1 and old 4 becomes 3.
  for (int j = 1; j <= n; ++j)
    if (cible(j) != 0)
      nv_num(j) = nv_num(cible(j));
  if (niveau >= 0)
    std::cout << "\n collapse of " << nb_supp << " element(s) " << std::endl;
  lesRef.SupprimeReference("E_tout", idmail);
  Tableau<bool> supp(n, false);
  lesRef.Mise_a_jour_ref_element(nv_num, idmail, supp);
  for (int i = 1; i <= k; ++i)
    tab_element(i)->Change_num_elt(i);
  Ajoute_ref_tout(lesRef, "E_tout", k, idmail, 2);
  Efface_donnees_derivees();
}
