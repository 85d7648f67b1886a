// Metric at a point: positions, natural and dual bases, metric tensors, Jacobians and the
// interpolated nodal scalar.

#include "kinematics/Met_abstraite.h"

#include <cmath>
#include <iostream>
#include <typeinfo>

#include "Resolin/Mat_pleine.h"
#include "containers/Double2.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Util.h"
#include "kinematics/ErrMetriqueSinguliere.h"
#include "kinematics/Met_manque.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace {

using met_erreurs::Manque;

// A point whose metric has no inverse (its element crushed flat, or not finite): the
// element cannot be computed in this state, the pass fails and the step can be cut.
[[noreturn, gnu::noinline]] void Metrique_singuliere()
{
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** erreur : metrique singuliere (determinant de g_ij nul ou non fini),"
              << " element ecrase en un point d'integration" << std::endl;
  throw ErrMetriqueSinguliere();
}

// M(i) = sum_r phi_r X_r(i), X(r) giving node r's coordinates: on the raw components when
// the sizes agree, else through the checked accessors; same order of the sums either way.
template <class G> void SommePoint(G X, const Vecteur& phi, int n, Coordonnee& M)
{
  // 3D, every node of dimension 3: no virtual call per node (else the loops below, from 0)
  if (M.Dimension() == 3 && phi.Taille() >= n)
  {
    const double* ph = phi.Pointeur_vect();
    double s[3] = {0., 0., 0.};
    int r = 0;
    for (; r < n; r++)
    {
      const Coordonnee& x = X(r + 1);
      if (x.Coordonnee::Dimension() < 3) break;
      const double* px = x.Pointeur_coor();
      const double p = ph[r];
      s[0] += p * px[0];
      s[1] += p * px[1];
      s[2] += p * px[2];
    }
    if (r == n)
    {
      double* m = M.Pointeur_coor();
      m[0] = s[0]; m[1] = s[1]; m[2] = s[2];
      return;
    }
  }
  const int dim = M.Dimension();
  M.Zero();
  double* m = M.Pointeur_coor();
  const double* ph = phi.Pointeur_vect();
  const bool rapide = phi.Taille() >= n;
  int debut = 1;
  if (rapide && dim == 3)
  {
    // 3D: the sums in local storage, written once
    double s[3] = {0., 0., 0.};
    for (; debut <= n; debut++)
    {
      const Coordonnee& x = X(debut);
      if (x.Dimension() < 3) break;  // the rest through the general loop
      const double* px = x.Pointeur_coor();
      const double p = ph[debut - 1];
      s[0] += p * px[0];
      s[1] += p * px[1];
      s[2] += p * px[2];
    }
    m[0] = s[0]; m[1] = s[1]; m[2] = s[2];
  }
  for (int r = debut; r <= n; r++)
  {
    const Coordonnee& x = X(r);
    if (rapide && x.Dimension() >= dim)
    {
      const double* px = x.Pointeur_coor();
      const double p = ph[r - 1];
      for (int i = 0; i < dim; i++) m[i] += p * px[i];
      continue;
    }
    const double p = phi(r);
    for (int i = 1; i <= dim; i++) M(i) += p * x(i);
  }
}

// g_a(i) = sum_r dphi(a,r) X_r(i), one read of each node's coordinates. The sums run on the
// raw components when the sizes agree; a node or a table of the wrong size goes through the
// checked accessors, which stop with their messages. Same order of the sums either way.
template <class G> void SommeBase(G X, const Mat_pleine& dphi, int n, BaseB& giB)
{
  // three vectors in 3D, every node of dimension 3: the sums in local storage, written
  // once, with no virtual call per node (another node: the general loops below, from 0)
  if (giB.NbVecteur() == 3 && giB.Dimension() == 3 && dphi.Mat_pleine::Nb_ligne() >= 3 &&
      dphi.Mat_pleine::Nb_colonne() >= n)
  {
    double* pg[3] = {giB.Composantes(1, 3), giB.Composantes(2, 3), giB.Composantes(3, 3)};
    if (pg[0] != nullptr && pg[1] != nullptr && pg[2] != nullptr)
    {
      Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
      const double* l[3] = {m.Mat_pleine::Ligne_set(1).Pointeur_vect(), m.Mat_pleine::Ligne_set(2).Pointeur_vect(),
                            m.Mat_pleine::Ligne_set(3).Pointeur_vect()};
      double s[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}};
      int r = 0;
      for (; r < n; r++)
      {
        const Coordonnee& x = X(r + 1);
        if (x.Coordonnee::Dimension() < 3) break;
        const double* px = x.Pointeur_coor();
        for (int a = 0; a < 3; a++)
        {
          const double d = l[a][r];
          s[a][0] += d * px[0];
          s[a][1] += d * px[1];
          s[a][2] += d * px[2];
        }
      }
      if (r == n)
      {
        for (int a = 0; a < 3; a++)
          for (int i = 0; i < 3; i++) pg[a][i] = s[a][i];
        return;
      }
    }
  }
  const int nbvec = giB.NbVecteur();
  const int dim = giB.Dimension();
  double* pg[3] = {nullptr, nullptr, nullptr};
  const double* l[3] = {nullptr, nullptr, nullptr};
  bool rapide = nbvec >= 1 && nbvec <= 3 && dphi.Nb_ligne() >= nbvec && dphi.Nb_colonne() >= n;
  for (int a = 1; a <= nbvec; a++)
  {
    CoordonneeB& g = giB.CoordoB(a);
    g.Zero();
    if (rapide && g.Dimension() == dim) pg[a - 1] = g.Pointeur_coor();
    else rapide = false;
  }
  if (rapide)
  {
    Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
    for (int a = 0; a < nbvec; a++) l[a] = m.Ligne_set(a + 1).Pointeur_vect();
  }
  int debut = 1;
  if (rapide && nbvec == 3 && dim == 3)
  {
    // three vectors in 3D: the sums in local storage, written once
    double s[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}};
    for (; debut <= n; debut++)
    {
      const Coordonnee& x = X(debut);
      if (x.Dimension() < 3) break;  // the rest through the general loop
      const double* px = x.Pointeur_coor();
      for (int a = 0; a < 3; a++)
      {
        const double d = l[a][debut - 1];
        s[a][0] += d * px[0];
        s[a][1] += d * px[1];
        s[a][2] += d * px[2];
      }
    }
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 3; i++) pg[a][i] = s[a][i];
  }
  for (int r = debut; r <= n; r++)
  {
    const Coordonnee& x = X(r);
    if (rapide && x.Dimension() >= dim)
    {
      const double* px = x.Pointeur_coor();
      for (int a = 0; a < nbvec; a++)
      {
        double* g = pg[a];
        const double d = l[a][r - 1];
        for (int i = 0; i < dim; i++) g[i] += d * px[i];
      }
      continue;
    }
    for (int a = 1; a <= nbvec; a++)
    {
      CoordonneeB& g = giB.CoordoB(a);
      const double d = dphi(a, r);
      for (int i = 1; i <= dim; i++) g(i) += d * x(i);
    }
  }
}

// gHH = the inverse of gBB; two symmetric 3D tensors: written in place, without the
// temporary of Inverse() (same operations). A metric without inverse is reported as such,
// whatever its dimension.
void Inverse_metrique(const TenseurBB& gBB, TenseurHH& gHH)
{
  try
  {
    if (gBB.Dimension() == 3 && gHH.Dimension() == 3)
      static_cast<const Tenseur3BB&>(gBB).Inverse_dans(static_cast<Tenseur3HH&>(gHH));
    else
      gHH = gBB.Inverse();
  }
  catch (ErrInverseSinguliere&)
  {
    Metrique_singuliere();
  }
}

// Mixed product of the base, as Util::ProduitMixte, without a temporary vector for three
// vectors of dimension 3 (the usual solid).
double ProduitMixte(const BaseB& b)
{
  // three vectors of dimension 3, read once
  const double* u = b.NbVecteur() == 3 ? b.Composantes(1, 3) : nullptr;
  const double* v = u != nullptr ? b.Composantes(2, 3) : nullptr;
  const double* w = v != nullptr ? b.Composantes(3, 3) : nullptr;
  if (w != nullptr)
    return (u[1] * v[2] - u[2] * v[1]) * w[0] + (u[2] * v[0] - u[0] * v[2]) * w[1] +
           (u[0] * v[1] - u[1] * v[0]) * w[2];
  // a surface in space: |g1 x g2|, without the cross product's new point
  if (b.NbVecteur() == 2 && b(1).Dimension() == 3 && b(2).Dimension() == 3)
  {
    const double* x = b(1).Pointeur_coor();
    const double* y = b(2).Pointeur_coor();
    const double n1 = x[1] * y[2] - x[2] * y[1];
    const double n2 = x[2] * y[0] - x[0] * y[2];
    const double n3 = x[0] * y[1] - x[1] * y[0];
    return std::sqrt(n1 * n1 + n2 * n2 + n3 * n3);
  }
  return Util::ProduitMixte(b);
}

// Coordinates at t of the nodes of tab as points of dimension dim (at most 3), without a
// new point per node: a node holds them as separate values, read here into the reader's
// own storage. A node without coordinates at t is read through Coord1(), whose empty
// point stops the sums with its message as before.
class CoordonneesT
{
 public:
  CoordonneesT(const Tableau<Noeud*>& tab, int dim) : tab(tab), dim(dim), vue(dim <= 3 ? dim : 0, x) {}
  CoordonneesT(const CoordonneesT&) = delete;
  CoordonneesT& operator=(const CoordonneesT&) = delete;
  // Node r's coordinates at t; valid until the next call.
  const Coordonnee& operator()(int r)
  {
    const Noeud& nd = *tab(r);
    if (!nd.ExisteCoord1() || dim > 3)
    {
      copie = nd.Coord1();
      return copie;
    }
    for (int i = 1; i <= dim; i++) x[i - 1] = nd.Coord1(i);
    return vue;
  }

 private:
  const Tableau<Noeud*>& tab;
  const int dim;
  double x[3] = {0., 0., 0.};
  Coordonnee vue;    // over x
  Coordonnee copie;  // the point of a node without coordinates at t
};

}  // namespace

// ---------------------------------------------------------------------------- positions

void Met_abstraite::Calcul_M0(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (M0 == nullptr)
    Manque("\nErreur : le point a t=0 n'est pas dimensionne !\n", "void Met_abstraite::Calcul_M0 \n");
  SommePoint([&](int r) -> const Coordonnee& { return tab(r)->Coord0(); }, phi, n, *M0);
}

void Met_abstraite::Calcul_Mt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (Mt == nullptr)
    Manque("\nErreur : le point a t n'est pas dimensionne !\n", "void Met_abstraite::Calcul_Mt \n");
  CoordonneesT X(tab, Mt->Dimension());
  SommePoint([&](int r) -> const Coordonnee& { return X(r); }, phi, n, *Mt);
}

void Met_abstraite::Calcul_Mtdt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (Mtdt == nullptr)
    Manque("\nErreur : le point a t+dt n'est pas dimensionne !\n", "void Met_abstraite::Calcul_Mtdt \n");
  SommePoint([&](int r) -> const Coordonnee& { return *tab(r)->Coord2(); }, phi, n, *Mtdt);
}

// ---------------------------------------------------------------------------- natural bases

void Met_abstraite::Calcul_giB_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur&)
{
  if (giB_0 == nullptr)
    Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_abstraite::Calcul_giB_0 \n");
  SommeBase([&](int r) -> const Coordonnee& { return tab(r)->Coord0(); }, dphi, n, *giB_0);
}

void Met_abstraite::Calcul_giB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur&)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void Met_abstraite::Calcul_giB_t \n");
  CoordonneesT X(tab, giB_t->Dimension());
  SommeBase([&](int r) -> const Coordonnee& { return X(r); }, dphi, n, *giB_t);
}

void Met_abstraite::Calcul_giB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur&)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a t+dt n'est pas dimensionne !\n", "void Met_abstraite::Calcul_giB_tdt \n");
  SommeBase([&](int r) -> const Coordonnee& { return *tab(r)->Coord2(); }, dphi, n, *giB_tdt);
}

// ---------------------------------------------------------------------------- one time in one pass

namespace {

// The base, the covariant and contravariant metrics, the Jacobian and the dual base of one
// time, three vectors in 3D, with the operations and the order of Calcul_giB, Calcul_gijBB,
// Inverse_metrique, ProduitMixte and Calcul_giH. X(r) gives the three coordinates of node r
// (from 0), null for a node to leave to the general loops. False, nothing written, when
// the containers or the shape table do not fit. With verifie false X(r) is never null.
template <bool verifie, class G>
bool Metrique3D(G X, const Mat_pleine& dphi, int n, BaseB* gB, BaseH* gH, TenseurBB* gBB, TenseurHH* gHH,
                double& jacobien)
{
  if (gB == nullptr || gH == nullptr || gBB == nullptr || gHH == nullptr) return false;
  // the numbers of vectors are tested by Composantes3D
  if (gB->Dimension() != 3 || gH->Dimension() != 3 || gBB->Dimension() != 3 || gHH->Dimension() != 3)
    return false;
  double* pb[3];
  double* ph[3];
  if (!gB->Composantes3D(pb) || !gH->Composantes3D(ph)) return false;
  if (n < 1 || dphi.Mat_pleine::Nb_ligne() < 3 || dphi.Mat_pleine::Nb_colonne() < n) return false;
  Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
  const double* l0 = m.Mat_pleine::Ligne_set(1).Pointeur_vect();
  const double* l1 = m.Mat_pleine::Ligne_set(2).Pointeur_vect();
  const double* l2 = m.Mat_pleine::Ligne_set(3).Pointeur_vect();

  // g_a(i) = sum_r dphi(a,r) x_r(i), from 0 in node order: components 1-2 in two lanes
  Double2 a0 = {0., 0.}, a1 = {0., 0.}, a2 = {0., 0.};
  double c0 = 0., c1 = 0., c2 = 0.;
  for (int r = 0; r < n; r++)
  {
    const double* x = X(r);
    if (verifie && x == nullptr) return false;  // nothing written yet
    const Double2 x01 = Charge2(x);
    const double x2 = x[2];
    const double d0 = l0[r], d1 = l1[r], d2 = l2[r];
    a0 += Double2{d0, d0} * x01; c0 += d0 * x2;
    a1 += Double2{d1, d1} * x01; c1 += d1 * x2;
    a2 += Double2{d2, d2} * x01; c2 += d2 * x2;
  }
  Range2(pb[0], a0); pb[0][2] = c0;
  Range2(pb[1], a1); pb[1][2] = c1;
  Range2(pb[2], a2); pb[2][2] = c2;
  const double g00 = a0[0], g01 = a0[1], g02 = c0;
  const double g10 = a1[0], g11 = a1[1], g12 = c1;
  const double g20 = a2[0], g21 = a2[1], g22 = c2;

  // g_ab = g_a . g_b (components summed from 0), symmetric storage 11 22 33 21 32 31, by
  // pairs: (22, 33), (32, 31), (11, 21)
  double* tBB = gBB->t;
  const Double2 u0 = {g10, g20}, u1 = {g11, g21}, u2 = {g12, g22};
  Range2(tBB + 1, (u0 * u0 + u1 * u1) + u2 * u2);
  Range2(tBB + 4, (Double2{g10, g00} * Double2{g20, g20} + Double2{g11, g01} * Double2{g21, g21}) +
                      Double2{g12, g02} * Double2{g22, g22});
  const Double2 v = (Double2{g00, g10} * Double2{g00, g00} + Double2{g01, g11} * Double2{g01, g01}) +
                    Double2{g02, g12} * Double2{g02, g02};
  tBB[0] = v[0];
  tBB[3] = v[1];

  // Tenseur3BB::Inverse_dans inlined for its usual method (others through it)
  if (TenseurOutils::MethodeInversion() != CRAMER)
    Inverse_metrique(*gBB, *gHH);
  else if (!TenseurOutils::InverseSym3(tBB, gHH->t))
    Metrique_singuliere();

  jacobien = (g01 * g12 - g02 * g11) * g20 + (g02 * g10 - g00 * g12) * g21 + (g00 * g11 - g01 * g10) * g22;

  // g^a = g^ab g_b, summed over b from 0
  const double* tHH = gHH->t;
  const double h11 = tHH[0], h22 = tHH[1], h33 = tHH[2], h21 = tHH[3], h32 = tHH[4], h31 = tHH[5];
  const Double2 z = {0., 0.};
  Range2(ph[0], ((z + Double2{h11, h11} * a0) + Double2{h21, h21} * a1) + Double2{h31, h31} * a2);
  ph[0][2] = ((0. + h11 * c0) + h21 * c1) + h31 * c2;
  Range2(ph[1], ((z + Double2{h21, h21} * a0) + Double2{h22, h22} * a1) + Double2{h32, h32} * a2);
  ph[1][2] = ((0. + h21 * c0) + h22 * c1) + h32 * c2;
  Range2(ph[2], ((z + Double2{h31, h31} * a0) + Double2{h32, h32} * a1) + Double2{h33, h33} * a2);
  ph[2][2] = ((0. + h31 * c0) + h32 * c1) + h33 * c2;
  return true;
}

// Metrique3D with the checks of every node, out of line: kept off the body of the
// gathered path, whose base checks then stay inline.
template <class G>
[[gnu::noinline]] bool Metrique3D_verifie(G X, const Mat_pleine& dphi, int n, BaseB* gB, BaseH* gH,
                                          TenseurBB* gBB, TenseurHH* gHH, double& jacobien)
{
  return Metrique3D<true>(X, dphi, n, gB, gH, gBB, gHH, jacobien);
}

// Sums of Point_tdt_3D on gathered coordinates (node r at X + 3 r); N > 0 is n known at
// compile time.
template <int N>
void Point3D(const double* X, const double* ph, int n, Double2& s01, double& s2)
{
  if (N > 0) n = N;
  for (int r = 0; r < n; r++)
  {
    const double* px = X + 3 * r;
    const double p = ph[r];
    s01 += Double2{p, p} * Charge2(px);
    s2 += p * px[2];
  }
}

}  // namespace

bool Met_abstraite::Metrique_3D(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (temps != TEMPS_0 && temps != TEMPS_t)
  {
    // the nodes gathered for this table (a plain 3D metric: checked by the gather)
    const double* X = X_tdt_figes(tab, n);
    if (X != nullptr && dim_base == 3 && nbvec_base == 3)
      return Metrique3D<false>([X](int r) -> const double* { return X + 3 * r; }, dphi, n, giB_tdt.get(),
                               giH_tdt.get(), gijBB_tdt.get(), gijHH_tdt.get(), jacobien_tdt);
  }
  if (dim_base != 3 || nbvec_base != 3 || typeid(*this) != typeid(Met_abstraite)) return false;
  if (n > tab.Taille() || n < 1) return false;
  Noeud* const* nds = &tab(1);
  switch (temps)
  {
    case TEMPS_0:
      return Metrique3D_verifie(
          [nds](int r) -> const double* {
            const Noeud& nd = *nds[r];
            if (!nd.ExisteCoord0()) return nullptr;
            const Coordonnee& x = nd.Coord0();
            return x.Coordonnee::Dimension() < 3 ? nullptr : x.Pointeur_coor();
          },
          dphi, n, giB_0.get(), giH_0.get(), gijBB_0.get(), gijHH_0.get(), jacobien_0);
    case TEMPS_t:
    {
      double x[3];
      return Metrique3D_verifie(
          [nds, &x](int r) -> const double* {
            const Noeud& nd = *nds[r];
            if (!nd.ExisteCoord1()) return nullptr;
            x[0] = nd.Coord1(1); x[1] = nd.Coord1(2); x[2] = nd.Coord1(3);
            return x;
          },
          dphi, n, giB_t.get(), giH_t.get(), gijBB_t.get(), gijHH_t.get(), jacobien_t);
    }
    default:
      return Metrique3D_verifie(
          [nds](int r) -> const double* {
            const Coordonnee* x = nds[r]->Coord2();
            return (x == nullptr || x->Coordonnee::Dimension() < 3) ? nullptr : x->Pointeur_coor();
          },
          dphi, n, giB_tdt.get(), giH_tdt.get(), gijBB_tdt.get(), gijHH_tdt.get(), jacobien_tdt);
  }
}

bool Met_abstraite::Point_tdt_3D(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  const double* X = X_tdt_figes(tab, n);  // a plain 3D metric when not null
  if (X == nullptr && typeid(*this) != typeid(Met_abstraite)) return false;
  Coordonnee* M = Mtdt.get();
  if (M == nullptr || M->Dimension() != 3 || n < 1 || n > tab.Taille() || phi.Taille() < n) return false;
  const double* ph = phi.Pointeur_vect();
  // M(i) = sum_r phi_r x_r(i), from 0 in node order
  Double2 s01 = {0., 0.};
  double s2 = 0.;
  if (X != nullptr)
  {
    if (n == 8)  // linear hexahedra
      Point3D<8>(X, ph, n, s01, s2);
    else
      Point3D<0>(X, ph, n, s01, s2);
    double* m = M->Pointeur_coor();
    Range2(m, s01);
    m[2] = s2;
    return true;
  }
  Noeud* const* nds = &tab(1);
  for (int r = 0; r < n; r++)
  {
    const Coordonnee* x = nds[r]->Coord2();
    if (x == nullptr || x->Coordonnee::Dimension() < 3) return false;  // nothing written yet
    const double* px = x->Pointeur_coor();
    const double p = ph[r];
    s01 += Double2{p, p} * Charge2(px);
    s2 += p * px[2];
  }
  double* m = M->Pointeur_coor();
  Range2(m, s01);
  m[2] = s2;
  return true;
}

// ---------------------------------------------------------------------------- nodes gathered at t+dt

Met_abstraite::Noeuds_tdt_figes::Noeuds_tdt_figes(Met_abstraite* m, const Tableau<Noeud*>& tab)
{
  if (m == nullptr || m->noeuds_figes != nullptr || m->dim_base != 3 || typeid(*m) != typeid(Met_abstraite))
    return;
  const int n = tab.Taille();
  if (n < 1) return;
  if (m->x_tdt_figes.Taille() < 3 * n) m->x_tdt_figes.Change_taille(3 * n);
  double* x = m->x_tdt_figes.Pointeur_vect();
  Noeud* const* nds = &tab(1);
  for (int r = 0; r < n; r++, x += 3)
  {
    const Coordonnee* c = nds[r] == nullptr ? nullptr : nds[r]->Coord2();
    if (c == nullptr || c->Coordonnee::Dimension() != 3) return;  // the nodes read as usual
    const double* p = c->Pointeur_coor();
    x[0] = p[0]; x[1] = p[1]; x[2] = p[2];
  }
  m->noeuds_figes = nds;
  m->nb_figes = n;
  met = m;
}

Met_abstraite::Noeuds_tdt_figes::~Noeuds_tdt_figes()
{
  if (met == nullptr) return;
  met->noeuds_figes = nullptr;
  met->nb_figes = 0;
}

// ---------------------------------------------------------------------------- metric tensors

void Met_abstraite::Calcul_gijBB(const BaseB& giB, TenseurBB& gij)
{
  const int nb = giB.NbVecteur();
  const double* p[3] = {nullptr, nullptr, nullptr};
  if (nb == 3 && gij.Dimension() == 3 && (p[0] = giB.Composantes(1, 3)) != nullptr &&
      (p[1] = giB.Composantes(2, 3)) != nullptr && (p[2] = giB.Composantes(3, 3)) != nullptr)
  {
    // three vectors in 3D: the dot products of the vectors, into the symmetric storage
    static const int pos[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};
    for (int a = 0; a < 3; a++)
      for (int b = 0; b <= a; b++) gij.t[pos[a][b]] = p[a][0] * p[b][0] + p[a][1] * p[b][1] + p[a][2] * p[b][2];
    return;
  }
  for (int a = 1; a <= nb; a++)
    for (int b = 1; b <= a; b++) gij.Coor(a, b) = giB(a).ScalBB(giB(b));
}

void Met_abstraite::Calcul_gijBB_0()
{
  if (giB_0 == nullptr || gijBB_0 == nullptr)
    Manque("\nErreur : la base et/ou metrique a t=0 n'est pas defini !\n", "Calcul_gijBB_0 \n");
  Calcul_gijBB(*giB_0, *gijBB_0);
}

void Met_abstraite::Calcul_gijBB_t()
{
  if (giB_t == nullptr || gijBB_t == nullptr)
    Manque("\nErreur : la base et/ou metrique a t n'est pas defini !\n", "Calcul_gijBB_t \n");
  Calcul_gijBB(*giB_t, *gijBB_t);
}

void Met_abstraite::Calcul_gijBB_tdt()
{
  if (giB_tdt == nullptr || gijBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou metrique a t+dt n'est pas defini !\n", "Calcul_gijBB_tdt \n");
  Calcul_gijBB(*giB_tdt, *gijBB_tdt);
}

void Met_abstraite::Calcul_gijHH_0()
{
  if (giB_0 == nullptr || gijBB_0 == nullptr || gijHH_0 == nullptr)
    Manque("\nErreur : la base ou la metrique cov ou contra ne sont   definis !\n", "Calcul_gijHH_0 \n");
  Inverse_metrique(*gijBB_0, *gijHH_0);
}

void Met_abstraite::Calcul_gijHH_t()
{
  if (giB_t == nullptr || gijBB_t == nullptr || gijHH_t == nullptr)
    Manque("\nErreur : la base et la metrique n'est pas defini !\n", "Calcul_gijHH_t \n");
  Inverse_metrique(*gijBB_t, *gijHH_t);
}

void Met_abstraite::Calcul_gijHH_tdt()
{
  if (giB_tdt == nullptr || gijBB_tdt == nullptr || gijHH_tdt == nullptr)
    Manque("\nErreur : la base et la metrique n'est pas defini !\n", "Calcul_gijHH_tdt \n");
  Inverse_metrique(*gijBB_tdt, *gijHH_tdt);
}

// ---------------------------------------------------------------------------- dual bases

void Met_abstraite::Calcul_giH(const BaseB* giB, const TenseurHH* gijHH, BaseH* giH)
{
  if (giB == nullptr || gijHH == nullptr || giH == nullptr)
  {
    std::cout << "\nErreur : la base naturelle  n'existe pas !\n"
              << "Erreur : la base metrique contravariante  n'existe pas !\n"
              << "Calcul_giH \n";
    Sortie(1);
  }
  const int nb = giB->NbVecteur();
  const int dim = giB->Dimension();
  if (nb == 3 && dim == 3 && gijHH->Dimension() == 3)
  {
    // 3D, every vector of dimension 3: as the loop below, without its accessors
    const double* pb[3] = {giB->Composantes(1, 3), giB->Composantes(2, 3), giB->Composantes(3, 3)};
    double* ph[3] = {giH->Composantes(1, 3), giH->Composantes(2, 3), giH->Composantes(3, 3)};
    if (pb[0] != nullptr && pb[1] != nullptr && pb[2] != nullptr && ph[0] != nullptr && ph[1] != nullptr &&
        ph[2] != nullptr)
    {
      const double* gHH = gijHH->t;
      const double g[3][3] = {{gHH[0], gHH[3], gHH[5]}, {gHH[3], gHH[1], gHH[4]}, {gHH[5], gHH[4], gHH[2]}};
      for (int a = 0; a < 3; a++)
      {
        double s[3] = {0., 0., 0.};
        for (int b = 0; b < 3; b++)
        {
          const double gab = g[a][b];
          const double* gb = pb[b];
          s[0] += gab * gb[0];
          s[1] += gab * gb[1];
          s[2] += gab * gb[2];
        }
        ph[a][0] = s[0]; ph[a][1] = s[1]; ph[a][2] = s[2];
      }
      return;
    }
  }
  // raw components for a metric of dimension 3 and vectors of the base's dimension
  bool rapide = nb == 3 && gijHH->Dimension() == 3;
  const double* pb[3] = {nullptr, nullptr, nullptr};
  for (int b = 1; rapide && b <= nb; b++)
  {
    const CoordonneeB& gb = (*giB)(b);
    rapide = gb.Dimension() == dim && giH->CoordoH(b).Dimension() == dim;
    pb[b - 1] = gb.Pointeur_coor();
  }
  if (rapide)
  {
    static const int pos[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};
    const double* gHH = gijHH->t;
    if (dim == 3)
    {
      // 3D: each vector summed in local storage, written once
      for (int a = 0; a < 3; a++)
      {
        double s[3] = {0., 0., 0.};
        for (int b = 0; b < 3; b++)
        {
          const double gab = gHH[pos[a][b]];
          const double* gb = pb[b];
          s[0] += gab * gb[0];
          s[1] += gab * gb[1];
          s[2] += gab * gb[2];
        }
        double* h = giH->CoordoH(a + 1).Pointeur_coor();
        h[0] = s[0]; h[1] = s[1]; h[2] = s[2];
      }
      return;
    }
    for (int a = 0; a < 3; a++)
    {
      double* h = giH->CoordoH(a + 1).Pointeur_coor();
      for (int i = 0; i < dim; i++) h[i] = 0.;
      for (int b = 0; b < 3; b++)
      {
        const double gab = gHH[pos[a][b]];
        const double* gb = pb[b];
        for (int i = 0; i < dim; i++) h[i] += gab * gb[i];
      }
    }
    return;
  }
  for (int a = 1; a <= nb; a++)
  {
    CoordonneeH& h = giH->CoordoH(a);
    h.Zero();
    for (int b = 1; b <= nb; b++)
    {
      const double gab = (*gijHH)(a, b);
      const CoordonneeB& gb = (*giB)(b);
      for (int i = 1; i <= dim; i++) h(i) += gab * gb(i);
    }
  }
}

void Met_abstraite::Calcul_giH_0() { Calcul_giH(giB_0.get(), gijHH_0.get(), giH_0.get()); }
void Met_abstraite::Calcul_giH_t() { Calcul_giH(giB_t.get(), gijHH_t.get(), giH_t.get()); }
void Met_abstraite::Calcul_giH_tdt() { Calcul_giH(giB_tdt.get(), gijHH_tdt.get(), giH_tdt.get()); }

// ---------------------------------------------------------------------------- Jacobians

void Met_abstraite::Jacobien_0()
{
  if (giB_0 == nullptr || gijBB_0 == nullptr)
    Manque("\nErreur : la  metrique n'est pas defini a t=0 !\n", "Met_abstraite::Jacobien_0 \n");
  jacobien_0 = ProduitMixte(*giB_0);
}

void Met_abstraite::Jacobien_t()
{
  if (giB_t == nullptr || gijBB_t == nullptr)
    Manque("\nErreur : la  metrique n'est pas defini a t !\n", "Met_abstraite::Jacobien_t \n");
  jacobien_t = ProduitMixte(*giB_t);
}

void Met_abstraite::Jacobien_tdt()
{
  if (giB_tdt == nullptr || gijBB_tdt == nullptr)
    Manque("\nErreur : la  metrique n'est pas defini a tdt !\n", "Met_abstraite::Jacobien_tdt \n");
  jacobien_tdt = ProduitMixte(*giB_tdt);
}

// ---------------------------------------------------------------------------- interpolated scalar

double Met_abstraite::DonneeInterpoleeScalaire(const Tableau<Noeud*>& tab, const Vecteur& phi, int n,
                                               Enum_ddl enu, Enum_dure temps) const
{
  if (!tab(1)->Existe_ici(enu))
  {
    std::cout << "\n\n *** erreur, la grandeur " << Nom_ddl(enu)
              << " n'existe pas aux noeuds  on ne peut pas l'interpoler ";
    Sortie(1);
  }
  double val = 0.;
  switch (temps)
  {
    case TEMPS_0: for (int r = 1; r <= n; r++) val += phi(r) * tab(r)->Valeur_0(enu); break;
    case TEMPS_t: for (int r = 1; r <= n; r++) val += phi(r) * tab(r)->Valeur_t(enu); break;
    case TEMPS_tdt: for (int r = 1; r <= n; r++) val += phi(r) * tab(r)->Valeur_tdt(enu); break;
    default: break;
  }
  return val;
}

Tableau<double>& Met_abstraite::DerDonneeInterpoleeScalaire(Tableau<double>& t, const Tableau<Noeud*>&,
                                                            const Vecteur& phi, int n, Enum_ddl) const
{
  t.Change_taille(n);
  for (int r = 1; r <= n; r++) t(r) = phi(r);
  return t;
}

CoordonneeB& Met_abstraite::GradDonneeInterpoleeScalaire(CoordonneeB& grad, const Tableau<Noeud*>& tab,
                                                         const Mat_pleine& dphi, int n, Enum_ddl enu,
                                                         Enum_dure temps) const
{
  grad.Zero();
  if (temps != TEMPS_0 && temps != TEMPS_t && temps != TEMPS_tdt) return grad;
  for (int a = 1; a <= nbvec_base; a++)
  {
    double s = 0.;
    for (int r = 1; r <= n; r++)
    {
      const double v = (temps == TEMPS_0) ? tab(r)->Valeur_0(enu)
                       : (temps == TEMPS_t) ? tab(r)->Valeur_t(enu) : tab(r)->Valeur_tdt(enu);
      s += dphi(a, r) * v;
    }
    grad(a) = s;
  }
  return grad;
}

Tableau<CoordonneeB>& Met_abstraite::DerGradDonneeInterpoleeScalaire(
    Tableau<CoordonneeB>& t, const Tableau<Noeud*>&, const Vecteur&, const Mat_pleine& dphi, int n,
    Enum_ddl) const
{
  t.Change_taille(n);
  for (int r = 1; r <= n; r++)
    for (int a = 1; a <= nbvec_base; a++) t(r)(a) = dphi(a, r);
  return t;
}

Tableau2<CoordonneeB>* Met_abstraite::Der2GradDonneeInterpoleeScalaire(
    Tableau2<CoordonneeB>*, const Tableau<Noeud*>&, const Vecteur&, const Mat_pleine&, int,
    Enum_ddl) const
{
  return nullptr;
}

// ---------------------------------------------------------------------------- point accessors

const Coordonnee& Met_abstraite::PointM_0(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  Calcul_M0(tab, phi, nomb_noeud);
  return *M0;
}

const Coordonnee& Met_abstraite::PointM_t(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  Calcul_Mt(tab, phi, nomb_noeud);
  return *Mt;
}

const Coordonnee& Met_abstraite::PointM_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  if (!Point_tdt_3D(tab, phi, nomb_noeud)) Calcul_Mtdt(tab, phi, nomb_noeud);
  return *Mtdt;
}

const BaseB& Met_abstraite::BaseNat_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  Calcul_giB_0(tab, dphi, nomb_noeud, phi);
  return *giB_0;
}

const BaseB& Met_abstraite::BaseNat_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  Calcul_giB_t(tab, dphi, nomb_noeud, phi);
  return *giB_t;
}

const BaseB& Met_abstraite::BaseNat_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  Calcul_giB_tdt(tab, dphi, nomb_noeud, phi);
  return *giB_tdt;
}

void Met_abstraite::BaseND_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi,
                             BaseB& gB, BaseH& gH)
{
  Calcul_giB_0(tab, dphi, nomb_noeud, phi);
  Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0();
  gB = *giB_0; gH = *giH_0;
}

void Met_abstraite::BaseND_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi,
                             BaseB& gB, BaseH& gH)
{
  Calcul_giB_t(tab, dphi, nomb_noeud, phi);
  Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t();
  gB = *giB_t; gH = *giH_t;
}

void Met_abstraite::BaseND_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi,
                               BaseB& gB, BaseH& gH)
{
  Calcul_giB_tdt(tab, dphi, nomb_noeud, phi);
  Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Calcul_giH_tdt();
  gB = *giB_tdt; gH = *giH_tdt;
}

double Met_abstraite::JacobienInitial(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n,
                                      const Vecteur& phi)
{
  Calcul_giB_0(tab, dphi, n, phi);
  Jacobien_0();
  return jacobien_0;
}

// ---------------------------------------------------------------------------- coordinate tables

void Met_abstraite::Verif_tables(const Tableau<Coordonnee>& X, int n, const char* op) const
{
  if (n < 1 || n > X.Taille() || n > nomb_noeud)
  {
    std::cout << "\n erreur, nombre de noeuds " << n << " incompatible avec la table de "
              << X.Taille() << " coordonnees ou avec la metrique (" << nomb_noeud << ")"
              << "\n Met_abstraite::" << op << "\n";
    Sortie(1);
  }
  for (int r = 1; r <= n; r++)
    if (X(r).Dimension() != dim_base)
    {
      std::cout << "\n erreur, la dimension des coordonnees du noeud " << r << " ("
                << X(r).Dimension() << ") differe de dim_base= " << dim_base
                << "\n Met_abstraite::" << op << "\n";
      Sortie(1);
    }
}

void Met_abstraite::Calcul_M0(const Tableau<Coordonnee>& X, const Vecteur& phi, int n)
{
  if (M0 == nullptr)
    Manque("\nErreur : le point a t=0 n'est pas dimensionne !\n", "void Met_abstraite::Calcul_M0 \n");
  Verif_tables(X, n, "Calcul_M0");
  SommePoint([&](int r) -> const Coordonnee& { return X(r); }, phi, n, *M0);
}

void Met_abstraite::Calcul_Mt(const Tableau<Coordonnee>& X, const Vecteur& phi, int n)
{
  if (Mt == nullptr)
    Manque("\nErreur : le point a t n'est pas dimensionne !\n", "void Met_abstraite::Calcul_Mt \n");
  Verif_tables(X, n, "Calcul_Mt");
  SommePoint([&](int r) -> const Coordonnee& { return X(r); }, phi, n, *Mt);
}

void Met_abstraite::Calcul_Mtdt(const Tableau<Coordonnee>& X, const Vecteur& phi, int n)
{
  if (Mtdt == nullptr)
    Manque("\nErreur : le point a t+dt n'est pas dimensionne !\n", "void Met_abstraite::Calcul_Mtdt \n");
  Verif_tables(X, n, "Calcul_Mtdt");
  SommePoint([&](int r) -> const Coordonnee& { return X(r); }, phi, n, *Mtdt);
}

namespace {
void VerifDphi(const Mat_pleine& dphi, int nbvec, int n, const char* op)
{
  if (dphi.Nb_ligne() < nbvec || dphi.Nb_colonne() < n)
  {
    std::cout << "\n erreur, table des derivees des fonctions d'interpolation de "
              << dphi.Nb_ligne() << " x " << dphi.Nb_colonne() << " trop petite"
              << "\n Met_abstraite::" << op << "\n";
    Sortie(1);
  }
}
}  // namespace

void Met_abstraite::Calcul_giB_0(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, const Vecteur&)
{
  if (giB_0 == nullptr)
    Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_abstraite::Calcul_giB_0 \n");
  Verif_tables(X, n, "Calcul_giB_0");
  VerifDphi(dphi, nbvec_base, n, "Calcul_giB_0");
  SommeBase([&](int r) -> const Coordonnee& { return X(r); }, dphi, n, *giB_0);
}

void Met_abstraite::Calcul_giB_t(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, const Vecteur&)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void Met_abstraite::Calcul_giB_t \n");
  Verif_tables(X, n, "Calcul_giB_t");
  VerifDphi(dphi, nbvec_base, n, "Calcul_giB_t");
  SommeBase([&](int r) -> const Coordonnee& { return X(r); }, dphi, n, *giB_t);
}

void Met_abstraite::Calcul_giB_tdt(const Tableau<Coordonnee>& X, const Mat_pleine& dphi, int n, const Vecteur&)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a t+dt n'est pas dimensionne !\n", "void Met_abstraite::Calcul_giB_tdt \n");
  Verif_tables(X, n, "Calcul_giB_tdt");
  VerifDphi(dphi, nbvec_base, n, "Calcul_giB_tdt");
  SommeBase([&](int r) -> const Coordonnee& { return X(r); }, dphi, n, *giB_tdt);
}
