// The dense implicit kernel asked for the residual alone: the same residual, to the bit, as
// the one it adds with the tangent, for every kind it serves and every number of nodes it
// has a fixed size for (and one it takes at run time).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elements/NoyauImpliciteDense.h"

namespace essai_noyau_dense
{
enum class Genre
{
  solide,
  plan,
  membrane,
  axi
};

struct Cas
{
  Genre genre;
  int nbne;
};

// Reproducible values in (-1, 1), none of them zero.
struct Valeurs
{
  unsigned long x = 12345;
  double operator()()
  {
    x = x * 6364136223846793005ul + 1442695040888963407ul;
    return (static_cast<double>(x >> 11) / 9007199254740992.) * 1.8 - 0.9 + 1e-3;
  }
};

// The point's data for a kind: derivatives, shape functions, base, stress and its
// variations; the base is kept near the unit one so that J > 0.
struct Point
{
  int nbne, nd, nc, nddl;
  std::vector<double> dphi[3], phi, g[3], sig, dsig[6];
  double w = 0.7, J = 1.3;

  Point(const Cas& c) : nbne(c.nbne)
  {
    const int nbase = c.genre == Genre::solide || c.genre == Genre::axi ? 3 : 2;
    const int ncomp = c.genre == Genre::plan ? 2 : 3;
    nd = c.genre == Genre::solide || c.genre == Genre::membrane ? 3 : 2;
    nc = nbase == 3 ? 6 : 3;
    nddl = nd * nbne;
    Valeurs v;
    for (int a = 0; a < 3; ++a)
      for (int r = 0; r < nbne; ++r) dphi[a].push_back(v());
    for (int r = 0; r < nbne; ++r) phi.push_back(0.5 + 0.4 * v());
    for (int a = 0; a < nbase; ++a)
      for (int k = 0; k < ncomp; ++k) g[a].push_back((a == k ? 1. : 0.) + 0.1 * v());
    for (int m = 0; m < nc; ++m) sig.push_back(v());
    for (int m = 0; m < nc; ++m)
      for (int n = 0; n < nc; ++n) dsig[m].push_back(v());
  }
  // Adds the point's terms to R, and to K unless it is null.
  void Ajoute(Genre genre, std::vector<double>& R, std::vector<std::vector<double> >* K)
  {
    std::vector<double*> lignes;
    if (K != nullptr)
      for (std::vector<double>& l : *K) lignes.push_back(l.data());
    double* const* k = K != nullptr ? lignes.data() : nullptr;
    const double* d[3] = {dphi[0].data(), dphi[1].data(), dphi[2].data()};
    const double* b[3] = {g[0].data(), g[1].data(), g[2].data()};
    const double* t[6] = {dsig[0].data(), dsig[1].data(), dsig[2].data(),
                          nc == 6 ? dsig[3].data() : nullptr, nc == 6 ? dsig[4].data() : nullptr,
                          nc == 6 ? dsig[5].data() : nullptr};
    switch (genre)
    {
      case Genre::solide: NoyauImpliciteDense::Point(nbne, d, b, sig.data(), t, w, J, R.data(), k); break;
      case Genre::plan: NoyauImpliciteDense::Point_plan(nbne, d, b, sig.data(), t, w, J, R.data(), k); break;
      case Genre::membrane:
        NoyauImpliciteDense::Point_membrane(nbne, d, b, sig.data(), t, w, J, R.data(), k);
        break;
      case Genre::axi:
        NoyauImpliciteDense::Point_axi(nbne, d, phi.data(), b, sig.data(), t, w, J, R.data(), k);
        break;
    }
  }
};

const char* Nom(Genre g)
{
  switch (g)
  {
    case Genre::solide: return "solide";
    case Genre::plan: return "plan";
    case Genre::membrane: return "membrane";
    case Genre::axi: return "axi";
  }
  return "?";
}

TEST(NoyauImpliciteDense, LeResiduSeulEstCeluiDuCalculComplet)
{
  std::vector<Cas> cas;
  for (int n : {4, 6, 8, 10, 15, 20, 27, 5}) cas.push_back({Genre::solide, n});
  for (Genre g : {Genre::plan, Genre::membrane, Genre::axi})
    for (int n : {3, 4, 6, 8, 9, 5}) cas.push_back({g, n});
  for (const Cas& c : cas)
  {
    const std::string nom = std::string(Nom(c.genre)) + " " + std::to_string(c.nbne);
    Point p(c);
    // a residual already holding values: the point's terms are added to them
    std::vector<double> depart(p.nddl);
    Valeurs v;
    for (double& x : depart) x = v();
    std::vector<double> R_complet = depart, R_seul = depart;
    std::vector<std::vector<double> > K(p.nddl, std::vector<double>(p.nddl, 0.));
    p.Ajoute(c.genre, R_complet, &K);
    p.Ajoute(c.genre, R_seul, nullptr);
    int differents = 0, changes = 0;
    for (int k = 0; k < p.nddl; ++k)
    {
      if (std::memcmp(&R_complet[k], &R_seul[k], sizeof(double)) != 0) ++differents;
      if (R_seul[k] != depart[k]) ++changes;
    }
    EXPECT_EQ(differents, 0) << nom;
    EXPECT_EQ(changes, p.nddl) << nom;
    // the full call did form a tangent
    double maxi = 0.;
    for (const std::vector<double>& l : K)
      for (double x : l) maxi = std::max(maxi, std::fabs(x));
    EXPECT_GT(maxi, 0.) << nom;
  }
}

}  // namespace essai_noyau_dense
