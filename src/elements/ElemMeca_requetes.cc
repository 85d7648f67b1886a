// Geometric queries at the integration points of a mechanical element: positions,
// nearest point, reference element and component count of a family, base at a node,
// extreme equivalent moduli, critical length over wave speed, invariant switches.

#include <cmath>
#include <iostream>

#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Position at temps of the point of shape values phi.
const Coordonnee& Position(Met_abstraite& met, Enum_dure temps, const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  switch (temps)
  {
    case TEMPS_0: return met.PointM_0(tab, phi);
    case TEMPS_t: return met.PointM_t(tab, phi);
    case TEMPS_tdt: return met.PointM_tdt(tab, phi);
  }
  KV_ARRET("\n cas du temps non implante temps= " << Nom_dure(temps) << "\n ElemMeca::Position(...");
}

}  // namespace

Coordonnee ElemMeca::CoordPtInt(Enum_dure temps, Enum_ddl enu, int nbptint, bool& erreur)
{
  const ElemGeomC0& elGeom = ElementGeometrie(enu);
  erreur = false;
  if (nbptint < 1 || nbptint > elGeom.TaPhi().Taille())
  {
    erreur = true;
    return Coordonnee();
  }
  return Position(*metrique, temps, tab_noeud, elGeom.TaPhi()(nbptint));
}

Coordonnee ElemMeca::CoordPtIntFace(int numface, Enum_dure temps, int nbptint, bool& erreur)
{
  // the faces of an axisymmetric element are the edges of its meridian section
  const Tableau<Deformation*>& tab = ParaGlob::AxiSymetrie() ? defArete : defSurf;
  Coordonnee M(ParaGlob::Dimension());
  erreur = false;
  if (numface < 1 || numface > tab.Taille() || tab(numface) == nullptr)
  {
    erreur = true;
    return M;
  }
  Deformation& def = *tab(numface);
  def.ChangeNumInteg(nbptint);
  switch (temps)
  {
    case TEMPS_0: return def.Position_0();
    case TEMPS_t: return def.Position_t();
    case TEMPS_tdt: return def.Position_tdt();
  }
  return M;
}

Coordonnee ElemMeca::CoordPtIntArete(int numarete, Enum_dure temps, int nbptint, bool& erreur)
{
  Coordonnee M(ParaGlob::Dimension());
  erreur = false;
  if (numarete < 1 || numarete > defArete.Taille() || defArete(numarete) == nullptr)
  {
    erreur = true;
    return M;
  }
  Deformation& def = *defArete(numarete);
  def.ChangeNumInteg(nbptint);
  switch (temps)
  {
    case TEMPS_0: return def.Position_0();
    case TEMPS_t: return def.Position_t();
    case TEMPS_tdt: return def.Position_tdt();
  }
  return M;
}

int ElemMeca::PtLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  const ElemGeomC0& elGeom = ElementGeometrie(enu);
  const int n = elGeom.TaPhi().Taille();
  int meilleur = 1;
  double dmin = ConstMath::tresgrand;
  for (int i = 1; i <= n; i++)
  {
    const double d = (M - Position(*metrique, temps, tab_noeud, elGeom.TaPhi()(i))).Norme();
    if (d < dmin)
    {
      dmin = d;
      meilleur = i;
    }
  }
  return meilleur;
}

ElemGeomC0& ElemMeca::ElementGeometrie(Enum_ddl enu) const
{
  switch (PremierDdlFamille(enu))
  {
    case X1: case TEMP: case V1: case GAMMA1: case SIG11: case ERREUR: case EPS11: case DEPS11:
    case DELTA_TEMP: case R_TEMP: case R_X1: case R_V1: case R_GAMMA1:
      return ElementGeometrique();
    default:
      break;
  }
  KV_ARRET("\n cas non prevu ou non encore implante: ddl= " << Nom_ddl(enu)
                                                             << "\n ElemMeca::ElementGeometrie(Enum_ddl  ddl) ");
}

int ElemMeca::NbGrandeurGene(Enum_ddl enu) const
{
  switch (PremierDdlFamille(enu))
  {
    case X1: case SIG11: case EPS11: case DEPS11:
      switch (Type_geom_generique(id_geom))
      {
        case POINT_G: case LIGNE: return 1;
        case SURFACE: return 3;
        case VOLUME: return 6;
        default:
          KV_ARRET("\nErreur : cas non traite, id_geom= :" << Nom_geom(id_geom) << "ElemMeca::NbGrandeurGene(.. \n");
      }
    default:
      break;
  }
  KV_ARRET("\n cas non prevu ou non encore implante: ddl= " << Nom_ddl(enu)
                                                             << "\n ElemMeca::NbGrandeurGene(Enum_ddl  ddl) ");
}

const BaseB& ElemMeca::Gib_elemeca(Enum_dure temps, const Noeud* noe)
{
  int i = 0;
  for (int n = 1; n <= tab_noeud.Taille(); n++)
    if (tab_noeud(n) == noe)
    {
      i = n;
      break;
    }
  KV_VERIF(i > 0, "\n erreur, le noeud n'appartient pas a l'element " << num_elt << "\n ElemMeca::Gib_elemeca(...");
  const BaseB* giB = Base_naturelle_au_noeud(*metrique, temps, i);
  KV_VERIF(giB != nullptr, "\n erreur, on ne devrait jamais passer ici" << "\n ElemMeca::Gib_elemeca(...");
  return *giB;
}

namespace {

// Walks the strain computer's points with the law's equivalent modulus; the current
// point and its record are restored afterwards (the loops call this from inside their
// own walk).
template <class F>
void Parcours_modules(Deformation& def, Loi_comp_abstraite& loi, Tableau<Deformation::SaveDefResul*>& tab_save_def,
                      Tableau<Loi_comp_abstraite::SaveResul*>& tab_save_loi, Enum_dure temps, F f)
{
  const int courant = def.NumInteg();
  def.PremierPtInteg();
  int i = 1;
  while (def.DernierPtInteg())
  {
    def.ChangeNumInteg(i);
    def.Mise_a_jour_data_specif(tab_save_def(i));
    loi.Mise_a_jour_temperature(temps, def);
    f(loi.Module_young_equivalent(temps, def, tab_save_loi(i)));
    def.NevezPtInteg();
    i++;
  }
  if (courant >= 1 && courant <= tab_save_def.Taille())
  {
    def.ChangeNumInteg(courant);
    def.Mise_a_jour_data_specif(tab_save_def(courant));
  }
}

}  // namespace

double ElemMeca::Calcul_maxi_E_qui(Enum_dure temps)
{
  double maxi = 0.;
  Parcours_modules(*deformation, *loiComp, tab_save_def, tab_save_loi, temps, [&maxi](double E) {
    if (E > maxi) maxi = E;
  });
  return maxi;
}

double ElemMeca::Calcul_mini_E_qui(Enum_dure temps)
{
  double mini = ConstMath::tresgrand;
  Parcours_modules(*deformation, *loiComp, tab_save_def, tab_save_loi, temps, [&mini](double E) {
    if (E < mini) mini = E;
  });
  return mini;
}

double ElemMeca::Interne_Long_arrete_mini_sur_c(Enum_dure temps, int nb)
{
  const double lmin = Longueur_arete_mini(temps, nb, "\n ElemMeca::Interne_Long_arrete_mini_sur_c(Enum_dure temps)",
                                          "\n ElemMeca::Interne_Long_arrete_mini_sur_c(...");
  return lmin / std::sqrt(Calcul_maxi_E_qui(temps) / masse_volumique);
}

void ElemMeca::ActivCalculInvariantsContraintes()
{
  for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++) (*lesPtIntegMeca)(i).Change_statut_Invariants_contrainte(true);
}

void ElemMeca::ActivCalculInvariantsDeformation()
{
  for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++)
    (*lesPtIntegMeca)(i).Change_statut_Invariants_deformation(true);
}

void ElemMeca::ActivCalculInvariantsVitesseDeformation()
{
  for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++)
    (*lesPtIntegMeca)(i).Change_statut_Invariants_vitesseDeformation(true);
}
