// Matrices of change of base between the natural frame of a configuration and an
// orthonormal frame (the global axes, or a frame attached to the element).

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil2.h"
#include "kinematics/Deformation.h"
#include "kinematics/Vect3_brut.h"

namespace {

// The case of the change, chosen once from the first configuration.
enum CasPassage { CAS_A, CAS_B, CAS_C, CAS_D };

// The choice uses only the vector count, the space dimension and the row count of the first
// matrix, never the vectors themselves, so it holds for all configurations of one call. The order
// of the tests matters: n = dim = 1 with a one-row matrix is CAS_A, but with another row count it
// falls to CAS_C.
CasPassage Choix(int n, int dim, const Mat_pleine& premiere)
{
  if (n == dim && premiere.Nb_ligne() == n) return CAS_A;
  if (n == 2 && dim == 3) return CAS_B;
  if (n == 1) return CAS_C;
  return CAS_D;
}

using vect3_brut::Scal;
using vect3_brut::Unitaire;
using vect3_brut::Vect;

// Errors of a line (n = 1) in a space of a dimension that has no such case.
void ErreurLigne(bool absolue, int dim)
{
  // A line in dimension 1 gets here only when the first matrix does not have exactly one row;
  // otherwise CAS_A has already taken it.
  if (dim == 1)
    std::cout << "\nErreur : bug!! on ne devrait pas passer ici \n" << "void Deformation::BasePassage( \n";
  else if (absolue)
    std::cout << "\n erreur2 grossiere de dimension !! \n Deformation::BasePassage(.. ";
  else
    std::cout << "\n erreur grossiere de dimension !! \n Deformation::BasePassage(.. ";
  Sortie(1);
}

// One configuration: M(i, a) = g^i . e_a. seuil switches the construction of the tangent
// pair of a surface in space; nb_lignes_premiere is the row count of the first matrix.
void Passage(CasPassage cas, bool absolue, const BaseB& gB, const BaseH& gH, Mat_pleine& M,
             double seuil, int nb_lignes_premiere)
{
  const int n = gB.NbVecteur();
  const int dim = ParaGlob::Dimension();
  switch (cas)
  {
    case CAS_A:
      for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) M(i, j) = gH(i)(j);
      break;
    case CAS_B:
    {
      double g1[3], g2[3], h1[3], h2[3], N[3];
      for (int i = 0; i < 3; i++)
      {
        g1[i] = gB(1)(i + 1); g2[i] = gB(2)(i + 1);
        h1[i] = gH(1)(i + 1); h2[i] = gH(2)(i + 1);
      }
      // The normal comes from the covariant vectors, which must not be parallel: their cross
      // product would vanish and could not be normalised.
      Vect(g1, g2, N);
      Unitaire(N);
      if (absolue)
      {
        // The third row completes the two surface vectors with the unit normal, so M needs three
        // rows and three columns here.
        for (int i = 0; i < 3; i++) { M(1, i + 1) = h1[i]; M(2, i + 1) = h2[i]; M(3, i + 1) = N[i]; }
        break;
      }
      double t1[3], t2[3];
      const double V[3] = {0., -N[2], N[1]};  // e1 x N
      // The length of e1 x N is the sine of the angle between N and e1. When N is almost along e1
      // it is too short to give a reliable direction, so e2 x N is used instead. The branch is
      // decided for each configuration from its own normal.
      if (std::sqrt(Scal(V, V)) < seuil)
      {
        t1[0] = N[2]; t1[1] = 0.; t1[2] = -N[0];  // e2 x N
        Unitaire(t1);
        Vect(N, t1, t2);
      }
      else
      {
        // Both branches give a direct orthonormal frame (t1, t2, N). With N = e3, V is (0, -1, 0),
        // so t2 = -e2 and t1 = t2 x N = -e1.
        for (int i = 0; i < 3; i++) t2[i] = V[i];
        Unitaire(t2);
        Vect(t2, N, t1);
      }
      const double* h[2] = {h1, h2};
      const double* t[2] = {t1, t2};
      // Continuing with N = e3, g_1 = 2 e1 and g_2 = e2: g^1 = 0.5 e1 and g^2 = e2, so M is
      // diagonal with -0.5 and -1.
      for (int a = 0; a < 2; a++)
        for (int k = 0; k < 2; k++) M(a + 1, k + 1) = Scal(h[a], t[k]);
      // A three-row matrix is bordered by the normal. Its off-diagonal terms are zero up to
      // rounding when the g^i lie in the tangent plane.
      if (M.Nb_ligne() == 3)
      {
        for (int k = 0; k < 2; k++)
        {
          M(3, k + 1) = Scal(N, t[k]);
          M(k + 1, 3) = Scal(h[k], N);
        }
        M(3, 3) = 1.;
      }
      break;
    }
    case CAS_C:
    {
      const CoordonneeH& h1 = gH(1);
      if (absolue)
      {
        // In 2D only the leading 2 x 2 block is written below, so clearing first keeps stale
        // values out of a larger matrix.
        M.Initialise(0.);
        if (dim == 2)
        {
          CoordonneeH V(2);
          MathUtil2::Def_vecteurs_plan(h1, V);
          for (int i = 1; i <= 2; i++) { M(1, i) = h1(i); M(2, i) = V(i); }
        }
        else if (dim == 3)
        {
          CoordonneeH V2(3), V3(3);
          MathUtil2::Def_vecteurs_plan(h1, V2, V3);
          for (int i = 1; i <= 3; i++) { M(1, i) = h1(i); M(2, i) = V2(i); M(3, i) = V3(i); }
        }
        else ErreurLigne(true, dim);
        break;
      }
      // The row count is that of the first matrix of the call, so the later ones must be at least
      // as large.
      if (dim == 3 && nb_lignes_premiere == 3)
      {
        M(3, 3) = 1.;
        M(1, 3) = M(3, 1) = M(2, 3) = M(3, 2) = 0.;
      }
      else if (dim != 2 && dim != 3) ErreurLigne(false, dim);
      // The local axis lies along the line, so the one useful term is the length of g^1: (0.3,
      // 0.4) gives 0.5. The other directions, if the matrix has them, keep unit terms.
      double no = 0.;
      for (int i = 1; i <= h1.Dimension(); i++) no += h1(i) * h1(i);
      M(1, 1) = std::sqrt(no);
      if (nb_lignes_premiere > 1) { M(2, 2) = 1.; M(1, 2) = M(2, 1) = 0.; }
      break;
    }
    case CAS_D:
      // No projection is made in this case: the n x n block becomes the identity, whatever the
      // base vectors are.
      for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) M(i, j) = (i == j) ? 1. : 0.;
      break;
  }
}

bool Dimensionnee(const Mat_pleine& M, int n) { return M.Nb_ligne() == n || M.Nb_colonne() == n; }

} // namespace

void Deformation::BasePassage(bool absolue, const BaseB& giB_0, const BaseH& giH_0, Mat_pleine& Aa0)
{
  const int n = giB_0.NbVecteur();
  const CasPassage cas = Choix(n, ParaGlob::Dimension(), Aa0);
  // Sizes are tested for CAS_D only; in the other cases the caller must supply matrices large
  // enough for the terms that Passage writes.
  if (cas == CAS_D && !Dimensionnee(Aa0, n))
  {
    std::cout << "\nErreur : la matrices Aa0 n'est pas correctement" << " dimensionnee  !\n"
              << "void Deformation::RemontImp( \n";
    Sortie(1);
  }
  Passage(cas, absolue, giB_0, giH_0, Aa0, 0.01, Aa0.Nb_ligne());
}

void Deformation::BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_fin,
                              const BaseH& giH_0, const BaseH& giH_fin, Mat_pleine& Aa0,
                              Mat_pleine& Aafin)
{
  const int n = giB_0.NbVecteur();
  const CasPassage cas = Choix(n, ParaGlob::Dimension(), Aa0);
  if (cas == CAS_D && !Dimensionnee(Aa0, n) && !Dimensionnee(Aafin, n))
  {
    std::cout << "\nErreur : les matrices Aa0 et /ou Aafin ne sont pas correctement"
              << " dimensionnees  !\n" << "void Deformation::BasePassage( \n";
    Sortie(1);
  }
  // The row count of Aa0 serves both calls, so Aafin is filled with the same layout as Aa0 for a
  // line.
  const int l = Aa0.Nb_ligne();
  Passage(cas, absolue, giB_0, giH_0, Aa0, 0.01, l);
  Passage(cas, absolue, giB_fin, giH_fin, Aafin, ConstMath::petit, l);
}

void Deformation::BasePassage(bool absolue, const BaseB& giB_0, const BaseB& giB_t,
                              const BaseB& giB_tdt, const BaseH& giH_0, const BaseH& giH_t,
                              const BaseH& giH_tdt, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                              Mat_pleine& Aa_tdt)
{
  const int n = giB_0.NbVecteur();
  const CasPassage cas = Choix(n, ParaGlob::Dimension(), Aa0);
  if (cas == CAS_D && !Dimensionnee(Aa0, n) && !Dimensionnee(Aa_t, n) && !Dimensionnee(Aa_tdt, n))
  {
    std::cout << "\nErreur : les matrices Aa0 et /ou Aa_t et /ou Aa_tdt ne sont pas correctement"
              << " dimensionnees  !\n" << "void Deformation::RemontImp( \n";
    Sortie(1);
  }
  // All three matrices share the case, the row count and the threshold 0.01; only the base vectors
  // change from one call to the next.
  const int l = Aa0.Nb_ligne();
  Passage(cas, absolue, giB_0, giH_0, Aa0, 0.01, l);
  Passage(cas, absolue, giB_t, giH_t, Aa_t, 0.01, l);
  Passage(cas, absolue, giB_tdt, giH_tdt, Aa_tdt, 0.01, l);
}
