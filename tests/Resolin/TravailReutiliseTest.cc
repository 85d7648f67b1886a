// The iterative methods and the kit products with their work vectors reused: the same
// iterations and the same solutions as the forms that allocated a vector per operation,
// and into-result forms equal to the by-value ones.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "MatCreuseEssai.h"
#include "Resolin/CompCol_ILUPreconditioner_double.h"
#include "Resolin/DiagPreconditioner_double.h"
#include "Resolin/ICPreconditioner_double.h"
#include "Resolin/ILUPreconditioner_double.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/iml/BiCG.h"
#include "Resolin/iml/BiCGSTAB.h"
#include "Resolin/iml/CG.h"
#include "Resolin/iml/CGS.h"
#include "Resolin/iml/CHEBY.h"
#include "Resolin/iml/GMRES.h"
#include "Resolin/iml/IR.h"
#include "Resolin/iml/QMR.h"
#include "Resolin/sparse/MV_ColMat.h"
#include "geometry/Vecteur.h"

namespace {

// Seven-point operator on a 5 x 5 x 5 grid (125 unknowns): diagonal 6, -1 to each
// neighbour; asym != 0 adds a convection-like part on the x links.
Mat_pleine Laplacien(double asym)
{
  const int m = 5, n = m * m * m;
  Mat_pleine a(n, n, 0.);
  auto num = [m](int i, int j, int k) { return 1 + i + m * (j + m * k); };
  for (int k = 0; k < m; ++k)
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < m; ++i)
      {
        const int p = num(i, j, k);
        a(p, p) = 6.;
        if (i + 1 < m)
        {
          a(p, num(i + 1, j, k)) = -1. + asym;
          a(num(i + 1, j, k), p) = -1. - asym;
        }
        if (j + 1 < m) a(p, num(i, j + 1, k)) = a(num(i, j + 1, k), p) = -1.;
        if (k + 1 < m) a(p, num(i, j, k + 1)) = a(num(i, j, k + 1), p) = -1.;
      }
  return a;
}

MV_Vector<double> SecondMembre(int n)
{
  MV_Vector<double> b(n);
  for (int i = 0; i < n; ++i) b(i) = 1. + 0.25 * (i % 7) - 0.1 * (i % 3);
  return b;
}

enum Methode { cg, bicg, bicgstab, cgs, cheby, gmres, ir, qmr };

struct CasReutilise
{
  const char* nom;
  Methode methode;
  Enum_preconditionnement precond;
  bool symetrique;
  int maxit;
  // what the forms that allocated per operation gave (recorded before the change)
  int code;
  int iterations;
  double residu;
  double somme;   // sum of x(i)
  double moment;  // sum of (i + 1) x(i)
};

// Runs the case on the matrix seen as a Mat_abstraite, as the driver does; x starts at 0.
int Resout(const CasReutilise& c, const Mat_abstraite& A, const Pre_cond_double& M, MV_Vector<double>& x,
           const MV_Vector<double>& b, int& iter, double& tol)
{
  switch (c.methode)
  {
    case cg: return CG(A, x, b, M, iter, tol);
    case bicg: return BiCG(A, x, b, M, iter, tol);
    case bicgstab: return BiCGSTAB(A, x, b, M, iter, tol);
    case cgs: return CGS(A, x, b, M, iter, tol);
    case cheby: return CHEBY(A, x, b, M, iter, tol, 0.01, 3.0);
    case gmres:
    {
      int m = 7;  // several restarts
      MV_ColMat<double> H(m + 1, m, 0.);
      return GMRES(A, x, b, M, H, m, iter, tol);
    }
    case ir: return IR(A, x, b, M, iter, tol);
    default: return QMR(A, x, b, M, M, iter, tol);
  }
}

std::unique_ptr<Pre_cond_double> Preconditionneur(Enum_preconditionnement p, const Mat_abstraite& a)
{
  if (p == ICP) return std::make_unique<ICPreconditioner_double>(a);
  if (p == ILU) return std::make_unique<ILUPreconditioner_double>(a);
  return std::make_unique<DiagPreconditioner_double>(a);
}

const CasReutilise cas_table[] = {
    {"CG_ICP", cg, ICP, true, 200, 0, 11, 1.8836341120714729e-11, 220.51365740740397, 13917.093884904261},
    {"CG_DIAGONAL", cg, DIAGONAL, true, 200, 0, 23, 6.4831802764600151e-11, 220.51365740738402, 13917.09388488552},
    {"CG_budget", cg, ICP, true, 3, 1, 3, 0.0049109290891324407, 220.49457799040454, 13915.235230880027},
    {"BiCG_ILU", bicg, ILU, false, 200, 0, 12, 4.3240694180230573e-12, 208.2250228509875, 13193.193430683255},
    {"BiCGSTAB_ILU", bicgstab, ILU, false, 200, 0, 7, 5.379661380211036e-12, 208.22502285078991, 13193.193430680745},
    {"CGS_DIAGONAL", cgs, DIAGONAL, false, 200, 0, 16, 8.2332080067460741e-11, 208.22502285098622, 13193.193430558025},
    {"CHEBY_DIAGONAL", cheby, DIAGONAL, true, 200, 1, 200, 6.6182309604066444e-09, 220.51365582295304, 13917.093785081694},
    {"GMRES_ILU", gmres, ILU, false, 200, 0, 12, 5.2575595615278573e-11, 208.22502284868159, 13193.193430618612},
    {"GMRES_DIAGONAL", gmres, DIAGONAL, false, 200, 0, 41, 7.8002252475583328e-11, 208.22502284475112, 13193.193430299489},
    {"IR_ICP", ir, ICP, true, 200, 0, 34, 6.8394212241687038e-11, 220.5136573913021, 13917.093883883299},
    {"QMR_DIAGONAL", qmr, DIAGONAL, false, 200, 0, 28, 2.1987896529768945e-11, 208.22502285098233, 13193.193430680516},
};

TEST(TravailReutilise, SolvesGiveTheIterationsAndSolutionsOfBefore)
{
  const MatCreuseEssai spd(Laplacien(0.)), nonsym(Laplacien(0.4));
  const int n = spd.Nb_ligne();
  const MV_Vector<double> b = SecondMembre(n);
  for (const CasReutilise& c : cas_table)
  {
    const Mat_abstraite& a = c.symetrique ? static_cast<const Mat_abstraite&>(spd) : nonsym;
    const std::unique_ptr<Pre_cond_double> M = Preconditionneur(c.precond, a);
    MV_Vector<double> x(n);
    int iter = c.maxit;
    double tol = 1e-10;
    const int code = Resout(c, a, *M, x, b, iter, tol);
    double somme = 0., moment = 0.;
    for (int i = 0; i < n; ++i)
    {
      somme += x(i);
      moment += (i + 1) * x(i);
    }
    EXPECT_EQ(code, c.code) << c.nom;
    EXPECT_EQ(iter, c.iterations) << c.nom;
    // the residual reached depends on the order of the sums in the products and the
    // substitutions; the solution does not, to rounding
    EXPECT_LE(tol, c.code == 0 ? 1e-10 : tol) << c.nom;
    EXPECT_NEAR(tol, c.residu, 1e-5 * std::fabs(c.residu)) << c.nom;
    EXPECT_NEAR(somme, c.somme, 1e-12 * std::fabs(c.somme)) << c.nom;
    EXPECT_NEAR(moment, c.moment, 1e-12 * std::fabs(c.moment)) << c.nom;
  }
}

TEST(TravailReutilise, IntoResultProductsEqualTheByValueOnes)
{
  const Mat_pleine dense = Laplacien(0.4);
  const MatCreuseEssai creuse(dense);
  const int n = dense.Nb_ligne();
  const MV_Vector<double> x = SecondMembre(n);
  for (const Mat_abstraite* a : {static_cast<const Mat_abstraite*>(&dense), static_cast<const Mat_abstraite*>(&creuse)})
  {
    MV_Vector<double> r, rt;  // empty: sized by the call
    EXPECT_EQ(&a->mult(x, r), &r);
    EXPECT_EQ(r, *a * x);
    a->mult_trans(x, rt);
    EXPECT_EQ(rt, a->trans_mult(x));
    EXPECT_NE(r, rt);  // the matrix is not symmetric: the two products differ
    // into a reference on storage of the right size, as the driver's vectors are
    Vecteur stockage(n);
    MV_Vector<double> vue = stockage.MV_vecteur_double();
    a->mult(x, vue);
    for (int i = 0; i < n; ++i) EXPECT_EQ(stockage(i + 1), r(i));
  }
  MV_Vector<double> mauvais(n + 1);  // an owning result of another size takes the right one
  dense.mult(x, mauvais);
  EXPECT_EQ(mauvais, dense * x);
}

TEST(TravailReutilise, IntoResultPreconditionerSolvesEqualTheByValueOnes)
{
  const MatCreuseEssai spd(Laplacien(0.)), nonsym(Laplacien(0.4));
  const int n = spd.Nb_ligne();
  const MV_Vector<double> x = SecondMembre(n);
  struct Cas
  {
    const char* nom;
    std::unique_ptr<Pre_cond_double> M;
  };
  Cas cas[] = {{"diagonal", Preconditionneur(DIAGONAL, nonsym)},
               {"IC", Preconditionneur(ICP, spd)},
               {"ILU", Preconditionneur(ILU, nonsym)},
               {"ILU par colonnes", std::make_unique<CompCol_ILUPreconditioner_double>(
                                        static_cast<const CompCol_Mat_double&>(nonsym))}};
  for (const Cas& c : cas)
  {
    const MV_Vector<double> y_val = c.M->solve(x), yt_val = c.M->trans_solve(x);
    MV_Vector<double> y, yt;
    EXPECT_EQ(&c.M->solve(x, y), &y);
    EXPECT_EQ(y, y_val) << c.nom;
    c.M->trans_solve(x, yt);
    EXPECT_EQ(yt, yt_val) << c.nom;
    MV_Vector<double> z = x;  // in place: y may be x
    c.M->solve(z, z);
    EXPECT_EQ(z, y_val) << c.nom;
    z = x;
    c.M->trans_solve(z, z);
    EXPECT_EQ(z, yt_val) << c.nom;
  }
}

}  // namespace
