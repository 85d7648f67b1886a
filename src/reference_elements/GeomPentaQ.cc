#include "reference_elements/GeomPentaQ.h"

#include <iostream>

#include "frame/Sortie.h"
#include "reference_elements/GeomPentaL.h"

namespace {

const double noeuds[15][3] = {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0.5, 0, -1}, {0.5, 0.5, -1}, {0, 0.5, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5, 0, 1}, {0.5, 0.5, 1}, {0, 0.5, 1}};
const int inv[15] = {1, 3, 2, 4, 6, 5, 9, 8, 7, 10, 12, 11, 15, 14, 13};
const int aretes[] = {1, 7, 2, 2, 8, 3, 3, 9, 1, 1, 10, 4, 2, 11, 5, 3, 12, 6, 4, 13, 5, 5, 14, 6, 6, 15, 4};
const int faces[] = {1, 3, 2, 9, 8, 7, 1, 4, 6, 3, 10, 15, 12, 9, 1, 2, 5, 4, 7, 11, 13, 10, 4, 5, 6, 13, 14, 15, 2, 3, 6, 5, 8, 12, 14, 11};

}  // namespace

GeomPentaQ::GeomPentaQ(int nbi) : GeomPentaCom(nbi, 15, QUADRATIQUE)
{
  Construire(noeuds, inv, {6, 3, 3, 3}, 3, 8, 3, 6, aretes, faces);
  try
  {
    Remplir_tables();
    Calcul_extrapol(nbi);
  }
  catch (...)
  {
    Supprime_sous_elements();
    RelanceSiSortie();
    throw;
  }
}

GeomPentaQ::GeomPentaQ(const GeomPentaQ& a) : GeomPentaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  Copie_sous_elements(a);
}

GeomPentaQ::~GeomPentaQ() { Supprime_sous_elements(); }

ElemGeomC0* GeomPentaQ::newElemGeomC0(ElemGeomC0*) { return new GeomPentaQ(*this); }

void GeomPentaQ::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    case 2: case 3: case 6: case 8: case 9: case 12: case 18:
    {
      GeomPentaL lin(6);
      Extrapol_penta(nbi, lin, true);
      return;
    }
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante ";
      Sortie(1);
  }
}

namespace {

// Functions of the 6-node triangle at (x1, x2) and their derivatives.
void Triangle6(double x1, double x2, double* T, double* D1, double* D2)
{
  const double L = 1. - x1 - x2;
  T[0] = L * (2. * L - 1.);  D1[0] = 1. - 4. * L;   D2[0] = 1. - 4. * L;
  T[1] = x1 * (2. * x1 - 1.); D1[1] = 4. * x1 - 1.; D2[1] = 0.;
  T[2] = x2 * (2. * x2 - 1.); D1[2] = 0.;           D2[2] = 4. * x2 - 1.;
  T[3] = 4. * x1 * L;         D1[3] = 4. * (L - x1); D2[3] = -4. * x1;
  T[4] = 4. * x1 * x2;        D1[4] = 4. * x2;       D2[4] = 4. * x1;
  T[5] = 4. * x2 * L;         D1[5] = -4. * x2;      D2[5] = 4. * (L - x2);
}

// Node k: triangle function (0-based) and function of x3 (0: A, 1: B), or, for the
// mid-height nodes 10 to 12, a linear triangle function (-1) times C.
const int tri_de[15] = {0, 1, 2, 0, 1, 2, 3, 4, 5, -1, -1, -1, 3, 4, 5};
const int axe_de[15] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 2, 2, 2, 1, 1, 1};

}  // namespace

const Vecteur& GeomPentaQ::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaQ::Phi(Coordonnee& M)";
    Sortie(1);
  }
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  double T[6], D1[6], D2[6];
  Triangle6(x1, x2, T, D1, D2);
  const double Z[3] = {-(1. - x3) * x3 / 2., (1. + x3) * x3 / 2., 1. - x3 * x3};
  const double lin[3] = {1. - x1 - x2, x1, x2};
  phi_M.Change_taille(15);
  for (int k = 0; k < 15; ++k)
    phi_M(k + 1) = (tri_de[k] >= 0) ? T[tri_de[k]] * Z[axe_de[k]] : lin[k - 9] * Z[2];
  return phi_M;
}

const Mat_pleine& GeomPentaQ::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaQ::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  double T[6], D1[6], D2[6];
  Triangle6(x1, x2, T, D1, D2);
  const double Z[3] = {-(1. - x3) * x3 / 2., (1. + x3) * x3 / 2., 1. - x3 * x3};
  const double dZ[3] = {(2. * x3 - 1.) / 2., (2. * x3 + 1.) / 2., -2. * x3};
  const double lin[3] = {1. - x1 - x2, x1, x2};
  const double dlin1[3] = {-1., 1., 0.};
  const double dlin2[3] = {-1., 0., 1.};
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 15)
    dphi_M.Initialise(3, 15, 0.);
  for (int k = 0; k < 15; ++k)
  {
    const int t = tri_de[k], z = axe_de[k];
    if (t >= 0)
    {
      dphi_M(1, k + 1) = D1[t] * Z[z];
      dphi_M(2, k + 1) = D2[t] * Z[z];
      dphi_M(3, k + 1) = T[t] * dZ[z];
    }
    else
    {
      dphi_M(1, k + 1) = dlin1[k - 9] * Z[2];
      dphi_M(2, k + 1) = dlin2[k - 9] * Z[2];
      dphi_M(3, k + 1) = lin[k - 9] * dZ[2];
    }
  }
  return dphi_M;
}
