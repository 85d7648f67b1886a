// Geometric queries of a thermal element: positions of integration points, nearest point,
// reference element and component count of a family, natural base at a node, equivalent
// moduli, critical length over wave speed, orientation.

#include <cmath>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Position at temps of the point of shape values phi on the nodes tab; empty for another
// time.
Coordonnee Position_thermi(Met_abstraite& met, Enum_dure temps, const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  // There is no default label: a time outside the three cases drops to the empty point below,
  // which has no components, so callers must not index it blindly.
  switch (temps)
  {
    case TEMPS_0: return met.PointM_0(tab, phi);
    case TEMPS_t: return met.PointM_t(tab, phi);
    case TEMPS_tdt: return met.PointM_tdt(tab, phi);
  }
  return Coordonnee();
}

// Position at temps of point iteg of the frontier front, empty when front is null; erreur
// set (and empty) when the point does not exist. The shape values of the frontier go with
// its own nodes.
Coordonnee Position_pti_frontiere_thermi(Met_abstraite& met, Enum_dure temps, ElFrontiere* front, int iteg,
                                         bool& erreur)
{
  // erreur is not touched here. Both callers have set it to false by then, so an empty point with
  // erreur false means that there was no frontier to work on, while erreur true means a bad
  // number.
  if (front == nullptr) return Coordonnee();
  const Tableau<Vecteur>& taphi = front->ElementGeometrique().TaPhi();
  // Point numbers start at 1: with four points, 1 to 4 pass, 0 and 5 are refused.
  if (iteg < 1 || iteg > taphi.Taille())
  {
    erreur = true;
    return Coordonnee();
  }
  return Position_thermi(met, temps, front->TabNoeud(), taphi(iteg));
}

}  // namespace

// ---------------------------------------------------------------- integration-point positions

Coordonnee ElemThermi::CoordPtInt(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur)
{
  erreur = false;
  // The family is resolved before the point number is looked at, so an unsupported enu ends in the
  // error of ElementGeometrie and not in erreur.
  const ElemGeomC0& elGeom = ElementGeometrie(enu);
  if (iteg < 1 || iteg > elGeom.TaPhi().Taille())
  {
    erreur = true;
    return Coordonnee();
  }
  return Position_thermi(*metrique, temps, tab_noeud, elGeom.TaPhi()(iteg));
}

Coordonnee ElemThermi::CoordPtIntFace(int nface, Enum_dure temps, int iteg, bool& erreur)
{
  // The existence test comes first so that a frontier is requested only for a face the element
  // has. It also leaves erreur false for the helper, which only ever raises it.
  erreur = !SurfExiste(nface);
  if (erreur) return Coordonnee();
  return Position_pti_frontiere_thermi(*metrique, temps, Frontiere_surfacique(nface, false), iteg, erreur);
}

Coordonnee ElemThermi::CoordPtIntArete(int narete, Enum_dure temps, int iteg, bool& erreur)
{
  // Same order as for faces: erreur is decided by the edge number first, then by the point number.
  erreur = !AreteExiste(narete);
  if (erreur) return Coordonnee();
  return Position_pti_frontiere_thermi(*metrique, temps, Frontiere_lineique(narete, false), iteg, erreur);
}

// Compares M with every integration point in turn. The strict comparison keeps the first of
// several equally near points, and the answer stays 1 when no distance is below the starting
// bound.
int ElemThermi::PtLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  const ElemGeomC0& elGeom = ElementGeometrie(enu);
  const int n = elGeom.TaPhi().Taille();
  int meilleur = 1;
  double dmin = ConstMath::tresgrand;
  for (int p = 1; p <= n; ++p)
  {
    const double d = (M - Position_thermi(*metrique, temps, tab_noeud, elGeom.TaPhi()(p))).Norme();
    if (d < dmin)
    {
      dmin = d;
      meilleur = p;
    }
  }
  return meilleur;
}

// ---------------------------------------------------------------- families

ElemGeomC0& ElemThermi::ElementGeometrie(Enum_ddl ddl) const
{
  // Any member of a family is brought back to its first one, so GRADT2 is treated as GRADT1. The
  // accepted families all share the single reference element.
  switch (PremierDdlFamille(ddl))
  {
    case X1: case TEMP: case ERREUR: case FLUXD1: case GRADT1: case DGRADT1:
      return ElementGeometrique();
    default:
      break;
  }
  KV_ARRET("\n cas non prevu ou non encore implante: ddl= " << Nom_ddl(ddl)
                                                             << "\n ElemThermi::ElementGeometrie(Enum_ddl  ddl) ");
}

int ElemThermi::NbGrandeurGene(Enum_ddl ddl) const
{
  // The count follows the geometry of the element and not the space: a bar placed in 3D still has
  // one component and a surface two. Positions and ERREUR, which ElementGeometrie accepts, have no
  // count here.
  switch (PremierDdlFamille(ddl))
  {
    case TEMP: case FLUXD1: case GRADT1: case DGRADT1:
      switch (Type_geom_generique(id_geom))
      {
        case POINT_G: case LIGNE: return 1;
        case SURFACE: return 2;
        case VOLUME: return 3;
        default:
          KV_ARRET("\nErreur : cas non traite, id_geom= :" << Nom_geom(id_geom) << "ElemThermi::NbGrandeurGene(.. \n");
      }
    default:
      break;
  }
  KV_ARRET("\n cas non prevu ou non encore implante: ddl= " << Nom_ddl(ddl)
                                                             << "\n ElemThermi::NbGrandeurGene(Enum_ddl  ddl) ");
}

// ---------------------------------------------------------------- base at a node, moduli

const BaseB& ElemThermi::Gib_elemeca(Enum_dure temps, const Noeud* noeud)
{
  // Nodes are numbered from 1, so 0 can stand for "not found". The comparison is on the pointer:
  // another node at the same place does not match.
  int i = 0;
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
    if (tab_noeud(n) == noeud)
    {
      i = n;
      break;
    }
  KV_VERIF(i > 0, "\n erreur, le noeud n'appartient pas a l'element " << num_elt << "\n ElemThermi::Gib_elemeca(...");
  const BaseB* giB = Base_naturelle_au_noeud(*metrique, temps, i);
  KV_VERIF(giB != nullptr, "\n erreur, on ne devrait jamais passer ici" << "\n ElemThermi::Gib_elemeca(...");
  return *giB;
}

namespace {

// Walks the strain computer's points with the mechanical law's equivalent modulus.
template <class F>
void Parcours_modules_thermi(Deformation& def, Loi_comp_abstraite& loi,
                             Tableau<Deformation::SaveDefResul*>& save_defo,
                             Tableau<Loi_comp_abstraite::SaveResul*>& save_loi, Enum_dure temps, F f)
{
  // Despite its name, DernierPtInteg is the condition for going on: the loop runs while it is
  // true. i advances in step with the internal counter because it also indexes the saved results.
  // The walk moves the current point of def, so a caller that needs a given point must select it
  // again.
  def.PremierPtInteg();
  for (int i = 1; def.DernierPtInteg(); ++i)
  {
    def.ChangeNumInteg(i);
    def.Mise_a_jour_data_specif(save_defo(i));
    f(loi.Module_young_equivalent(temps, def, save_loi(i)));
    def.NevezPtInteg();
  }
}

}  // namespace

double ElemThermi::Calcul_maxi_E_qui(Enum_dure temps)
{
  // Starting from 0 means that the result is never negative and that 0 stands for "no usable
  // modulus", which covers a missing law. A modulus that is not a number fails the comparison and
  // is ignored.
  double maxi = 0.;
  if (loi_meca == nullptr || defo == nullptr) return maxi;
  Parcours_modules_thermi(*defo, *loi_meca, save_defo, save_loi_meca, temps, [&maxi](double E) {
    if (E > maxi) maxi = E;
  });
  return maxi;
}

double ElemThermi::Calcul_mini_E_qui(Enum_dure temps)
{
  // A missing law gives 0 here too, whereas a walk that finds no smaller modulus leaves the very
  // large starting value.
  if (loi_meca == nullptr || defo == nullptr) return 0.;
  double mini = ConstMath::tresgrand;
  Parcours_modules_thermi(*defo, *loi_meca, save_defo, save_loi_meca, temps, [&mini](double E) {
    if (E < mini) mini = E;
  });
  return mini;
}

double ElemThermi::Interne_Long_arrete_mini_sur_c(Enum_dure temps, int nb_noeud)
{
  const double L = Longueur_arete_mini(temps, nb_noeud,
                                       "\n ElemThermi::Interne_Long_arrete_mini_sur_c(Enum_dure temps)",
                                       "\n ElemThermi::Interne_Long_arrete_mini_sur_c(...");
  // the wave speed needs a mechanical law and a density, both positive
  const double E = Calcul_maxi_E_qui(temps);
  // The negated comparisons also refuse values that are not numbers, and the last test catches a
  // ratio that overflows because the density is tiny. The very large value returned then never
  // wins when the smallest over the elements is taken.
  if (!(E > 0.) || !(masse_volumique > 0.) || !std::isfinite(E / masse_volumique))
  {
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n *** attention: element " << num_elt << " du maillage " << num_maillage
                << ": pas de vitesse d'onde (loi mecanique, module ou masse volumique absent ou non positif), "
                << "pas de limite du pas de temps par cet element "
                << "\n ElemThermi::Interne_Long_arrete_mini_sur_c(..." << std::endl;
    return ConstMath::tresgrand;
  }
  // The time a wave takes to cross the shortest edge: with L = 0.1, E = 4 and a density of 1, the
  // speed is 2 and the result 0.05. Taking the largest modulus gives the fastest wave, hence the
  // shortest time.
  return L / std::sqrt(E / masse_volumique);
}

// ---------------------------------------------------------------- orientation

void ElemThermi::Inverse_noeuds()
{
  // new node i is old node InvConnec(i)
  const Tableau<int>& inv = ElementGeometrique().InvConnec();
  // The copy is needed because the table is rewritten in place. With inv = (1, 3, 2), nodes (A, B,
  // C) become (A, C, B); reading from the table being written would give (A, C, C).
  const Tableau<Noeud*> ancien(tab_noeud);
  for (int i = 1; i <= tab_noeud.Taille(); ++i) tab_noeud(i) = ancien(inv(i));
}

// Returns true only when the nodes have been renumbered. Method 0 reverses without looking, -1
// only reports an element whose Jacobians are negative, and 1 reverses such an element.
bool ElemThermi::Modif_orient_elem(int methode)
{
  if (methode == 0)
  {
    Inverse_noeuds();
    return true;
  }
  bool positif = false, negatif = false;
  defo->PremierPtInteg();
  // Stops as soon as both signs have been seen, since further points cannot change the outcome. A
  // zero Jacobian counts as positive.
  while (defo->DernierPtInteg() && !(positif && negatif))
  {
    if (defo->JacobienInitial() < 0.)
      negatif = true;
    else
      positif = true;
    defo->NevezPtInteg();
  }
  // Mixed signs cannot be cured by renumbering: reversing the orientation would swap the signs and
  // leave the mixture. The element is therefore reported and left as it is.
  if (positif && negatif)
  {
    std::cout << "\n **** Attention **** element nb= " << num_elt << " peut-etre trop distordu ?"
              << " pt d'integ Thermi positif et  negatif !! ";
    if (ParaGlob::NiveauImpression() > 7)
    {
      std::cout << "\n les jacobiens initiaux \n";
      // The walk must restart from the first point, because the loop above may have stopped
      // halfway.
      defo->PremierPtInteg();
      for (int p = 1; defo->DernierPtInteg(); ++p)
      {
        std::cout << " pti= " << p << ", J= " << defo->JacobienInitial();
        defo->NevezPtInteg();
      }
      std::cout << "\n les coordonnees de l'element \n";
      for (int i = 1; i <= tab_noeud.Taille(); ++i)
      {
        const Coordonnee& X = tab_noeud(i)->Coord0();
        std::cout << "\n " << i << " ";
        for (int j = 1; j <= X.Dimension(); ++j) std::cout << X(j) << " ";
      }
    }
    return false;
  }
  // From here on the element has negative Jacobians only; a well-oriented one leaves without any
  // message, whatever the method.
  if (!negatif) return false;
  if (methode == -1)
  {
    std::cout << "\n element nb= " << num_elt << "jacobien negatif ";
    return false;
  }
  KV_VERIF(methode == 1, "\n erreur le cas : " << methode << " n'est pas actuellement pris en compte"
                                               << "\n ElemThermi::Modif_orient_elem(...");
  Inverse_noeuds();
  return true;
}
