/*
 * Supplies the pieces a metric test assembles: interpolation data at one parametric point, nine
 * mapped node positions, a shell metric with its own curvature, and the pointer tables handed to
 * the drivers. Ligne3 and Quad9 compute their values once, on construction, and are then read as
 * plain data. A matrix such as Quad9's d2phi must reach MetCoque through DeriveeSeconde before a
 * curvature is requested, because the curvature sums node positions weighted by it. The variations
 * add the base vectors and their derivatives held by the metric, so these must belong to the same
 * point.
 */
#ifndef PIPOCO_OUTILS_TEST_H
#define PIPOCO_OUTILS_TEST_H

// Fixtures of the beam, plate and shell tests: quadratic Lagrange shape functions on the
// nodes -1, 0, 1 (3-node line, 9-node quadrangle numbered i + 3 (j - 1) along xi then eta),
// a shell metric whose curvature comes from the second derivatives of the shape functions
// (b_ab = X,ab . N, exact variations), and node tables.

#include <cmath>
#include <functional>
#include <memory>

#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_PiPoCo.h"
#include "nodes/Noeud.h"

namespace pipocotest {

inline double L(int i, double x) { return i == 1 ? 0.5 * x * (x - 1.) : (i == 2 ? 1. - x * x : 0.5 * x * (x + 1.)); }
inline double dL(int i, double x) { return i == 1 ? x - 0.5 : (i == 2 ? -2. * x : x + 0.5); }
// Takes no x because the second derivatives of quadratics are constant; 1, -2 and 1 sum to zero,
// so a translation adds no curvature.
inline double d2L(int i) { return i == 2 ? -2. : 1.; }

// 3-node line at xi.
struct Ligne3
{
  Vecteur phi{3};
  Mat_pleine dphi{1, 3};
  Vecteur d2phi{3};
  explicit Ligne3(double x)
  {
    for (int i = 1; i <= 3; i++) { phi(i) = L(i, x); dphi(1, i) = dL(i, x); d2phi(i) = d2L(i); }
  }
};

// 9-node quadrangle at (xi, eta); d2phi rows: 11, 12, 22.
struct Quad9
{
  Vecteur phi{9};
  Mat_pleine dphi{2, 9};
  Mat_pleine d2phi{3, 9};
  Quad9(double x, double y)
  {
    for (int j = 1; j <= 3; j++)
      for (int i = 1; i <= 3; i++)
      {
        // xi runs fastest: i = 2, j = 3 gives r = 8, the node at (0, 1), which Noeud_ref(8)
        // returns.
        const int r = i + 3 * (j - 1);
        phi(r) = L(i, x) * L(j, y);
        dphi(1, r) = dL(i, x) * L(j, y);
        dphi(2, r) = L(i, x) * dL(j, y);
        d2phi(1, r) = d2L(i) * L(j, y);
        d2phi(2, r) = dL(i, x) * dL(j, y);
        d2phi(3, r) = L(i, x) * d2L(j);
      }
  }
  // Reference position of node r.
  static Coordonnee Noeud_ref(int r) { return Coordonnee(double((r - 1) % 3) - 1., double((r - 1) / 3) - 1., 0.); }
};

inline Tableau<Coordonnee> Positions9(const std::function<Coordonnee(const Coordonnee&)>& f)
{
  Tableau<Coordonnee> X(9);
  for (int r = 1; r <= 9; r++) X(r) = f(Quad9::Noeud_ref(r));
  return X;
}

// Shell metric for the tests: curvature from the second derivatives handed over with
// DeriveeSeconde (rows 11, 12, 22).
class MetCoque : public Met_PiPoCo
{
 public:
  MetCoque(const DdlElement& d, const Tableau<Enum_variable_metrique>& l, int nbne)
    : Met_PiPoCo(3, 2, d, l, nbne) {}
  MetCoque(const MetCoque& a) = default;
  // Keeps the address, not a copy: d2 must outlive the curvature calls, and a copied metric reads
  // the same matrix.
  void DeriveeSeconde(const Mat_pleine& d2) { D2 = &d2; }

  const Vecteur& courbure_0(const Tableau<Noeud*>& tab) override
  {
    Courbure(tab, 0, *aiB_0, curb_0);
    return curb_0;
  }
  const Vecteur& courbure_t(const Tableau<Noeud*>& tab) override
  {
    Courbure(tab, 1, *aiB_t, curb_t);
    return curb_t;
  }
  const Vecteur& courbure_tdt(const Tableau<Noeud*>& tab) override
  {
    Courbure(tab, 2, *aiB_tdt, curb_tdt);
    return curb_tdt;
  }
  void Dcourbure_t(const Tableau<Noeud*>& tab, Vecteur& curb, TabOper<Vecteur>& dcurb) override
  {
    Courbure(tab, 1, *aiB_t, curb);
    Variation(tab, 1, *aiB_t, *d_aiB_t, dcurb);
  }
  void Dcourbure_tdt(const Tableau<Noeud*>& tab, Vecteur& curb, TabOper<Vecteur>& dcurb) override
  {
    Courbure(tab, 2, *aiB_tdt, curb);
    Variation(tab, 2, *aiB_tdt, *d_aiB_tdt, dcurb);
  }

 private:
  const Mat_pleine* D2 = nullptr;

  static Coordonnee X(const Noeud* n, int temps)
  {
    // temps is 0, 1 or 2 for the initial, t and tdt positions.
    return temps == 0 ? n->Coord0() : (temps == 1 ? n->Coord1() : *n->Coord2());
  }
  static Coordonnee Croix(const Coordonnee& a, const Coordonnee& b)
  {
    return Coordonnee(a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1));
  }
  Coordonnee Xab(const Tableau<Noeud*>& tab, int temps, int k) const
  {
    Coordonnee s(3);
    for (int r = 1; r <= tab.Taille(); r++) s = s + X(tab(r), temps) * (*D2)(k, r);
    return s;
  }
  void Courbure(const Tableau<Noeud*>& tab, int temps, const BaseB& a, Vecteur& curb) const
  {
    // The order a1 x a2 fixes the sign of the normal, hence of the three curvatures; parallel base
    // vectors would leave no normal to divide by.
    Coordonnee N = Croix(a(1).Coor(), a(2).Coor());
    N.Normer();
    for (int k = 1; k <= 3; k++) curb(k) = Xab(tab, temps, k) * N;
  }
  void Variation(const Tableau<Noeud*>& tab, int temps, const BaseB& a, const Tableau<BaseB>& da,
                 TabOper<Vecteur>& dcurb) const
  {
    const Coordonnee a1 = a(1).Coor(), a2 = a(2).Coor();
    const Coordonnee n = Croix(a1, a2);
    const double ln = n.Norme();
    const Coordonnee N = n / ln;
    for (int r = 1; r <= tab.Taille(); r++)
      for (int i = 1; i <= 3; i++)
      {
        // Dofs are numbered node by node, three per node: r = 2, i = 3 gives b = 6.
        const int b = 3 * (r - 1) + i;
        const Coordonnee P = Croix(da(b)(1).Coor(), a2) + Croix(a1, da(b)(2).Coor());
        // Derivative of n / |n|: the part of P along N only changes the length of n, so it is
        // removed before dividing by ln.
        const Coordonnee dN = (P - N * (N * P)) / ln;
        // Product rule on X,ab . N: moving dof i of node r shifts X,ab by d2phi(k, r) along axis
        // i, which leaves N(i) after the dot product; the second term turns the normal.
        for (int k = 1; k <= 3; k++) dcurb(b)(k) = (*D2)(k, r) * N(i) + Xab(tab, temps, k) * dN;
      }
  }
};

inline Tableau<Enum_variable_metrique> ListeCoque()
{
  return Liste({iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt,
                igijBB_0, igijBB_t, igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t,
                id_giB_tdt, id_giH_t, id_giH_tdt, id_gijBB_t, id_gijBB_tdt, id_gijHH_tdt,
                id_jacobien_tdt});
}

inline std::unique_ptr<ParaGlob> Dimension(int d)
{
  // An existing ParaGlob is kept whatever its dimension, and null is returned; otherwise the
  // caller must hold the result for as long as the metric is used.
  if (ParaGlob::param != nullptr) return nullptr;
  return std::make_unique<ParaGlob>(d);
}

// Selector tables of the metric's drivers.
struct Selecteurs
{
  Tableau<const Mat_pleine*> taDphi{2, nullptr};
  Tableau<const Vecteur*> taPhi{2, nullptr};
  Vecteur z{1};
  Mat_pleine dphiH{1, 2};
  // The tables point at the arguments and at this object's own dphiH and z, so dphi and phi must
  // outlive it, and a copy would still point into the original.
  Selecteurs(const Mat_pleine& dphi, const Vecteur& phi, double ep)
  {
    z(1) = ep;
    taDphi(1) = &dphi; taDphi(2) = &dphiH;
    taPhi(1) = &phi; taPhi(2) = &z;
  }
};

}  // namespace pipocotest

#endif
