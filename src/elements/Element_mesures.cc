// Geometric measures of an element from its node coordinates, whatever its kind.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "boundary/ElFrontiere.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "enums/Enum_dure.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Util.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Component i of the node's coordinates at the given time, read in place.
double Xi(const Noeud& noe, Enum_dure temps, int i)
{
  switch (temps)
  {
    case TEMPS_0:
      return noe.Coord0()(i);
    case TEMPS_t:
      return noe.Coord1(i);
    case TEMPS_tdt:
      KV_VERIF(noe.ExisteCoord2(), "\n *** le noeud " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                                                        << " n'a pas de coordonnees a t+dt \n Element::Xi(...\n");
      return (*noe.Coord2())(i);
  }
  KV_ARRET("\nErreur : valeur incorrecte du  temps demande = " << static_cast<int>(temps) << " !\n Element::Xi(...\n");
}

// Distance between two nodes at the given time.
double Distance(const Noeud& a, const Noeud& b, Enum_dure temps, int dim)
{
  double d2 = 0.;
  for (int k = 1; k <= dim; k++)
  {
    const double d = Xi(b, temps, k) - Xi(a, temps, k);
    d2 += d * d;
  }
  return std::sqrt(d2);
}

// Copies the node's coordinates at the given time into x (at most 3); returns their number,
// -1 when there are more than 3 or no initial ones. Missing ones at t+dt stop the run.
int Copie_coordonnees(const Noeud& noe, Enum_dure temps, double* x)
{
  const double* c = nullptr;
  int dim = -1;
  switch (temps)
  {
    case TEMPS_0:
      if (!noe.ExisteCoord0()) return -1;
      c = noe.Coord0().Pointeur_coor();
      dim = noe.Coord0().Dimension();
      break;
    case TEMPS_t:
      dim = noe.Dimension_coord1();
      if (dim > 3) return -1;
      for (int k = 0; k < dim; k++) x[k] = noe.Coord1(k + 1);
      return dim;
    case TEMPS_tdt:
      KV_VERIF(noe.ExisteCoord2(), "\n *** le noeud " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                                                        << " n'a pas de coordonnees a t+dt \n Element::Longueur_arete_mini(...\n");
      c = noe.Coord2()->Pointeur_coor();
      dim = noe.Coord2()->Dimension();
      break;
  }
  if (dim < 0 || dim > 3) return -1;
  for (int k = 0; k < dim; k++) x[k] = c[k];
  return dim;
}

// Squared distance of two points, summed in the order of Coordonnee::Norme.
double Norme2(const double* a, const double* b, int dim)
{
  switch (dim)
  {
    case 1: { const double d0 = a[0] - b[0]; return d0 * d0; }
    case 2: { const double d0 = a[0] - b[0], d1 = a[1] - b[1]; return d0 * d0 + d1 * d1; }
    case 3:
    {
      const double d0 = a[0] - b[0], d1 = a[1] - b[1], d2 = a[2] - b[2];
      return d0 * d0 + d1 * d1 + d2 * d2;
    }
    default: return 0.;
  }
}

}  // namespace

DeuxCoordonnees& Element::Boite_encombre_element(Enum_dure temps)
{
  const Noeud& n1 = *tab_noeud(1);
  const int dim = n1.Coord0().Dimension();
  Coordonnee& mini = boite_encombre.Premier();
  Coordonnee& maxi = boite_encombre.Second();
  if (mini.Dimension() != dim)
    mini.Change_dim(dim);
  if (maxi.Dimension() != dim)
    maxi.Change_dim(dim);
  for (int k = 1; k <= dim; k++)
    mini(k) = maxi(k) = Xi(n1, temps, k);
  for (int i = 2; i <= tab_noeud.Taille(); i++)
    for (int k = 1; k <= dim; k++)
    {
      const double x = Xi(*tab_noeud(i), temps, k);
      mini(k) = std::min(mini(k), x);
      maxi(k) = std::max(maxi(k), x);
    }
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const double f = pa.Extra_boite_prelocalisation();
  const double a = pa.Ajout_extra_boite_prelocalisation();
  // a curved quadratic element bulges past its nodes as its boundaries do
  double bombement = 0.;
  for (int i = 1; i <= tabb.Taille(); i++)
    if (tabb(i) != nullptr)
      bombement = std::max(bombement, tabb(i)->Bombement(temps));
  for (int k = 1; k <= dim; k++)
  {
    const double marge = (maxi(k) - mini(k)) * (f - 1.) + a + bombement;
    mini(k) -= marge;
    maxi(k) += marge;
  }
  return boite_encombre;
}

bool Element::In_boite_emcombrement_elem(const Coordonnee& M, double depass) const
{
  // The writable accessors give the corners in place (the read-only ones copy them).
  DeuxCoordonnees& boite = const_cast<DeuxCoordonnees&>(boite_encombre);
  const Coordonnee& mini = boite.Premier();
  const Coordonnee& maxi = boite.Second();
  const int dim = ParaGlob::Dimension();
  KV_VERIF(M.Dimension() == dim && mini.Dimension() == dim,
           "\n *** pb de dimensions non coherente !! "
               << "\n Element::In_boite_emcombrement_elem(...");
  if (dim < 1 || dim > 3)
    return true;
  const double d = std::fabs(depass);
  for (int k = dim; k >= 1; k--)
    if (M(k) < mini(k) - d || M(k) > maxi(k) + d)
      return false;
  return true;
}

double Element::LongueurGeometrique_mini(int cas) const
{
  KV_VERIF(cas == 1, "\nErreur : cas:" << cas << " non encore traite  !\n"
                                       << "Element::LongueurGeometrique_mini(int cas) ) \n");
  const int nbn = tab_noeud.Taille();
  const Enum_dure temps = tab_noeud(1)->ExisteCoord1() ? TEMPS_t : TEMPS_0;
  const int dim = tab_noeud(1)->Coord0().Dimension();
  double lmini = ConstMath::tresgrand;
  for (int i = 1; i <= nbn; i++)
    for (int j = i + 1; j <= nbn; j++)
      lmini = std::min(lmini, Distance(*tab_noeud(i), *tab_noeud(j), temps, dim));
  if (lmini <= ConstMath::petit)
  {
    std::cout << "\n **** ERREUR une longueur d'arrête de l'element est nulle"
              << "\n Element::LongueurGeometrique_mini(int cas)"
              << "\n element: ";
    Affiche(1);
    std::cout << "\n *** version mise au point: on continue neanmoins avec une longueur "
              << " arbitrairement tres petite (" << ConstMath::petit << ")  ";
    return ConstMath::petit;
  }
  return lmini;
}

double Element::LongueurGeometrique_caracteristique(int cas) const
{
  KV_VERIF(cas == 1, "\nErreur : cas:" << cas << " non encore traite  !\n"
                                       << "Element::LongueurGeometrique_caracteristique(int cas) ) \n");
  const int nbn = tab_noeud.Taille();
  if (nbn < 2)
    return 0.;
  const Enum_dure temps = tab_noeud(1)->ExisteCoord1() ? TEMPS_t : TEMPS_0;
  const int dim = tab_noeud(1)->Coord0().Dimension();
  double somme = 0.;
  for (int i = 1; i <= nbn; i++)
    for (int j = i + 1; j <= nbn; j++)
      somme += Distance(*tab_noeud(i), *tab_noeud(j), temps, dim);
  return somme / (0.5 * nbn * (nbn - 1));
}

double Element::Maxi_xi_noeud(int i, Enum_dure temps) const
{
  double maxi = 0.;
  for (int n = 1; n <= tab_noeud.Taille(); n++)
    maxi = std::max(maxi, Xi(*tab_noeud(n), temps, i));
  return maxi;
}

Coordonnee& Element::VolumePlan()
{
  const int dim = ParaGlob::Dimension();
  const Enum_type_geom type = Type_geom_generique(id_geom);
  if (dim != 3 || type != SURFACE)
  {
    if (ParaGlob::NiveauImpression() > 4)
    {
      std::cout << "\n **** attention "
                << " ( elem " << num_elt << " du maillage " << num_maillage << ") ";
      if (dim != 3)
        std::cout << " dim " << dim;
      if (type != SURFACE)
        std::cout << " geometrie " << Nom_type_geom(type);
      std::cout << " pas de calcul definit de volume entre surface et plans de ref ";
      if (ParaGlob::NiveauImpression() > 8)
        std::cout << " Coordonnee & Element::VolumePlan() ";
    }
    volumePlan.Change_dim(0);
    return volumePlan;
  }
  if (volumePlan.Dimension() != 3)
    volumePlan.Change_dim(3);
  volumePlan.Zero();
  const Tableau<Tableau<int> >& triangles = ElementGeometrique().Trian_lin()(1);
  for (int t = 1; t <= triangles.Taille(); t++)
  {
    const Tableau<int>& tri = triangles(t);
    const Noeud& n1 = *tab_noeud(tri(1));
    const Noeud& n2 = *tab_noeud(tri(2));
    const Noeud& n3 = *tab_noeud(tri(3));
    double p1[3], p2[3], p3[3];
    for (int k = 0; k < 3; k++)
    {
      p1[k] = Xi(n1, TEMPS_tdt, k + 1);
      p2[k] = Xi(n2, TEMPS_tdt, k + 1);
      p3[k] = Xi(n3, TEMPS_tdt, k + 1);
    }
    const double A[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double B[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
    const double N[3] = {0.5 * (A[1] * B[2] - A[2] * B[1]), 0.5 * (A[2] * B[0] - A[0] * B[2]),
                         0.5 * (A[0] * B[1] - A[1] * B[0])};
    for (int k = 0; k < 3; k++)
    {
      const double G = (p1[k] + p2[k] + p3[k]) / 3.;
      volumePlan(k + 1) += G * N[k];
    }
  }
  return volumePlan;
}

const BaseB* Element::Base_naturelle_au_noeud(Met_abstraite& met, Enum_dure temps, int k)
{
  ElemGeomC0& geom = ElementGeometrique();
  const Coordonnee theta = geom.PtelemRef()(k);
  const Mat_pleine& dphi = geom.Dphi_point(theta);
  const Vecteur& phi = geom.Phi_point(theta);
  switch (temps)
  {
    case TEMPS_0: return &met.BaseNat_0(tab_noeud, dphi, phi);
    case TEMPS_t: return &met.BaseNat_t(tab_noeud, dphi, phi);
    case TEMPS_tdt: return &met.BaseNat_tdt(tab_noeud, dphi, phi);
  }
  return nullptr;
}

int Element::Normale_au_noeud(Met_abstraite& met, Enum_dure temps, const Noeud& noe, Coordonnee& N,
                              const char* lieu_noeud, const char* lieu_temps)
{
  int k = 0;
  for (int i = 1; i <= tab_noeud.Taille(); i++)
    if (tab_noeud(i)->Num_noeud() == noe.Num_noeud() && tab_noeud(i)->Num_Mail() == noe.Num_Mail())
    {
      k = i;
      break;
    }
  KV_VERIF(k > 0, "\n *** erreur le noeud demande num= " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                      << " ne fait pas parti de l'element " << num_elt << " du maillage " << num_maillage
                      << " on ne peut pas calculer la normale au noeud !!" << lieu_noeud);
  const BaseB* giB = Base_naturelle_au_noeud(met, temps, k);
  // Nom_dure knows only the three times: the value is printed as a number.
  KV_VERIF(giB != nullptr, "\nErreur : valeur incorrecte du  temps demande = " << static_cast<int>(temps) << " !\n"
                                                                               << lieu_temps);
  N = Util::ProdVec_coorBN((*giB)(1), (*giB)(2));
  const double norme = N.Norme();
  // A degenerate base (two nodes at one place) gives no direction.
  if (!(norme > 0.) || !std::isfinite(norme))
  {
    N.Libere();
    return 0;
  }
  N /= norme;
  return 1;
}

double Element::Longueur_arete_mini(Enum_dure temps, int nb, const char* lieu_temps, const char* lieu_nulle) const
{
  if (temps != TEMPS_0 && temps != TEMPS_t && temps != TEMPS_tdt)
    KV_ARRET("\n cas du temps non implante temps= " << Nom_dure(temps) << lieu_temps);
  const int n = (nb != 0) ? nb : tab_noeud.Taille();
  double lmin = ConstMath::tresgrand;
  // The nodes' coordinates are read once; squared lengths are compared and one root taken
  // at the end (the root keeps the order, so the smallest length is the same).
  constexpr int n_max = 32;
  double x[n_max][3];
  const int dim = (n >= 1 && n <= n_max) ? Copie_coordonnees(*tab_noeud(1), temps, x[0]) : -1;
  bool direct = dim >= 0;
  for (int i = 2; direct && i <= n; i++) direct = Copie_coordonnees(*tab_noeud(i), temps, x[i - 1]) == dim;
  if (direct)
  {
    double d2min = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; i++)
      for (int j = i + 1; j < n; j++)
      {
        const double d2 = Norme2(x[i], x[j], dim);
        if (d2 < d2min) d2min = d2;
      }
    const double d = std::sqrt(d2min);
    if (d < lmin) lmin = d;
  }
  else
    for (int i = 1; i <= n; i++)
      for (int j = i + 1; j <= n; j++)
      {
        double d = 0.;
        switch (temps)
        {
          case TEMPS_0: d = (tab_noeud(i)->Coord0() - tab_noeud(j)->Coord0()).Norme(); break;
          case TEMPS_t: d = (tab_noeud(i)->Coord1() - tab_noeud(j)->Coord1()).Norme(); break;
          case TEMPS_tdt: d = (*tab_noeud(i)->Coord2() - *tab_noeud(j)->Coord2()).Norme(); break;
        }
        if (d < lmin) lmin = d;
      }
  if (lmin <= ConstMath::petit)
  {
    std::cout << "\n **** ERREUR une longueur d'arrete de l'element est nulle" << lieu_nulle << "\n element: ";
    Affiche(1);
    std::cout << "\n *** version mise au point: on continue neanmoins avec une longueur "
              << " arbitrairement tres petite (" << ConstMath::petit << ")  ";
    lmin = ConstMath::petit;
  }
  return lmin;
}
