// Geometric queries at the integration points of a mechanical element: positions,
// nearest point, reference element and component count of a family, base at a node,
// extreme equivalent moduli, critical length over wave speed, invariant switches.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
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
  // No value is returned after this line, so KV_ARRET must not come back to the caller.
  KV_ARRET("\n cas du temps non implante temps= " << Nom_dure(temps) << "\n ElemMeca::Position(...");
}

}  // namespace

// The dof only selects the reference geometry. Its table of shape values bounds the point number,
// and the metric combines those values with the nodes to give the position. A number out of range
// sets erreur and returns a default Coordonnee.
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
  // An entry can be null when the face has no strain computer; this counts as an error, like a
  // number out of range.
  if (numface < 1 || numface > tab.Taille() || tab(numface) == nullptr)
  {
    erreur = true;
    return M;
  }
  Deformation& def = *tab(numface);
  // The position is that of the computer's current point, so the point has to be set first. No
  // range test is made on nbptint here.
  def.ChangeNumInteg(nbptint);
  switch (temps)
  {
    case TEMPS_0: return def.Position_0();
    case TEMPS_t: return def.Position_t();
    case TEMPS_tdt: return def.Position_tdt();
  }
  return M;
}

// Works as CoordPtIntFace does, but reads the edge computers whatever the symmetry.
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
  // Starting at 1 gives a defined answer even if no distance passes the comparison below.
  int meilleur = 1;
  double dmin = ConstMath::tresgrand;
  for (int i = 1; i <= n; i++)
  {
    const double d = (M - Position(*metrique, temps, tab_noeud, elGeom.TaPhi()(i))).Norme();
    // The strict comparison keeps the lowest number on a tie: distances 3, 1, 1 give point 2.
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
  // The dof is first reduced to the head of its family, so the cases list only those heads. All
  // accepted families share the element's single geometry.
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

// The count depends on the shape of the element, not on the dof: 1, 3 or 6 for a line, a surface
// or a volume. Fewer families are accepted than in ElementGeometrie; TEMP, for one, stops here.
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
  // The search compares node addresses, not coordinates, and i stays 0 when the node is not one of
  // the element's.
  for (int n = 1; n <= tab_noeud.Taille(); n++)
    if (tab_noeud(n) == noe)
    {
      i = n;
      break;
    }
  KV_VERIF(i > 0, "\n erreur, le noeud n'appartient pas a l'element " << num_elt << "\n ElemMeca::Gib_elemeca(...");
  const BaseB* giB = Base_naturelle_au_noeud(*metrique, temps, i);
  KV_VERIF(giB != nullptr, "\n erreur, on ne devrait jamais passer ici" << "\n ElemMeca::Gib_elemeca(...");
  // The caller receives a reference to the base supplied by Base_naturelle_au_noeud, not a copy.
  return *giB;
}

namespace {

// Walks the strain computer's points, f called with the point's number; the current
// point and its record are restored afterwards (the loops call this from inside their
// own walk).
template <class F>
void Parcours_modules(Deformation& def, Loi_comp_abstraite& loi, Tableau<Deformation::SaveDefResul*>& tab_save_def,
                      Enum_dure temps, F f)
{
  // Read before PremierPtInteg moves the computer, otherwise the caller's point would be lost.
  const int courant = def.NumInteg();
  def.PremierPtInteg();
  int i = 1;
  while (def.DernierPtInteg())
  {
    // The order matters: point, then its saved record, then the law's temperature, so that f sees
    // a consistent state. The counter i has to advance together with NevezPtInteg.
    def.ChangeNumInteg(i);
    def.Mise_a_jour_data_specif(tab_save_def(i));
    loi.Mise_a_jour_temperature(temps, def);
    f(i);
    def.NevezPtInteg();
    i++;
  }
  // When the number read at the start is outside the table, there is no point to put back and the
  // computer is left as the walk ended.
  if (courant >= 1 && courant <= tab_save_def.Taille())
  {
    def.ChangeNumInteg(courant);
    def.Mise_a_jour_data_specif(tab_save_def(courant));
  }
}

// Position of node n at temps (0, t or t+dt).
Coordonnee Position(const Noeud& n, Enum_dure temps)
{
  switch (temps)
  {
    case TEMPS_0: return n.Coord0();
    case TEMPS_t: return n.Coord1();
    default: return *n.Coord2();
  }
}

// Squared area of the triangle of edges u and v (any dimension of space).
double Aire2(const Coordonnee& u, const Coordonnee& v)
{
  // Uses dot products only, hence valid in 2 or 3 dimensions. Edges (2,0,0) and (0,3,0) give (4 *
  // 9 - 0) / 4 = 9, the square of the area 3.
  const double uv = u * v;
  // Rounding can make the difference slightly negative for nearly parallel edges; the floor at 0
  // protects the square roots taken by the caller.
  return 0.25 * std::max(0., (u * u) * (v * v) - uv * uv);
}

// Smallest altitude of a triangle (3 vertices) or a tetrahedron (4 vertices): twice its area
// over its longest edge, three times its volume over its largest face.
double Hauteur_mini_simplexe(const Tableau<Noeud*>& tab, int nb_sommets, Enum_dure temps)
{
  // The vertices are taken to be the first 3 or 4 entries of the node table.
  const Coordonnee a = Position(*tab(1), temps);
  const Coordonnee u = Position(*tab(2), temps) - a, v = Position(*tab(3), temps) - a;
  if (nb_sommets == 3)
  {
    const Coordonnee w = v - u;
    const double l2 = std::max(u * u, std::max(v * v, w * w));
    // A right triangle of sides 3, 4 and 5 has a squared area of 36 and a longest squared edge of
    // 25, so the result is 2 * 6 / 5 = 2.4. Coincident vertices give 0 instead of a division by
    // zero.
    return l2 > 0. ? 2. * std::sqrt(Aire2(u, v) / l2) : 0.;
  }
  const Coordonnee w = Position(*tab(4), temps) - a;
  // The absolute determinant is six times the volume, whatever the vertex order. It reads three
  // components, so a tetrahedron needs a space of dimension 3.
  const double vol6 = std::fabs(u(1) * (v(2) * w(3) - v(3) * w(2)) - u(2) * (v(1) * w(3) - v(3) * w(1)) +
                                u(3) * (v(1) * w(2) - v(2) * w(1)));
  // Three faces meet at the first vertex; the fourth is built from the edges leaving the second.
  const double a2 = std::max(std::max(Aire2(u, v), Aire2(u, w)), std::max(Aire2(v, w), Aire2(v - u, w - u)));
  // Three volumes over the largest area is vol6 / (2 * area). Unit edges along the axes give vol6
  // = 1 and a largest squared area of 0.75, hence an altitude of about 0.577.
  return a2 > 0. ? vol6 / (2. * std::sqrt(a2)) : 0.;
}

// Poisson's ratio taken when the law gives no bulk modulus, or one that does not go with E.
constexpr double nu_dilatation_defaut = 0.3;

// Modulus of the dilatational wave for E and K: K + 4G/3, or 4G(3K + G)/(3K + 4G) =
// E/(1 - nu^2) in plane stress, with G = 3KE/(9K - E).
double Module_dilatation(double E, double K, bool K_connu, bool contraintes_planes)
{
  // Written as a negation so that NaN is rejected too. The 0 returned cannot raise the maximum
  // kept by the caller.
  if (!(E > 0.) || !std::isfinite(E))
    return 0.;
  // G is positive only if 9K exceeds E, and the small margin keeps its denominator away from zero.
  // The fallback is K = E / 1.2: for E = 210, K = 175 and G is about 80.8, giving about 282.7 in
  // 3D and 230.8 in plane stress.
  if (!K_connu || !std::isfinite(K) || !(9. * K > E * (1. + 1.e-12)))
    K = E / (3. * (1. - 2. * nu_dilatation_defaut));
  const double G = 3. * K * E / (9. * K - E);
  if (contraintes_planes)
    return 4. * G * (3. * K + G) / (3. * K + 4. * G);
  return K + 4. * G / 3.;
}

}  // namespace

double ElemMeca::Calcul_maxi_E_qui(Enum_dure temps)
{
  // Negative or NaN moduli never pass the comparison, so 0 is returned when no point gives a
  // positive one.
  double maxi = 0.;
  Parcours_modules(*deformation, *loiComp, tab_save_def, temps, [&](int i) {
    const double E = loiComp->Module_young_equivalent(temps, *deformation, tab_save_loi(i));
    if (E > maxi) maxi = E;
  });
  return maxi;
}

// Plain average over the points, without weighting by their volumes. It is 0 when there is no law
// or when the law does not know its bulk modulus.
double ElemMeca::Compressibilite_moyenne_de_la_loi(Enum_dure temps)
{
  if (loiComp == nullptr || !loiComp->Compressibilite_equivalente_connue())
    return 0.;
  double somme = 0.;
  int n = 0;
  Parcours_modules(*deformation, *loiComp, tab_save_def, temps, [&](int i) {
    somme += loiComp->Module_compressibilite_equivalent(temps, *deformation, tab_save_loi(i));
    ++n;
  });
  return n > 0 ? somme / n : 0.;
}

double ElemMeca::Calcul_mini_E_qui(Enum_dure temps)
{
  // This starting value is also what comes back if no point gives a smaller modulus.
  double mini = ConstMath::tresgrand;
  Parcours_modules(*deformation, *loiComp, tab_save_def, temps, [&](int i) {
    const double E = loiComp->Module_young_equivalent(temps, *deformation, tab_save_loi(i));
    if (E < mini) mini = E;
  });
  return mini;
}

// Length over the speed sqrt(E / density), where the stiffest point sets the speed: a length of 1
// with E = 4 and a density of 1 gives 0.5.
double ElemMeca::Interne_Long_arrete_mini_sur_c(Enum_dure temps, int nb)
{
  const double lmin = Longueur_arete_mini(temps, nb, "\n ElemMeca::Interne_Long_arrete_mini_sur_c(Enum_dure temps)",
                                          "\n ElemMeca::Interne_Long_arrete_mini_sur_c(...");
  return lmin / std::sqrt(Calcul_maxi_E_qui(temps) / masse_volumique);
}

// Like Interne_Long_arrete_mini_sur_c, but based on the dilatational modulus and, for linear
// simplexes, on the altitude. The result is scaled by coef and reduced by the square root of dim.
double ElemMeca::Interne_Long_mini_sur_c_dilatation(Enum_dure temps, int nb, int dim, double coef)
{
  double lmin = Longueur_arete_mini(temps, nb, "\n ElemMeca::Interne_Long_arrete_mini_sur_c(Enum_dure temps)",
                                    "\n ElemMeca::Interne_Long_arrete_mini_sur_c(...");
  // a linear triangle or tetrahedron: its smallest altitude, shorter than its edges
  const Enum_geom geom = Id_geometrie();
  // A count of 0 marks the other geometries, which keep their shortest edge.
  const int sommets = (geom == TRIANGLE || geom == TRIA_AXI) ? 3 : geom == TETRAEDRE ? 4 : 0;
  if (sommets != 0 && Id_interpolation() == LINEAIRE && nb == 0)
  {
    const double h = Hauteur_mini_simplexe(tab_noeud, sommets, temps);
    // The altitude can only lower the length: a 3, 4, 5 triangle goes from 3 to 2.4. A practically
    // flat element, whose altitude is not above petit, keeps its edge length.
    if (h > ConstMath::petit && h < lmin)
      lmin = h;
  }
  const bool K_connu = loiComp->Compressibilite_equivalente_connue();
  const bool cp = loiComp->Comportement_3D_CP_DP_1D() == COMP_CONTRAINTES_PLANES;
  double maxi = 0.;
  Parcours_modules(*deformation, *loiComp, tab_save_def, temps, [&](int i) {
    const double E = loiComp->Module_young_equivalent(temps, *deformation, tab_save_loi(i));
    // The law is asked for K only if it can give one; the 0 passed otherwise is ignored, because
    // K_connu is false.
    const double K = K_connu ? loiComp->Module_compressibilite_equivalent(temps, *deformation, tab_save_loi(i)) : 0.;
    const double M = Module_dilatation(E, K, K_connu, cp);
    if (M > maxi) maxi = M;
  });
  // With coef = 1, a length of 2.4, dim = 3, a modulus of 3 and a density of 1, the result is 2.4
  // / sqrt(9) = 0.8.
  return coef * lmin / std::sqrt(dim * maxi / masse_volumique);
}

// Switches the stress invariants on at every integration point; the point table must exist, as it
// is used without a null test.
void ElemMeca::ActivCalculInvariantsContraintes()
{
  for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++) (*lesPtIntegMeca)(i).Change_statut_Invariants_contrainte(true);
}

void ElemMeca::ActivCalculInvariantsDeformation()
{
  for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++)
    (*lesPtIntegMeca)(i).Change_statut_Invariants_deformation(true);
}

// Each of the three switches acts on its own family of invariants, so a caller needing several
// must call several.
void ElemMeca::ActivCalculInvariantsVitesseDeformation()
{
  for (int i = 1; i <= lesPtIntegMeca->NbPti(); i++)
    (*lesPtIntegMeca)(i).Change_statut_Invariants_vitesseDeformation(true);
}
