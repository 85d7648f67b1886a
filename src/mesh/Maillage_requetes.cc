// Geometric queries on one mesh: nearest node, element containing a point, element of
// nearest centroid, largest displacement of the increment, smallest node spacing inside
// the elements, bounding box.

#include <cmath>
#include <iostream>

#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// The switches on a time send all values but TEMPS_0 and TEMPS_t to their default branch, so an
// unknown value would be handled as TEMPS_tdt without notice. The public methods that receive
// temps from their caller test it here first.
bool Temps_connu(Enum_dure temps) { return temps == TEMPS_0 || temps == TEMPS_t || temps == TEMPS_tdt; }

bool A_les_coordonnees(const Noeud& noe, Enum_dure temps)
{
  switch (temps)
  {
    case TEMPS_0: return noe.ExisteCoord0();
    case TEMPS_t: return noe.ExisteCoord1();
    default: return noe.ExisteCoord2();
  }
}

// Stops the run when noe lacks the coordinates of temps (a known time).
void Verifie_coordonnees(const Noeud& noe, Enum_dure temps, const char* lieu)
{
  KV_VERIF(A_les_coordonnees(noe, temps), "\n *** erreur, le noeud " << noe.Num_noeud() << " du maillage "
                                              << noe.Num_Mail() << " n'a pas de coordonnees a " << Nom_dure(temps)
                                              << "\n Maillage::" << lieu << "\n");
}

// Coordinate i of noe at temps, read in place; the coordinates must exist.
inline double Xi(const Noeud& noe, Enum_dure temps, int i)
{
  switch (temps)
  {
    case TEMPS_0: return noe.Coord0()(i);
    case TEMPS_t: return noe.Coord1(i);
    default: return (*noe.Coord2())(i);
  }
}

// Number of coordinates noe has at temps (the coordinates must exist); those at t have the
// dimension of the initial ones.
int Nb_coordonnees(const Noeud& noe, Enum_dure temps)
{
  switch (temps)
  {
    case TEMPS_0: return noe.Coord0().Dimension();
    case TEMPS_t: return noe.ExisteCoord0() ? noe.Coord0().Dimension() : noe.Coord1().Dimension();
    default: return noe.Coord2()->Dimension();
  }
}

// Squared distance from noe at temps to M, over the node's coordinates (M must have as many).
double Distance2(const Noeud& noe, Enum_dure temps, int dim, const Coordonnee& M)
{
  // The squared distance ranks nodes in the same order as the distance, so no square root is
  // taken.
  double d2 = 0.;
  for (int i = 1; i <= dim; ++i)
  {
    const double d = Xi(noe, temps, i) - M(i);
    d2 += d * d;
  }
  return d2;
}

// Nearest node to M at temps; ties go to the larger number.
int Noeud_le_plus_proche(const Tableau<Noeud*>& noeuds, Enum_dure temps, const Coordonnee& M, const char* lieu)
{
  // Zero means that no node has been retained yet. It is also the result for an empty node table,
  // since node numbers start at 1.
  int meilleur = 0;
  double dmin = 0.;
  for (int n = 1; n <= noeuds.Taille(); ++n)
  {
    const Noeud& noe = *noeuds(n);
    // Checked before the distance, because reading absent coordinates would not be valid. One node
    // without coordinates at temps stops the run, even if another node is nearer.
    Verifie_coordonnees(noe, temps, lieu);
    const double d2 = Distance2(noe, temps, Nb_coordonnees(noe, temps), M);
    // The first node is taken whatever its distance, which spares an artificial starting value.
    // With squared distances 4, 1, 1 the result is node 3, because equality replaces the earlier
    // choice.
    if (meilleur == 0 || d2 <= dmin)
    {
      meilleur = n;
      dmin = d2;
    }
  }
  return meilleur;
}

}  // namespace

int Maillage::Noeud_le_plus_proche_0(const Coordonnee& M) const
{
  return Noeud_le_plus_proche(tab_noeud, TEMPS_0, M, "Noeud_le_plus_proche_0(...");
}

int Maillage::Noeud_le_plus_proche_t(const Coordonnee& M) const
{
  return Noeud_le_plus_proche(tab_noeud, TEMPS_t, M, "Noeud_le_plus_proche_t(...");
}

int Maillage::Noeud_le_plus_proche_tdt(const Coordonnee& M) const
{
  return Noeud_le_plus_proche(tab_noeud, TEMPS_tdt, M, "Noeud_le_plus_proche_tdt(...");
}

Maillage::NBelemEtptInteg Maillage::Element_le_plus_proche(Enum_dure temps, const List_io<Ddl_enum_etendu>& lis,
                                                           const Coordonnee& M)
{
  NBelemEtptInteg res;
  res.nbElem = 0;
  res.nbPtInteg = 0;
  // An empty list or an unknown time gives the same answer as a point outside the mesh, both
  // numbers at 0. The call to lis.front() further down relies on this early return.
  if (lis.empty() || !Temps_connu(temps))
    return res;
  Element* trouve = nullptr;
  // The search stops at the first element that reports M as inside. A point reported inside by
  // several elements therefore goes to the one of lowest number.
  for (int e = 1; e <= tab_element.Taille() && trouve == nullptr; ++e)
  {
    Element* el = tab_element(e);
    int interne = 0;
    switch (temps)
    {
      case TEMPS_0: interne = el->Interne_0(M, nullptr); break;
      case TEMPS_t: interne = el->Interne_t(M, nullptr); break;
      default: interne = el->Interne_tdt(M, nullptr); break;
    }
    if (interne != 0)
      trouve = el;
  }
  if (trouve == nullptr)
    return res;
  // The integration point is chosen with the first quantity of the list alone; the loop below only
  // checks that this same number exists for the others.
  const int p = trouve->PointLePlusPres(temps, lis.front().Enum(), M);
  res.nbElem = trouve->Num_elt_const();
  res.nbPtInteg = p;
  // The listed quantities must share one integration scheme.
  for (const Ddl_enum_etendu& q : lis)
    if (!trouve->Existe_pt_integ(p, q.Enum()))
    {
      // The value -1 means that an element was found but the point does not suit all quantities,
      // whereas 0 means no element. The element number stays valid.
      res.nbPtInteg = -1;
      break;
    }
  return res;
}

Element* Maillage::Centre_de_Gravite_Element_le_plus_proche(Enum_dure temps, const Coordonnee& M)
{
  const char* lieu = "Centre_de_Gravite_Element_le_plus_proche(...";
  // The empty table is handled before the time is checked, so an unknown time causes no stop on a
  // mesh without elements.
  if (tab_element.Taille() == 0)
    return nullptr;
  KV_VERIF(Temps_connu(temps), "Erreur : valeur incorrecte du type Enum_dure !\n"
                                   << "Maillage::" << lieu << "\n");
  Element* meilleur = nullptr;
  double dmin = ConstMath::tresgrand;
  Coordonnee centre(M.Dimension());
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Tableau<Noeud*>& tn = tab_element(e)->Tab_noeud_const();
    const int nbn = tn.Taille();
    // An element without nodes has no centroid, and the division by nbn would fail.
    if (nbn == 0)
      continue;
    // The same vector accumulates the sums of each element in turn and must restart from zero.
    centre.Zero();
    for (int j = 1; j <= nbn; ++j)
    {
      Verifie_coordonnees(*tn(j), temps, lieu);
      // The loop runs over the dimension of M, so each node needs at least that many coordinates.
      for (int i = 1; i <= centre.Dimension(); ++i)
        centre(i) += Xi(*tn(j), temps, i);
    }
    double d2 = 0.;
    for (int i = 1; i <= centre.Dimension(); ++i)
    {
      // The mean is formed here from the sum. Three nodes at x = 0, 3, 3 sum to 6 and give 2; with
      // M(1) = 1 the contribution to d2 is 1.
      const double d = centre(i) / nbn - M(i);
      d2 += d * d;
    }
    const double d = std::sqrt(d2);
    // The strict comparison keeps the element of lowest number on a tie, unlike the node search,
    // which keeps the last.
    if (d < dmin)
    {
      dmin = d;
      meilleur = tab_element(e);
    }
  }
  return meilleur;
}

double Maillage::Max_var_dep_t_a_tdt() const
{
  // Starting from zero makes the result 0 for a mesh without nodes.
  double maxi = 0.;
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
    maxi = std::max(maxi, tab_noeud(n)->Max_var_coor_t_a_tdt());
  return maxi;
}

double Maillage::Min_dist2Noeud_des_elements(Enum_dure temps) const
{
  const char* lieu = "Min_dist2Noeud_des_elements(... ";
  // This value is returned unchanged when no element has two nodes to compare.
  double mini = ConstMath::tresgrand;
  if (tab_element.Taille() == 0)
    return mini;
  KV_VERIF(Temps_connu(temps), "Erreur : valeur incorrecte du type Enum_dure !\n"
                                   << "Maillage::" << lieu << "\n");
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Tableau<Noeud*>& tn = tab_element(e)->Tab_noeud_const();
    const int nbn = tn.Taille();
    for (int j = 1; j <= nbn; ++j)
      Verifie_coordonnees(*tn(j), temps, lieu);
    for (int j = 1; j <= nbn; ++j)
    {
      // The dimension of node j serves for the whole pair, so node k must have at least as many
      // coordinates.
      const int dim = Nb_coordonnees(*tn(j), temps);
      for (int k = j + 1; k <= nbn; ++k)
      {
        double ecart = 0.;
        // The spacing is the largest difference over the coordinates, not the Euclidean distance:
        // nodes at (0, 0) and (3, 4) give 4, not 5.
        for (int i = 1; i <= dim; ++i)
          ecart = std::max(ecart, std::fabs(Xi(*tn(j), temps, i) - Xi(*tn(k), temps, i)));
        mini = std::min(mini, ecart);
      }
    }
  }
  return mini;
}

Tableau<Vecteur> Maillage::Taille_boiteMail() const
{
  Tableau<Vecteur> boite(2);
  if (tab_noeud.Taille() == 0)
    return boite;
  // From zero at each call: the box holds the origin as well as the nodes.
  boite(1) = Vecteur(dimension);
  boite(2) = Vecteur(dimension);
  Vecteur& mini = boite(1);
  Vecteur& maxi = boite(2);
  const Enum_dure temps[3] = {TEMPS_0, TEMPS_t, TEMPS_tdt};
  for (int n = 1; n <= tab_noeud.Taille(); ++n)
  {
    const Noeud& noe = *tab_noeud(n);
    for (Enum_dure t : temps)
    {
      // A time for which the node has no coordinates is skipped rather than stopping the run; the
      // box covers the positions at the times that exist.
      if (!A_les_coordonnees(noe, t))
        continue;
      // The two corner vectors have dimension entries, so extra node coordinates must not be read
      // into them.
      const int dim = std::min(dimension, Nb_coordonnees(noe, t));
      for (int i = 1; i <= dim; ++i)
      {
        const double x = Xi(noe, t, i);
        // Nodes at x = 2 and x = 5 give a minimum of 0 and a maximum of 5.
        mini(i) = std::min(mini(i), x);
        maxi(i) = std::max(maxi(i), x);
      }
    }
  }
  return boite;
}
