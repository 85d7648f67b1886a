// Nodal normal of a surface element and orientation of the element (reversal of its node
// order).

#include <iostream>

#include "elements/ElemMeca.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

int ElemMeca::CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N)
{
  if (Type_geom_generique(id_geom) != SURFACE || ParaGlob::Dimension() != 3)
  {
    N.Libere();
    return 2;
  }
  return Normale_au_noeud(*metrique, temps, noe, N, "\n ElemMeca::CalculNormale_noeud(...",
                          "\n ElemMeca::CalculNormale_noeud(Enum_dure temps... \n");
}

bool ElemMeca::Modif_orient_elem(int cas)
{
  if (cas != 0)
  {
    bool positif = false, negatif = false;
    const int courant = deformation->NumInteg();
    deformation->PremierPtInteg();
    while (deformation->DernierPtInteg() && !(positif && negatif))
    {
      if (deformation->JacobienInitial() < 0.)
        negatif = true;
      else
        positif = true;
      deformation->NevezPtInteg();
    }
    if (courant >= 1 && courant <= tab_save_def.Taille())
    {
      deformation->ChangeNumInteg(courant);
      deformation->Mise_a_jour_data_specif(tab_save_def(courant));
    }
    if (positif && negatif)
    {
      std::cout << "\n **** Attention **** element nb= " << num_elt << " peut-etre trop distordu ?"
                << " pt d'integ meca positif et  negatif !! ";
      if (ParaGlob::NiveauImpression() > 7)
      {
        std::cout << "\n les jacobiens initiaux \n";
        deformation->PremierPtInteg();
        for (int p = 1; deformation->DernierPtInteg(); p++)
        {
          std::cout << " pti= " << p << ", J= " << deformation->JacobienInitial();
          deformation->NevezPtInteg();
        }
        if (courant >= 1 && courant <= tab_save_def.Taille())
        {
          deformation->ChangeNumInteg(courant);
          deformation->Mise_a_jour_data_specif(tab_save_def(courant));
        }
        std::cout << "\n les coordonnees de l'element \n";
        // Components one by one: the restart form of a point would leave the console at
        // 17 digits.
        for (int i = 1; i <= tab_noeud.Taille(); i++)
        {
          const Coordonnee& X = tab_noeud(i)->Coord0();
          std::cout << "\n " << i << " ";
          for (int j = 1; j <= X.Dimension(); j++) std::cout << X(j) << " ";
        }
      }
      return false;
    }
    if (!negatif) return false;
    if (cas == -1)
    {
      std::cout << "\n element nb= " << num_elt << "jacobien negatif ";
      return false;
    }
    KV_VERIF(cas == 1, "\n erreur le cas : " << cas << " n'est pas actuellement pris en compte"
                                             << "\n ElemMeca::Modif_orient_elem(...");
  }
  // New node i is old node InvConnec(i).
  const Tableau<int>& inv = ElementGeometrique().InvConnec();
  const Tableau<Noeud*> ancien(tab_noeud);
  for (int i = 1; i <= tab_noeud.Taille(); i++) tab_noeud(i) = ancien(inv(i));
  // Frontiers built on the old order would name other faces and edges under the same
  // numbers: they go (with their strain computers) and are built again on demand.
  if (ind_front_surf != 0 || ind_front_lin != 0 || ind_front_point != 0) SupprimeFront();
  return true;
}
