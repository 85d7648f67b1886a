// Penalty factors of a contact element and their moving averages.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "enums/Enum_comp.h"
#include "enums/Enum_type_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Util.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

const char* FinMessagePenal(bool tangentiel)
{
  return tangentiel ? " \n ElContact::CalFactPenalTangentiel() " : " \n ElContact::CalFactPenal() ";
}

// The most recent position of a node.
Coordonnee PositionRecente(const Noeud& noe)
{
  // The order matters: tdt first, then t, then the initial position, which is the fallback when
  // neither of the others exists.
  if (noe.ExisteCoord2()) return *noe.Coord2();
  if (noe.ExisteCoord1()) return noe.Coord1();
  return noe.Coord0();
}

// Area of a plane element from its linear triangulation and its most recent positions.
double SurfaceMeridienne(const Element& E)
{
  // Returns 0 without a linear triangulation, which the caller handles as a null measure. Only the
  // first triangulation is used.
  const ElemGeomC0& geom = E.ElementGeometrique_const();
  if (geom.Trian_lin().Taille() == 0) return 0.;
  const Tableau<Tableau<int> >& tri = geom.Trian_lin()(1);
  const Tableau<Noeud*>& noeuds = E.Tab_noeud_const();
  double s = 0.;
  for (int k = 1; k <= tri.Taille(); k++)
  {
    const Coordonnee A = PositionRecente(*noeuds(tri(k)(1)));
    const Coordonnee B = PositionRecente(*noeuds(tri(k)(2)));
    const Coordonnee C = PositionRecente(*noeuds(tri(k)(3)));
    // The absolute value makes the numbering direction of a triangle irrelevant: perpendicular
    // sides of 2 and 1 add an area of 1 either way.
    s += 0.5 * std::abs(Util::Determinant(B - A, C - A));
  }
  return s;
}

// Volume of a solid element at its most recent positions, from the Jacobians at its
// integration points: for an element not computed yet, whose volume is still 0.
double VolumeGeometrique(const Element& E)
{
  const ElemGeomC0& geom = E.ElementGeometrique_const();
  if (geom.Dimension() != 3)
    return 0.;
  const Tableau<Noeud*>& noeuds = E.Tab_noeud_const();
  double v = 0.;
  for (int i = 1; i <= geom.Nbi(); i++)
  {
    const Mat_pleine& d = geom.TaDphi()(i);
    // J[a][b] sums coordinate a of the nodes times the derivative of their shape functions along
    // reference direction b. It must restart from zero at each integration point. Its determinant,
    // taken positive, scales the point's weight into a volume.
    double J[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}};
    for (int n = 1; n <= geom.Nbne() && n <= noeuds.Taille(); n++)
    {
      const Coordonnee X = PositionRecente(*noeuds(n));
      for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++) J[a][b] += X(a + 1) * d(b + 1, n);
    }
    const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                       J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                       J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    v += geom.Wi(i) * std::abs(det);
  }
  return v;
}

// Radius weighting the area a slave node carries on a line of length D in axisymmetry: the
// node's radius where it stands now, as the master's area and length are, so that the state
// reached depends on the positions only, not on the path; near the axis, not less than D / 6,
// the weight of the axis node of a linear edge starting on the axis (the integral of its shape
// function times r over the edge).
double RayonPorte(const Noeud& noe, double D)
{
  // The first coordinate is the radius. The floor comes from the integral of (1 - r/D) r from 0 to
  // D, which is D^2 / 6, divided by the length D. For D = 0.6 a node at r = 0.05 gets 0.1, while
  // one at r = 0.3 keeps 0.3.
  const double r = std::abs(PositionRecente(noe)(1));
  return std::max(r, D / 6.);
}

}  // namespace

// Returns G * K, the master element's bulk modulus times a factor of its shape that is homogeneous
// to a length, so the product is a stiffness. Without a usable law or modulus it returns 1,
// leaving the penalty parameter unscaled. loi_si_rien lets an element not computed yet take its
// modulus from its law and its volume from its nodes.
double ElContact::Facteur_geometrique(bool tangentiel, bool loi_si_rien) const
{
  const int niveau = Permet_affichage();
  const char* suite = tangentiel
                          ? " on n'en tient pas compte (pour l'instant) pour le calcul du facteur de penalite tangentiel ! "
                          : " on n'en tient pas compte (pour l'instant) pour le calcul du facteur de penalite normal ! ";
  ElFrontiere* B = elfront->Eleme();
  ElemMeca* E = dynamic_cast<ElemMeca*>(elfront->PtEI());
  if (E == nullptr || E->LoiDeComportement() == nullptr || Loi_rien(E->LoiDeComportement()->Id_comport()))
  {
    if (niveau > 5)
      std::cout << "\n contact: *** attention contact avec un element avec une loi rien (pas de module de compressibilite) "
                << suite;
    return 1.;
  }
  double K = E->CompressibiliteMoyenne();
  if (K <= 0. && loi_si_rien)
    K = E->Compressibilite_moyenne_de_la_loi(TEMPS_t);
  if (K <= 0.)
  {
    if (niveau > 5)
      std::cout << "\n contact: *** attention le module de compressibilite n'est (encore?) pas defini " << suite;
    return 1.;
  }
  const double V = (loi_si_rien && !(std::abs(E->Volume()) > ConstMath::pasmalpetit)) ? VolumeGeometrique(*E) : E->Volume();
  const bool angle_mort = elfront->Angle_mort() != 0;
  const int dimE = E->ElementGeometrie(X1).Dimension();
  // Replaces a value whose measure is nearly null by the boundary's largest diagonal, which keeps
  // G a length. The value is evaluated before the call, so callers guard their division themselves
  // and pass 0 in that case.
  auto repli = [&](double valeur, bool surface, double mesure) {
    if (std::abs(mesure) > ConstMath::pasmalpetit)
      return valeur;
    if (niveau > 1)
      std::cout << (surface ? "\n *** attention, la surface de l'element " : "\n *** attention, le volume de l'element ")
                << E->Num_elt_const() << " du maillage " << E->Num_maillage()
                << " est nul, on utilise le max de diagonal ";
    if (niveau > 4)
      std::cout << (tangentiel ? "\n ElContact::CalFactPenalTangentiel()" : "\n ElContact::CalFactPenal()");
    return B->MaxDiagonale_tdt();
  };
  double G = 1.;
  const Enum_type_geom type = B->Type_geom_front();
  switch (type)
  {
    case LIGNE:
      if (angle_mort)
      {
        const double L = E->LongueurGeometrique_caracteristique(1);
        G = repli(std::abs(V) > ConstMath::pasmalpetit ? V / L / L : 0., false, V);
        if (niveau > 4)
          std::cout << "\n LIGNE angle mort: facteur = " << G;
      }
      else if (ParaGlob::AxiSymetrie())
      {
        if (dimE != 2)
        {
          std::cout << "\n *** erreur: cas non pris en charge pour l'instant: "
                    << " type de frontiere : " << Nom_type_geom(type) << " contact sur une ligne axisyme trique"
                    << FinMessagePenal(tangentiel);
          Sortie(1);
        }
        if (!E->SurfExiste(1))
        {
          std::cout << "\n *** erreur la surface l'element axi " << E->Num_elt_const() << " du maillage "
                    << E->Num_maillage() << " n'est pas disponible, on stop ";
          Sortie(1);
        }
        // the meridian surface of the element itself: in an axisymmetric calculation the
        // element's face frontiers are its swept edges, which carry no area
        const double S1 = SurfaceMeridienne(*E);
        const double D = B->MaxDiagonale_tdt();
        // The swept edge has area 2 Pi R D and the swept element volume 2 Pi R S1, so area squared
        // over volume leaves 2 Pi R D^2 / S1. With R = 1, D = 0.5 and S1 = 0.25, G is about 6.28.
        const double R = RayonPorte(*noeud, D);
        // the squared area of the swept edge over the swept volume, as S^2 / V in space
        G = repli(std::abs(S1) > ConstMath::pasmalpetit ? 2. * ConstMath::Pi * R * D * D / S1 : 0., true, S1);
        if (niveau > 4)
          std::cout << "\n LIGNE en axi: facteur = " << G << ", surface= " << S1 << ", longueur= " << D;
      }
      else if (dimE == 3)
      {
        const double L = E->LongueurGeometrique_caracteristique(1);
        G = repli(std::abs(V) > ConstMath::pasmalpetit ? V / L / L : 0., false, V);
        if (niveau > 4)
          std::cout << "\n LIGNE d'un volume: facteur = " << G;
      }
      else if (dimE == 2)
      {
        // Volume over thickness is the plate's area, and dividing by the edge length gives its
        // depth behind the edge: V = 0.02, e = 0.01 and l = 2 give an area of 2 and G = 1. A null
        // thickness or length gives 1.
        const double e = E->EpaisseurMoyenne(TEMPS_tdt);
        const double l = B->LongueurApprox();
        G = (e != 0. && l != 0.) ? (V / e) / l : 1.;
        if (niveau > 4)
          std::cout << "\n LIGNE d'une plaque: facteur = " << G;
      }
      break;
    case SURFACE:
      if (dimE == 3)
      {
        // V / S is the mean depth behind the face, so S^2 / V is the face's area over that depth,
        // as in the stiffness of a block: S = 2 and V = 4 give a depth of 2 and G = 1.
        const double S = B->SurfaceApprox();
        G = repli(std::abs(V) > ConstMath::pasmalpetit ? S * S / V : 0., false, V);
        if (niveau > 4)
          std::cout << "\n SURFACE d'un volume: facteur = " << G;
      }
      else if (dimE == 2)
      {
        const double S = B->SurfaceApprox();
        const double D = B->MaxDiagonale_tdt();
        G = repli(D > ConstMath::pasmalpetit ? S / D : 0., true, D > ConstMath::pasmalpetit ? D : 0.);
        if (niveau > 4)
          std::cout << "\n SURFACE d'une coque ou plaque: facteur = " << G;
      }
      break;
    case POINT_G:
    {
      const double L = E->LongueurGeometrique_caracteristique(1);
      if (angle_mort)
      {
        G = repli(std::abs(V) > ConstMath::pasmalpetit ? V / L / L : 0., false, V);
        if (niveau > 4)
          std::cout << "\n POINT_G angle mort: facteur = " << G << ", volume = " << V << ", longueur = " << L;
      }
      else if (ParaGlob::Dimension() == 1)
      {
        // For a bar V is section times length, so V / L^2 is the section over the length.
        G = V / (L * L);
        if (niveau > 4)
          std::cout << "\n POINT_G en dim espace 1D: facteur = " << G << ", volume = " << V << ", longueur = " << L;
      }
      else
      {
        std::cout << "\n *** erreur: cas non pris en charge pour l'instant: "
                  << " type de frontiere : " << Nom_type_geom(type) << "\n contact en dimension "
                  << ParaGlob::Dimension() << FinMessagePenal(tangentiel);
        Sortie(1);
      }
      break;
    }
    default:
      std::cout << "\n *** erreur: cas non pris en charge pour l'instant: "
                << " type de frontiere : " << Nom_type_geom(type) << FinMessagePenal(tangentiel);
      Sortie(1);
  }
  return G * K;
}

// Gives the normal penalty factor for this gap and, in d_fact, its derivative with respect to the
// gap. Type 0 returns the parameter alone. The other types use the geometric factor, the
// regularisation bound b or multipliers kept from one step to the next.
double ElContact::CalFactPenal(const double& gap, double& d_fact, int contactType)
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int niveau = Permet_affichage();
  const double P = Valeur_pilotee(fct_nD_contact.fct_nD_penalisationPenetration, pa.PenalisationPenetrationContact());
  const int t = pa.TypeCalculPenalisationPenetration();
  if (t == 0)
    return P;
  if (contactType == 41)
  {
    const double p_max = Valeur_pilotee(fct_nD_contact.fct_nD_penetration_contact_maxi,
                                        pa.Penetration_contact_maxi(elfront->Eleme()->MaxDiagonale_tdt()));
    // The stored penalisation is raised in proportion to the penetration reached at t, and is not
    // lowered: gap_t = -0.02 with p_max = 0.01 gives 2, while a positive gap_t gives 1.
    const double m = std::max(1., -gap_t / p_max);
    if (niveau > 5)
      std::cout << "\n mult_pene_tdt= " << m;
    d_fact = 0.;
    return penalisation * m * P;
  }
  if (t < 1 || t > 8)
  {
    std::cout << "\n **** erreur cas de calcul du facteur de penalisation en penetration non existant "
              << " typ_cal= " << t << "\n  ElContact::CalFactPenal()";
    Sortie(1);
  }
  const double G = (t == 1) ? 1. : Facteur_geometrique(false);
  const double b =
      Valeur_pilotee(fct_nD_contact.fct_nD_penetration_borne_regularisation, pa.Penetration_borne_regularisation());
  const double g = gap;
  double fact = 0.;
  d_fact = 0.;
  switch (t)
  {
    case 1:
    case 2:
      fact = P * G;
      if (niveau > 4)
        std::cout << "\n fact_penal= " << fact;
      break;
    case 3:
    {
      // The counter rises when the penetration deepens relative to t and falls when it recedes,
      // but only while above 1. It is changed at each call, so the number of calls matters. The
      // factor grows as 1.2 to the power 2n: a count of 2 gives about 2.07 P.
      if (g < gap_t && g < 0.)
        nb_pene_tdt += 1.;
      else if (g > gap_t && g < 0. && nb_pene_tdt > 1.)
        nb_pene_tdt -= 1.;
      const double puissance = std::pow(1.2, nb_pene_tdt * 2.);
      fact = P * puissance;
      if (niveau > 4)
        std::cout << "\n fact_penal= " << fact << "  nb_pene_tdt= " << nb_pene_tdt << " pow(" << 1.2
                  << ",nb_pene_tdt*" << 2 << ") " << puissance;
      break;
    }
    case 4:
    case 8:
    {
      const double p_max = Valeur_pilotee(fct_nD_contact.fct_nD_penetration_contact_maxi,
                                          pa.Penetration_contact_maxi(elfront->Eleme()->MaxDiagonale_tdt()));
      const double rapport = (t == 4 ? -gap_t : std::abs(gap_t)) / p_max;
      // Half of the old multiplier plus half of its corrected value, which damps the change: from
      // 2, a ratio of 1.5 gives 0.5 (2 + 3) = 2.5, and a ratio of 0.2 gives 0.5 (2 + 1) = 1.5.
      // Starting from the value at t makes repeated calls within a step agree.
      mult_pene_tdt = 0.5 * (mult_pene_t + std::max(1., rapport * mult_pene_t));
      const double M = mult_pene_tdt;
      if (niveau > 5)
        std::cout << "\n mult_pene_tdt= " << M;
      if (t == 4)
      {
        // The full factor holds from g = -b inwards, then falls as a square to zero at g = b. The
        // 0.25 makes the pieces meet: at g = -b, (-2)^2 * 0.25 = 1; at g = 0, a quarter is left.
        // Beyond b the factor stays 0.
        if (g <= -b)
          fact = M * G * P;
        else if (std::abs(g) < b)
        {
          fact = ((g - b) / b) * ((g - b) / b) * M * G * 0.25 * P;
          d_fact = 2. * (g - b) / (b * b) * M * G * 0.25 * P;
        }
      }
      else if (std::abs(g) > b)
        fact = M * G * P;
      else
      {
        // Type 8 acts on both sides of the face: x is -1 at g = 0, which gives a quarter of the
        // full factor, and -2 at |g| = b, which gives all of it. The derivative takes the sign of
        // g because |g| does.
        const double x = (-std::abs(g) - b) / b;
        fact = x * x * M * G * 0.25 * P;
        d_fact = -2. * x / b * (g >= 0. ? 1. : -1.) * M * G * 0.25 * P;
      }
      break;
    }
    case 5:
    case 7:
      if (g <= -b)
        fact = G * P;
      else if (std::abs(g) < b)
      {
        fact = ((g - b) / b) * ((g - b) / b) * G * 0.25 * P;
        d_fact = 2. * (g - b) / (b * b) * G * 0.25 * P;
      }
      break;
    case 6:
    {
      const double ba = std::abs(b);
      if (g <= -ba)
        fact = G * P;
      else if (std::abs(g) < ba)
      {
        // A smooth step replaces the parabola: half the factor at g = 0, and about 0.9997 of it at
        // g = -ba, where tanh(-4) is close to -1, so the pieces nearly meet.
        const double th = std::tanh(4. * g / ba);
        fact = 0.5 * G * P * (1. - th);
        d_fact = -0.5 * G * P * (1. - th * th) * 4. / ba;
      }
      break;
    }
    default: break;
  }
  return fact;
}

double ElContact::CalFactPenalTangentiel(const double& dep_T, double& d_fact)
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int niveau = Permet_affichage();
  const double P =
      Valeur_pilotee(fct_nD_contact.fct_nD_penalisationTangentielle, pa.PenalisationTangentielleContact());
  const int t = pa.TypeCalculPenalisationTangentielle();
  if (t == 0)
    return P;
  if (t < 1 || t > 8)
  {
    std::cout << "\n **** erreur cas de calcul du facteur de penalisation tangentielle non existant "
              << " typ_cal= " << t << "\n  ElContact::CalFactPenalTangentiel()";
    Sortie(1);
  }
  // Type 3 passes the range test above but has no tangential form, so it is refused separately.
  if (t == 3)
  {
    std::cout << "\n **** erreur 2 cas d'un calcul du facteur de penalisation tangentiel non existant "
              << " typ_cal= " << 3 << "\n  ElContact::CalFactPenalTangentiel()";
    Sortie(1);
  }
  const double G = (t == 1) ? 1. : Facteur_geometrique(true);
  const double b = Valeur_pilotee(fct_nD_contact.fct_nD_tangentielle_borne_regularisation,
                                  pa.Tangentielle_borne_regularisation());
  const double x = dep_T;
  double fact = 0.;
  d_fact = 0.;
  switch (t)
  {
    case 1:
    case 2:
      fact = P * G;
      if (niveau > 4)
        std::cout << "\n fact_penal= " << fact;
      break;
    case 4:
    case 8:
    {
      const double d_max = Valeur_pilotee(fct_nD_contact.fct_nD_tangentielle_contact_maxi,
                                          pa.Tangentielle_contact_maxi(elfront->Eleme()->MaxDiagonale_tdt()));
      // Same damping as for the normal multiplier, driven by the tangential displacement at t:
      // dep_T_t = 0.03, d_max = 0.01 and an old value of 1 give 0.5 (1 + 3) = 2.
      mult_tang_tdt = 0.5 * (mult_tang_t + std::max(1., (std::abs(dep_T_t) / d_max) * mult_tang_t));
      const double M = mult_tang_tdt;
      if (niveau > 4)
        std::cout << "\n mult_tang_tdt= " << M;
      // Past the bound the factor is complete; inside, it starts from a quarter at x = 0 and
      // reaches the full value at |x| = b, so there is no jump.
      if (std::abs(x) > b)
        fact = M * G * P;
      else
      {
        const double y = (-std::abs(x) - b) / b;
        fact = y * y * M * G * 0.25 * P;
        d_fact = -2. * y / b * M * G * 0.25 * P;
      }
      break;
    }
    case 5:
    case 7:
      if (std::abs(x) > b)
        fact = G * P;
      else
      {
        fact = ((x - b) / b) * ((x - b) / b) * G * 0.25 * P;
        d_fact = 2. * (x - b) / (b * b) * G * 0.25 * P;
      }
      break;
    case 6:
    {
      const double ba = std::abs(b);
      if (std::abs(x) > ba)
        fact = G * P;
      else
      {
        const double th = std::tanh(4. * x / ba);
        fact = 0.5 * G * P * (1. - th);
        d_fact = -0.5 * G * P * (1. - th * th) * 4. / ba;
      }
      break;
    }
    default: break;
  }
  return fact;
}

void ElContact::ChangeEnMoyGlissante(Coordonnee& X)
{
  const int n = ParaAlgoControle::EnVigueur().Nb_moy_glissant();
  if (positions_esclave.Taille() != n)
    positions_esclave.Change_taille(n, Coordonnee(ParaGlob::Dimension()));
  // A window under two positions means no averaging: X comes back as received.
  if (n < 2)
    return;
  const Coordonnee& x = *noeud->Coord2();
  int nb = n;
  if (nb_positions_esclave_t < n)
  {
    // While the ring fills, the slot is derived from the count at t, so the iterations of one step
    // rewrite the same slot instead of adding new ones. The index is left on 1, the oldest
    // position, for when the ring is full.
    nb_positions_esclave_tdt = nb_positions_esclave_t + 1;
    indice_position_esclave_tdt = 1;
    positions_esclave(nb_positions_esclave_tdt) = x;
    nb = nb_positions_esclave_tdt;
  }
  else
  {
    // Once full, the oldest position is replaced and the index wraps: with n = 3 and an index of 3
    // at t, slot 3 is written and the next index is 1.
    positions_esclave(indice_position_esclave_t) = x;
    indice_position_esclave_tdt = indice_position_esclave_t + 1;
    if (indice_position_esclave_tdt > n)
      indice_position_esclave_tdt = 1;
  }
  X.Zero();
  for (int k = 1; k <= nb; k++)
    X += positions_esclave(k);
  X *= 1. / nb;
}

void ElContact::Moyenne_glissante_penalisation(double& moyenne, double& valeur)
{
  int a = valeurs_penalisation.Taille();
  // A reference to the member, so the advance at the end is kept for the next call.
  int& k = indice_valeurs_penalisation;
  if (fct_pilotage_contact4 != nullptr && fct_pilotage_contact4->NbComposante() == 2)
  {
    const int c = static_cast<int>((*fct_pilotage_contact4->Valeur_pour_variables_globales())(2));
    if (c != a)
    {
      if (Permet_affichage() > 2)
        std::cout << "\n -> Moyenne_glissante_penalisation: change taille " << a << " -> " << c;
      if (c > a)
        valeurs_penalisation.Change_taille(c, 0.);
      else
      {
        // Moves the last c slots to the front: from 5 to 3, slots 3, 4, 5 go to 1, 2, 3. Copying
        // upwards is needed, as each source lies ahead of its target, and it must precede the
        // resize that drops the tail.
        for (int i = 1; i <= c; i++)
          valeurs_penalisation(i) = valeurs_penalisation(a - c + i);
        valeurs_penalisation.Change_taille(c);
        if (k > c)
          k = 1;
        a = c;
      }
    }
  }
  // A zero in the last slot marks a ring still filling, where k counts the values including the
  // new one: k = 3, mean 4 and value 7 give (2 * 4 + 7) / 3 = 5. When full, the outgoing value is
  // swapped for the new one: a = 4, mean 5, old 2 and new 6 give (20 - 2 + 6) / 4 = 6.
  if (valeurs_penalisation(a) == 0.)
    moyenne = ((k - 1) * moyenne + valeur) / k;
  else
    moyenne = (a * moyenne - valeurs_penalisation(k) + valeur) / a;
  // Stored only after the mean is updated, because the formula above still needs the value being
  // replaced.
  valeurs_penalisation(k) = valeur;
  k++;
  if (k > a)
    k = 1;
}
