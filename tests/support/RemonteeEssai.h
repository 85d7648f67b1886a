#ifndef REMONTEEESSAI_H
#define REMONTEEESSAI_H

// The nodal stresses of one mechanical element whose integration points all hold one
// stress, its own projection system solved alone.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "Resolin/Mat_pleine.h"
#include "elements/ElemMeca.h"
#include "geometry/Vecteur.h"
#include "reference_elements/ElemGeomC0.h"

namespace remonteeessai {

// Solution of K x = b by Gauss elimination with partial pivoting (K small and dense).
inline std::vector<double> Resout_dense(const Mat_pleine& K, const Vecteur& b)
{
  const int n = K.Nb_ligne();
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1));
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) a[i][j] = K(i + 1, j + 1);
    a[i][n] = b(i + 1);
  }
  for (int c = 0; c < n; c++) {
    int piv = c;
    for (int i = c + 1; i < n; i++)
      if (std::fabs(a[i][c]) > std::fabs(a[piv][c])) piv = i;
    std::swap(a[c], a[piv]);
    for (int i = c + 1; i < n; i++) {
      const double f = a[i][c] / a[c][c];
      for (int j = c; j <= n; j++) a[i][j] -= f * a[c][j];
    }
  }
  std::vector<double> x(n);
  for (int i = n - 1; i >= 0; i--) {
    double s = a[i][n];
    for (int j = i + 1; j < n; j++) s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  return x;
}

// Largest departure, relative to the largest component, of the nodal stresses from the
// stress of the points (each component of the absolute frame, as the points give it back)
// for the element el of nbi points (0: as many as it gives stresses of) and nbne nodes;
// sig: the values of one point's record. Fails the test when the points do not all hold
// that stress.
inline double Ecart_remontee(ElemMeca& el, int nbi, int nbne, const std::vector<double>& sig, const std::string& nom)
{
  if (nbi <= 0) {
    Tableau<Vecteur> t;
    el.ContraintesAbsolues(t);
    nbi = t.Taille();
  }
  std::ostringstream ligne;
  ligne << std::setprecision(17);
  for (int p = 1; p <= nbi; p++)
    for (double s : sig) ligne << s << " ";
  FichierCourbes f(ligne.str() + "\n");
  el.LectureContraintes(f.lecteur.get());
  Tableau<Vecteur> aux_points;
  el.ContraintesAbsolues(aux_points);
  const Vecteur point = aux_points(1);
  double echelle = 0.;
  for (int k = 1; k <= point.Taille(); k++) echelle = std::max(echelle, std::fabs(point(k)));
  EXPECT_GT(echelle, 0.) << nom;
  for (int p = 2; p <= aux_points.Taille(); p++)
    for (int k = 1; k <= point.Taille(); k++)
      EXPECT_NEAR(aux_points(p)(k), point(k), 1e-14 * echelle) << nom << " point " << p;

  // the views carry the points to the nodes by the reference element's extrapolation: a
  // uniform state stays uniform when each node's coefficients sum to 1
  const ElemGeomC0::ConteneurExtrapolation& ex = el.ElementGeometrique_const().ExtrapolationNoeud(1);
  for (int n = 1; n <= ex.indir.Taille(); n++) {
    double somme = 0., grandeur = 0.;
    for (int j = 1; j <= ex.indir(n).Taille(); j++) {
      somme += ex.tab(n)(ex.indir(n)(j));
      grandeur += std::fabs(ex.tab(n)(ex.indir(n)(j)));
    }
    EXPECT_NEAR(somme, 1., 1e-14 * std::max(1., grandeur) * nbi) << nom << " extrapolation au noeud " << n;
  }

  const Element::Er_ResRaid r = el.ContrainteAuNoeud_ResRaid();
  EXPECT_EQ(r.resErr->Taille(), point.Taille()) << nom;
  double ecart = 0.;
  for (int k = 1; k <= r.resErr->Taille() && k <= point.Taille(); k++) {
    const std::vector<double> s = Resout_dense(*r.raidErr, *(*r.resErr)(k));
    EXPECT_EQ(static_cast<int>(s.size()), nbne) << nom;
    for (double v : s) ecart = std::max(ecart, std::fabs(v - point(k)) / echelle);
  }
  return ecart;
}

}  // namespace remonteeessai

#endif
