#ifndef COLONNEQUADRATIQUE_H
#define COLONNEQUADRATIQUE_H

// colonne.kor and colonne.lis of a column L x B x H of nx x ny x nz 20-node hexahedra with 27
// integration points: the quadratic grid of the example's generator (node (i, j, k) of the
// grid of half elements, numbered with x slowest, only the nodes an element uses); references
// N_ENC_X, N_ENC_Y, N_ENC_Z (the end x = 0, on its mid-planes), F_BOUT (face 5 of the
// elements at the other end) and E_POUTRE (every element).

#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

inline bool Ecrit_maillage_colonne(double L, double B, double H, int nx, int ny, int nz)
{
  typedef std::tuple<int, int, int> Cle;
  std::map<Cle, int> numero;
  std::vector<std::vector<Cle> > elements;
  for (int ek = 0; ek < nz; ++ek)
    for (int ej = 0; ej < ny; ++ej)
      for (int ei = 0; ei < nx; ++ei)
      {
        const int i0 = 2 * ei, j0 = 2 * ej, k0 = 2 * ek, i1 = i0 + 2, j1 = j0 + 2, k1 = k0 + 2;
        const Cle c[8] = {{i0, j0, k0}, {i1, j0, k0}, {i1, j1, k0}, {i0, j1, k0},
                          {i0, j0, k1}, {i1, j0, k1}, {i1, j1, k1}, {i0, j1, k1}};
        std::vector<Cle> e(c, c + 8);
        const int aretes[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                                   {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
        for (const auto& a : aretes)
          e.emplace_back((std::get<0>(c[a[0]]) + std::get<0>(c[a[1]])) / 2,
                         (std::get<1>(c[a[0]]) + std::get<1>(c[a[1]])) / 2,
                         (std::get<2>(c[a[0]]) + std::get<2>(c[a[1]])) / 2);
        for (const Cle& k : e) numero[k] = 0;
        elements.push_back(e);
      }
  int n = 0;
  for (auto& k : numero) k.second = ++n;
  const int imax = 2 * nx, jmax = 2 * ny, kmax = 2 * nz;
  std::ofstream kor("colonne.kor");
  kor.precision(17);
  kor << "nom_maillage COLONNE\nnoeuds\n" << n << " NOEUDS\n";
  for (const auto& k : numero)
    kor << k.second << " " << L * std::get<0>(k.first) / imax << " " << B * std::get<1>(k.first) / jmax << " "
        << H * std::get<2>(k.first) / kmax << "\n";
  kor << "elements\n" << elements.size() << " ELEMENTS\n";
  for (std::size_t e = 0; e < elements.size(); ++e)
  {
    kor << e + 1 << " HEXAEDRE QUADRATIQUE _cm27pti";
    for (const Cle& k : elements[e]) kor << " " << numero[k];
    kor << "\n";
  }
  std::map<std::string, std::vector<int> > refs;
  for (const auto& k : numero)
    if (std::get<0>(k.first) == 0)
    {
      const bool y = 2 * std::get<1>(k.first) == jmax, z = 2 * std::get<2>(k.first) == kmax;
      refs[y ? "N_ENC_Y" : (z ? "N_ENC_Z" : "N_ENC_X")].push_back(k.second);
    }
  for (int ek = 0; ek < nz; ++ek)
    for (int ej = 0; ej < ny; ++ej)
    {
      refs["F_BOUT"].push_back(1 + (nx - 1) + nx * ej + nx * ny * ek);
      refs["F_BOUT"].push_back(5);
    }
  for (std::size_t e = 1; e <= elements.size(); ++e) refs["E_POUTRE"].push_back(static_cast<int>(e));
  std::ofstream lis("colonne.lis");
  for (const auto& r : refs)
  {
    lis << "\n " << r.first;
    for (std::size_t i = 0; i < r.second.size(); ++i) lis << ((i && i % 20 == 0) ? "\n  " : " ") << r.second[i];
    lis << "\n";
  }
  return kor.good() && lis.good();
}

#endif
