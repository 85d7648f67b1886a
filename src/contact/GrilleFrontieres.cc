#include "contact/GrilleFrontieres.h"

#include <algorithm>
#include <cmath>

#include "boundary/Front.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"

void GrilleFrontieres::Vide()
{
  nb_boites = 0;
  bornes.clear();
  fronts.clear();
  construite = false;
  nb_cellules = 1;
}

void GrilleFrontieres::Reserve(int n)
{
  if (n <= 0)
    return;
  const std::size_t m = static_cast<std::size_t>(n);
  // the dimension is not known before the first box: room for 3
  bornes.reserve(6 * m);
  fronts.reserve(m);
}

void GrilleFrontieres::Ajout(Front* f, const Coordonnee& mini, const Coordonnee& maxi)
{
  if (nb_boites == 0)
    dim = mini.Dimension();
  KV_VERIF(dim >= 1 && dim <= 3 && mini.Dimension() == dim && maxi.Dimension() == dim,
           "\n *** pb de dimensions non coherente !! " << "\n GrilleFrontieres::Ajout(...");
  for (int j = 1; j <= dim; j++)
    bornes.push_back(mini(j));
  for (int j = 1; j <= dim; j++)
    bornes.push_back(maxi(j));
  fronts.push_back(f);
  nb_boites++;
  construite = false;
}

void GrilleFrontieres::Ajout(Front& f) { Ajout(&f, f.Encom_mini_FR(), f.Encom_maxi_FR()); }

int GrilleFrontieres::Indice(int j, double x) const
{
  // Monotone in x, so a box whose span holds x lists x's cell.
  const double v = (x - origine[j]) * inv_pas[j];
  if (!(v >= 0.))
    return 0;
  if (v >= nc[j])
    return nc[j] - 1;
  return static_cast<int>(v);
}

long GrilleFrontieres::Nb_entrees()
{
  plages.resize(static_cast<size_t>(6 * nb_boites));
  long n = 0;
  for (int k = 0; k < nb_boites; k++)
  {
    const double* b = &bornes[static_cast<size_t>(2 * dim * k)];
    int* r = &plages[static_cast<size_t>(6 * k)];
    long p = 1;
    for (int j = 0; j < 3; j++)
    {
      r[j] = j < dim ? Indice(j, b[j] - marge) : 0;
      r[3 + j] = j < dim ? Indice(j, b[dim + j] + marge) : 0;
      p *= r[3 + j] - r[j] + 1;
    }
    n += p;
  }
  return n;
}

void GrilleFrontieres::Construction(double marg)
{
  marge = std::fabs(marg);
  for (int j = 0; j < 3; j++)
  {
    origine[j] = 0.;
    inv_pas[j] = 0.;
    nc[j] = 1;
  }
  const double n = static_cast<double>(std::max(nb_boites, 1));
  double etendue[3] = {0., 0., 0.};
  if (nb_boites > 0)
  {
    // Extent of the widened boxes and their mean size per axis.
    double moyenne[3] = {0., 0., 0.};
    double haut[3];
    for (int j = 0; j < dim; j++)
    {
      origine[j] = bornes[static_cast<size_t>(j)] - marge;
      haut[j] = bornes[static_cast<size_t>(dim + j)] + marge;
    }
    for (int k = 0; k < nb_boites; k++)
    {
      const double* b = &bornes[static_cast<size_t>(2 * dim * k)];
      for (int j = 0; j < dim; j++)
      {
        const double lo = b[j] - marge;
        const double hi = b[dim + j] + marge;
        origine[j] = std::min(origine[j], lo);
        haut[j] = std::max(haut[j], hi);
        moyenne[j] += (hi - lo) / n;
      }
    }
    // Cells about the mean box size, at most n per axis.
    double produit = 1.;
    for (int j = 0; j < dim; j++)
    {
      etendue[j] = haut[j] - origine[j];
      double c = 1.;
      if (std::isfinite(etendue[j]) && etendue[j] > 0.)
        c = (moyenne[j] > 0. && std::isfinite(moyenne[j])) ? std::min(etendue[j] / moyenne[j], n) : n;
      nc[j] = std::max(1, static_cast<int>(c));
    }
    // Boxes spread over a surface (few layers along one axis against the other two):
    // one layer along that axis, so that each box sits in few cells.
    if (dim == 3)
    {
      int mince = 0;
      for (int j = 1; j < 3; j++)
        if (nc[j] < nc[mince])
          mince = j;
      const double autres = static_cast<double>(nc[(mince + 1) % 3]) * nc[(mince + 2) % 3];
      if (4. * nc[mince] * nc[mince] < autres)
        nc[mince] = 1;
    }
    for (int j = 0; j < dim; j++)
      produit *= nc[j];
    // No more than about 4 cells per box in all.
    const double cible = 4. * n + 8.;
    while (produit > cible)
    {
      int actifs = 0;
      for (int j = 0; j < dim; j++)
        actifs += nc[j] > 1 ? 1 : 0;
      const double f = std::pow(cible / produit, 1. / actifs);
      produit = 1.;
      for (int j = 0; j < dim; j++)
      {
        if (nc[j] > 1)
          nc[j] = std::max(1, std::min(nc[j] - 1, static_cast<int>(nc[j] * f)));
        produit *= nc[j];
      }
    }
  }
  // Coarser while large boxes would fill the cell lists too much.
  for (;;)
  {
    for (int j = 0; j < dim; j++)
      inv_pas[j] = nc[j] > 1 ? nc[j] / etendue[j] : 0.;
    bool grossir = false;
    for (int j = 0; j < dim; j++)
      grossir = grossir || nc[j] > 1;
    // (also gives the cell ranges of the boxes)
    if (Nb_entrees() <= 16L * nb_boites + 1024L || !grossir)
      break;
    for (int j = 0; j < dim; j++)
      nc[j] = std::max(1, nc[j] / 2);
  }
  nb_cellules = nc[0] * nc[1] * nc[2];

  // Cell lists: counts, starts, then the boxes in increasing order.
  debut.assign(static_cast<size_t>(nb_cellules) + 1, 0);
  for (int passe = 0; passe < 2; passe++)
  {
    for (int k = 0; k < nb_boites; k++)
    {
      const double* b = &bornes[static_cast<size_t>(2 * dim * k)];
      const int* lo = &plages[static_cast<size_t>(6 * k)];
      const int* hi = lo + 3;
      for (int i2 = lo[2]; i2 <= hi[2]; i2++)
        for (int i1 = lo[1]; i1 <= hi[1]; i1++)
          for (int i0 = lo[0]; i0 <= hi[0]; i0++)
          {
            const size_t c = static_cast<size_t>(i0 + nc[0] * (i1 + nc[1] * i2));
            if (passe == 0)
              debut[c + 1]++;
            else
            {
              const size_t p = static_cast<size_t>(debut[c]++);
              contenu[p] = k;
              std::copy(b, b + 2 * dim, &bornes_cellules[p * static_cast<size_t>(2 * dim)]);
            }
          }
    }
    if (passe == 0)
    {
      for (size_t c = 1; c < debut.size(); c++)
        debut[c] += debut[c - 1];
      contenu.resize(static_cast<size_t>(debut.back()));
      bornes_cellules.resize(static_cast<size_t>(debut.back()) * static_cast<size_t>(2 * dim));
    }
  }
  // Each start was moved to the end of its cell: shift back.
  for (size_t c = debut.size() - 1; c >= 1; c--)
    debut[c] = debut[c - 1];
  debut[0] = 0;
  candidats.clear();
  candidats.reserve(static_cast<size_t>(nb_boites));
  construite = true;
}

bool GrilleFrontieres::Contient(int k, const Coordonnee& M, double e) const
{
  const double* b = &bornes[static_cast<size_t>(2 * dim * k)];
  for (int j = dim - 1; j >= 0; j--)
  {
    const double x = M(j + 1);
    if (x < b[j] - e || x > b[dim + j] + e)
      return false;
  }
  return true;
}

const std::vector<int>& GrilleFrontieres::Candidats(const Coordonnee& M, double e)
{
  KV_VERIF(construite, "\n *** erreur, la grille des frontieres n'est pas construite "
                           << "\n GrilleFrontieres::Candidats(...");
  candidats.clear();
  if (nb_boites == 0)
    return candidats;
  KV_VERIF(M.Dimension() == dim,
           "\n *** pb de dimensions non coherente !! " << "\n GrilleFrontieres::Candidats(...");
  if (e > marge)
  {
    // The grid does not cover such a widening: every box is tested.
    for (int k = 0; k < nb_boites; k++)
      if (Contient(k, M, e))
        candidats.push_back(k);
    return candidats;
  }
  int c = 0;
  for (int j = dim - 1; j >= 0; j--)
    c = c * nc[j] + Indice(j, M(j + 1));
  double x[3] = {0., 0., 0.};
  for (int j = 0; j < dim; j++)
    x[j] = M(j + 1);
  const int fin = debut[static_cast<size_t>(c) + 1];
  for (int p = debut[static_cast<size_t>(c)]; p < fin; p++)
  {
    // the cell's copy of the box, read in place
    const double* b = &bornes_cellules[static_cast<size_t>(p) * static_cast<size_t>(2 * dim)];
    bool dedans = true;
    for (int j = dim - 1; j >= 0 && dedans; j--)
      dedans = !(x[j] < b[j] - e || x[j] > b[dim + j] + e);
    if (dedans)
      candidats.push_back(contenu[static_cast<size_t>(p)]);
  }
  return candidats;
}
