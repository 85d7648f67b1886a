// Removal of the elements having two nearly coincident nodes.

#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

double Distance0(const Noeud& a, const Noeud& b) { return (b.Coord0() - a.Coord0()).Norme(); }

}  // namespace

// Elements are first marked in cible and deleted only afterwards, so the neighbour tables stay
// usable during the whole search. Two-node elements are judged by their own length, triangles edge
// by edge; other node counts are not tested.
void Maillage::Sup_Elem_noeudsConfondu(double distance, LesReferences& lesRef)
{
  const int niveau = ParaGlob::NiveauImpression();
  const int n = tab_element.Taille();
  Tableau<int> cible(n, 0);
  Calcul_tous_les_front_et_leurs_mitoyens();
  for (int i = 1; i <= n; ++i)
  {
    if (cible(i) != 0)
      continue;
    const Element& el = *tab_element(i);
    const Tableau<Noeud*>& tn = el.Tab_noeud_const();
    if (el.Nombre_noeud() == 2)
    {
      // The comparison is strict and uses initial coordinates: with distance 0.01, nodes 0.004
      // apart mark the element, nodes exactly 0.01 apart do not.
      if (Distance0(*tn(1), *tn(2)) < distance)
        cible(i) = 1;
      continue;
    }
    if (el.Nombre_noeud() != 3)
      continue;
    const Tableau<Front>& tf = mitoyen_de_chaque_element(i);
    const int nb = tf.Taille() < 3 ? tf.Taille() : 3;
    // A triangle touching an element of more than three nodes is left alone.
    bool touche_autre = false;
    for (int j = 1; j <= nb && !touche_autre; ++j)
      if (const Tableau<Front*>* mit = tf(j).TabMitoyen())
        for (int m = 1; m <= mit->Taille(); ++m)
          if ((*mit)(m)->PtEI()->Nombre_noeud() > 3)
          {
            touche_autre = true;
            break;
          }
    if (touche_autre)
      continue;
    for (int j = 1; j <= nb; ++j)
    {
      const ElFrontiere* b = tf(j).Eleme_const();
      if (b == nullptr || b->TabNoeud_const().Taille() != 2)
        continue;
      const Tableau<Noeud*>& tb = b->TabNoeud_const();
      if (!(Distance0(*tb(1), *tb(2)) < distance))
        continue;
      // The elements sharing the short edge go with the triangle, two-node ones included. If
      // triangles 4 and 9 share it, i = 4 marks both and i = 9 is skipped by the test at the top
      // of the loop.
      cible(i) = 1;
      if (const Tableau<Front*>* mit = tf(j).TabMitoyen())
        for (int m = 1; m <= mit->Taille(); ++m)
          cible((*mit)(m)->PtEI()->Num_elt_const()) = 1;
    }
  }
  // The per-element Fronts point to the elements about to be deleted.
  mitoyen_de_chaque_element.Libere();

  int nb_supp = 0;
  Tableau<bool> supp(n, false);
  for (int i = 1; i <= n; ++i)
    if (cible(i) != 0)
    {
      delete tab_element(i);
      tab_element(i) = nullptr;
      // supp stays in the old numbering: deleting elements 2 and 4 out of 5 leaves it true at 2
      // and 4, while k below becomes 3.
      supp(i) = true;
      ++nb_supp;
      if (niveau > 2)
        std::cout << "\n delete element " << i << " <-- ";
    }
  std::cout << "\n ";
  Tableau<int> nv_num = Resserre(tab_element);
  const int k = tab_element.Taille();
  if (niveau >= 0)
    std::cout << "\n delete of " << nb_supp << " element(s) " << std::endl;
  // E_tout is dropped before the renumbering because it is rebuilt below from the new count k.
  lesRef.SupprimeReference("E_tout", idmail);
  lesRef.Mise_a_jour_ref_element(nv_num, idmail, supp);
  for (int i = 1; i <= k; ++i)
    tab_element(i)->Change_num_elt(i);
  Ajoute_ref_tout(lesRef, "E_tout", k, idmail, 2);
  Efface_donnees_derivees();
}
