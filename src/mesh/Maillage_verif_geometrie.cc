// The initial geometry of the elements, checked when the meshes are completed: a node
// given twice, two nodes at one place, a flat or crushed element (a zero Jacobian), an
// element turned inside out, or an axisymmetric element with an integration point on the
// axis would otherwise stop the run much later with a message that names nothing (a
// division by zero in the boundary normals, a null determinant, a null radius).

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Relative size under which a distance or a Jacobian is taken for zero (round-off of a
// sound element is some 1e-16 of its size).
constexpr double tolerance_geometrie = 1e-10;
// Largest number of faulty elements described before the run stops.
constexpr int nb_elements_decrits = 20;

// Base vectors g_a (a = 1..d) at point p of the rule: sum over the nodes of the derivative
// of the shape functions times the initial coordinates; written into g (d x dim).
void Base_initiale(const Element& el, const ElemGeomC0& geom, int p, int dim, double g[3][3])
{
  const Mat_pleine& dphi = geom.TaDphi()(p);
  const Tableau<Noeud*>& tab = el.Tab_noeud_const();
  const int d = geom.Dimension();
  for (int a = 0; a < d; ++a)
    for (int i = 0; i < dim; ++i) g[a][i] = 0.;
  for (int n = 1; n <= geom.Nbne(); ++n)
  {
    const Coordonnee& X = tab(n)->Coord0();
    const double* x = X.Pointeur_coor();
    const int nx = std::min(dim, X.Dimension());
    for (int a = 0; a < d; ++a)
    {
      const double c = dphi(a + 1, n);
      for (int i = 0; i < nx; ++i) g[a][i] += c * x[i];
    }
  }
}

// Jacobian of the base: the signed determinant when the element fills the space (d = dim),
// otherwise the measure sqrt(det(g_a . g_b)) of the curve or surface, never negative.
double Jacobien(const double g[3][3], int d, int dim, bool& signe)
{
  signe = d == dim && d >= 2;
  if (signe && d == 2) return g[0][0] * g[1][1] - g[0][1] * g[1][0];
  if (signe && d == 3)
    return g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) - g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
           g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
  double m[3][3];
  for (int a = 0; a < d; ++a)
    for (int b = 0; b < d; ++b)
    {
      m[a][b] = 0.;
      for (int i = 0; i < dim; ++i) m[a][b] += g[a][i] * g[b][i];
    }
  double det = m[0][0];
  if (d == 2) det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  if (d == 3)
    det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
          m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return std::sqrt(std::fabs(det));
}

// |a - b|, with the operations of (a - b).Norme() and no temporary point.
double Distance(const Coordonnee& a, const Coordonnee& b)
{
  const int dim = a.Dimension();
  if (dim != b.Dimension() || dim < 1 || dim > 3) return (a - b).Norme();
  const double* x = a.Pointeur_coor();
  const double* y = b.Pointeur_coor();
  double c[3];
  for (int i = 0; i < dim; ++i) c[i] = x[i] - y[i];
  switch (dim)
  {
    case 1: return std::sqrt(c[0] * c[0]);
    case 2: return std::sqrt(c[0] * c[0] + c[1] * c[1]);
    default: return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  }
}

}  // namespace

std::string Maillage::Defaut_geometrie_element(const Element& el) const
{
  const bool fr = ParaGlob::Francais();
  const ElemGeomC0& geom = el.ElementGeometrique_const();
  const Tableau<Noeud*>& tab = el.Tab_noeud_const();
  const int nbne = geom.Nbne();
  const int d = geom.Dimension();
  if (nbne < 2 || d < 1 || d > 3 || nbne > tab.Taille()) return std::string();
  for (int n = 1; n <= nbne; ++n)
    if (tab(n) == nullptr || !tab(n)->ExisteCoord0()) return std::string();

  // the same node twice
  for (int i = 1; i <= nbne; ++i)
    for (int j = i + 1; j <= nbne; ++j)
      if (tab(i) == tab(j))
        return (fr ? "le noeud " : "the node ") + std::to_string(tab(i)->Num_noeud()) +
               (fr ? " y figure deux fois (positions " : " is given twice (positions ") + std::to_string(i) +
               (fr ? " et " : " and ") + std::to_string(j) + ")";

  // size of the element: the largest distance between two of its nodes
  double L = 0.;
  for (int i = 1; i <= nbne; ++i)
    for (int j = i + 1; j <= nbne; ++j)
    {
      const double dij = Distance(tab(i)->Coord0(), tab(j)->Coord0());
      if (dij > L) L = dij;
    }
  if (!std::isfinite(L))
  {
    // a size beyond the range of the reals: a coordinate far too large (a typing slip)
    int loin = 1;
    double xmax = 0.;
    for (int n = 1; n <= nbne; ++n)
    {
      const Coordonnee& X = tab(n)->Coord0();
      for (int i = 1; i <= X.Dimension(); ++i)
        if (!(std::fabs(X(i)) <= xmax))
        {
          xmax = std::fabs(X(i));
          loin = n;
        }
    }
    std::ostringstream m;
    m << (fr ? "les coordonnees de son noeud " : "the coordinates of its node ") << tab(loin)->Num_noeud()
      << (fr ? " sont trop grandes pour etre calculees (" : " are too large to be computed (") << xmax << ")";
    return m.str();
  }
  if (!(L > 0.))
    return fr ? "tous ses noeuds sont a la meme position" : "all its nodes stand at the same place";
  for (int i = 1; i <= nbne; ++i)
    for (int j = i + 1; j <= nbne; ++j)
      if (Distance(tab(i)->Coord0(), tab(j)->Coord0()) <= tolerance_geometrie * L)
        return (fr ? "ses noeuds " : "its nodes ") + std::to_string(tab(i)->Num_noeud()) +
               (fr ? " et " : " and ") + std::to_string(tab(j)->Num_noeud()) +
               (fr ? " sont a la meme position" : " stand at the same place");

  // Jacobian at the points of the rule
  const int dim = std::min(3, tab(1)->Coord0().Dimension());
  if (dim < d) return std::string();
  const double seuil = tolerance_geometrie * std::pow(L, d);
  const Element::Signature sig = el.Signature_element();
  // an axisymmetric surface lies in the meridian plane (x = r, y = z): its Jacobian there has
  // a sign, as in the calculation
  const int dim_signe = TestEnum_geom_axisymetrique(sig.id_geom) && d == 2 ? 2 : dim;
  int negatifs = 0;
  const int nbi = geom.Nbi();
  for (int p = 1; p <= nbi; ++p)
  {
    double g[3][3];
    Base_initiale(el, geom, p, dim, g);
    bool signe = false;
    const double J = Jacobien(g, d, dim_signe, signe);
    if (!(std::fabs(J) > seuil))
      return (fr ? "il est plat ou ecrase : son jacobien initial est nul au point d'integration "
                 : "it is flat or crushed: its initial Jacobian is zero at the integration point ") +
             std::to_string(p);
    if (signe && J < 0.) ++negatifs;
  }
  if (nbi > 0 && negatifs == nbi)
    return fr ? "il est retourne : son jacobien initial est negatif en tous ses points d'integration (ses noeuds "
                "sont numerotes dans le mauvais sens)"
              : "it is turned inside out: its initial Jacobian is negative at all its integration points (its "
                "nodes are numbered the wrong way round)";

  // axisymmetric: no integration point on the axis (the metric needs a radius)
  if (TestEnum_geom_axisymetrique(sig.id_geom))
    for (int p = 1; p <= nbi; ++p)
    {
      const Vecteur& phi = geom.TaPhi()(p);
      double r = 0.;
      for (int n = 1; n <= nbne; ++n) r += phi(n) * tab(n)->Coord0()(1);
      if (std::fabs(r) > ConstMath::pasmalpetit) continue;
      std::string s = (fr ? "son point d'integration " : "its integration point ") + std::to_string(p) +
                      (fr ? " est sur l'axe (rayon nul), ou la metrique axisymetrique n'est pas definie"
                          : " lies on the axis (zero radius), where the axisymmetric metric is not defined");
      if (sig.id_geom == TRIA_AXI && sig.id_interpol == QUADRACOMPL && sig.infos_annexes.empty())
        s += fr ? " : la regle par defaut de ce triangle met ses points sur les aretes ; la variante "
                  "TRIA_AXI QUADRACOMPL _cm3pti, dont les points sont interieurs, convient"
                : ": the default rule of this triangle puts its points on the edges; the variant "
                  "TRIA_AXI QUADRACOMPL _cm3pti, with inner points, suits";
      return s;
    }
  return std::string();
}

void Maillage::Verif_geometrie_elements() const
{
  const bool fr = ParaGlob::Francais();
  int nb_defauts = 0;
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Element& el = *tab_element(e);
    const std::string defaut = Defaut_geometrie_element(el);
    if (defaut.empty()) continue;
    if (++nb_defauts > nb_elements_decrits) continue;
    const Element::Signature sig = el.Signature_element();
    std::cout << (fr ? "\n *** erreur: l'element " : "\n *** error: the element ") << e << " ("
              << Nom_geom(sig.id_geom) << " " << Nom_interpol(sig.id_interpol)
              << (sig.infos_annexes.empty() ? "" : " ") << sig.infos_annexes
              << (fr ? ") du maillage " : ") of the mesh ") << nomDuMaillage
              << (fr ? " ne peut pas etre calcule : " : " cannot be computed: ") << defaut;
  }
  if (nb_defauts == 0) return;
  if (nb_defauts > nb_elements_decrits)
    std::cout << (fr ? "\n ... et " : "\n ... and ") << nb_defauts - nb_elements_decrits
              << (fr ? " autres elements" : " other elements");
  std::cout << (fr ? "\n " : "\n ") << nb_defauts
            << (fr ? " element(s) a revoir dans le maillage " : " element(s) to be corrected in the mesh ")
            << nomDuMaillage << "\n Maillage::Verif_geometrie_elements() " << std::endl;
  Sortie(1);
}
