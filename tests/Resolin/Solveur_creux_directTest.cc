#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <string>
#include <vector>

#include "EtatParaGlob.h"
#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/Solveur_creux_direct.h"
#include "frame/ParaGlob.h"

namespace creux_direct {

// A chain of k nodes with 2 unknowns each, an "element" per pair of neighbours: a
// symmetric positive definite matrix (diagonally dominant), optionally made
// non-symmetric off the diagonal.
struct Chaine
{
  explicit Chaine(int k) : noeuds(k), n(2 * k) {}
  int noeuds, n;
  Tableau<Tableau<int> > Listes() const
  {
    Tableau<Tableau<int> > l(noeuds - 1);
    for (int e = 1; e < noeuds; ++e)
    {
      l(e).Change_taille(4);
      for (int a = 1; a <= 4; ++a) l(e)(a) = 2 * (e - 1) + a;
    }
    return l;
  }
  void Remplit(Mat_abstraite& a, double asymetrie = 0.) const
  {
    for (int i = 1; i <= n; ++i)
    {
      a(i, i) = 10. + 0.1 * i;
      for (int j = i + 1; j <= n; ++j)
        if ((j + 1) / 2 - (i + 1) / 2 <= 1)  // unknowns of one node or of neighbours
        {
          const double v = -1. + 0.05 * std::sin(static_cast<double>(i * j));
          a(i, j) = v * (1. + asymetrie);
          a(j, i) = v;
        }
    }
  }
};

double Residu(const Mat_abstraite& a, const Vecteur& x, const Vecteur& b)
{
  return EcartRelatif(a.Prod_mat_vec(x), b);
}

TEST(SolveurCreuxDirect, CholeskyAndGaussSolveLikeTheDenseMatrix)
{
  const Chaine ch(9);
  for (double asym : {0., 0.3})
    for (Enum_type_resolution_matri m : {CHOLESKY, GAUSS})
    {
      if (m == CHOLESKY && asym != 0.) continue;  // Cholesky reads one triangle only
      Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
      Mat_pleine d(ch.n, ch.n, 0.);
      ch.Remplit(a, asym);
      ch.Remplit(d, asym);
      a.Change_Choix_resolution(m, DIAGONAL);
      const Vecteur b = Essai(ch.n);
      Vecteur x = b, x2, y = b;
      Tableau<Vecteur> t(2, b);
      t(2) = Essai(ch.n, 0.7);
      kvtest::CaptureCout([&] {
        a.Resol_systID(x);
        a.Resol_systID_2(b, x2);
        a.Resol_systID(t);
        a.Preparation_resol();
        a.Simple_Resol_systID(y);
      });
      EXPECT_EQ(a.Code_retour_resolution(), 0);
      for (const Vecteur* s : {&x, &x2, &t(1), &y}) EXPECT_LT(Residu(d, *s, b), 1e-13) << Nom_resolution(m);
      EXPECT_LT(Residu(d, t(2), Essai(ch.n, 0.7)), 1e-13);
    }
}

TEST(SolveurCreuxDirect, CholeskyReadsTheUpperTriangle)
{
  // whatever the lower triangle holds, Cholesky solves the symmetric matrix of the upper one
  const Chaine ch(6);
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
  Mat_pleine d(ch.n, ch.n, 0.);
  ch.Remplit(a, 0.4);
  ch.Remplit(d, 0.4);
  for (int i = 1; i <= ch.n; ++i)
    for (int j = 1; j < i; ++j) d(i, j) = d(j, i);
  a.Change_Choix_resolution(CHOLESKY, DIAGONAL);
  const Vecteur b = Essai(ch.n);
  Vecteur x = b;
  kvtest::CaptureCout([&] { a.Resol_systID(x); });
  EXPECT_LT(Residu(d, x, b), 1e-13);
}

TEST(SolveurCreuxDirect, NotPositiveDefiniteIsSolvedByCholeskyThroughTheLUAndByGauss)
{
  const Chaine ch(5);
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
  Mat_pleine d(ch.n, ch.n, 0.);
  ch.Remplit(a);
  ch.Remplit(d);
  a(4, 4) = d(4, 4) = -3.;  // indefinite, not singular
  const EtatParaGlob etat;
  ParaGlob para;
  para.Change_niveau_impression(3);
  for (Enum_type_resolution_matri m : {CHOLESKY, GAUSS})
  {
    a.Change_Choix_resolution(m, DIAGONAL);
    Vecteur x = Essai(ch.n);
    const std::string s = kvtest::CaptureCout([&] { a.Resol_systID(x); });
    EXPECT_LT(Residu(d, x, Essai(ch.n)), 1e-13) << Nom_resolution(m);
    if (m == CHOLESKY)
    {
      EXPECT_NE(s.find("de la matrice renumerotee est non defini positif (pivot de l'inconnue 4), la matrice est "
                       "factorisee par LU"),
                std::string::npos)
          << s;
    }
  }
  // a singular matrix is refused by both
  a.MetValLigne(3, 0.);
  for (Enum_type_resolution_matri m : {CHOLESKY, GAUSS})
  {
    a.Change_Choix_resolution(m, DIAGONAL);
    Vecteur x = Essai(ch.n);
    const std::string texte = std::string("pb resolution ") + Nom_resolution(m) + " (stockage creux), la matrice est "
                              "singuliere (un pivot est exactement nul)";
    KV_EXPECT_EXCEPTION(a.Resol_systID(x), ErrResolve_system_lineaire, texte);
    // no factors are left from a failed factorisation: a substitution tries again, and fails
    KV_EXPECT_EXCEPTION(a.Simple_Resol_systID(x), ErrResolve_system_lineaire, texte);
  }
}

// A free chain of springs of uneven stiffnesses, one unknown a node, and one more unknown of
// negative stiffness apart: singular (a pivot zero to rounding only, along the translation
// of the chain) and indefinite, so that the Cholesky hands it to the LU. A right-hand side
// balanced along the translation is solved; one that is not is refused, the supports named.
TEST(SolveurCreuxDirect, TheLUOfTheCholeskySolvesOnlyBalancedRightHandSidesOfASingularMatrix)
{
  const int n = 13;
  Tableau<Tableau<int> > l(n - 1);
  for (int e = 1; e < n - 1; ++e)
  {
    l(e).Change_taille(2);
    l(e)(1) = e;
    l(e)(2) = e + 1;
  }
  l(n - 1).Change_taille(1);
  l(n - 1)(1) = n;
  Mat_creuse_CompCol a(n, n, l);
  Mat_pleine d(n, n, 0.);
  for (Mat_abstraite* m : {static_cast<Mat_abstraite*>(&a), static_cast<Mat_abstraite*>(&d)})
  {
    for (int e = 1; e < n - 1; ++e)
    {
      const double k = 1. + 0.37 * std::sin(1.7 * e);
      (*m)(e, e) += k;
      (*m)(e + 1, e + 1) += k;
      (*m)(e, e + 1) -= k;
      (*m)(e + 1, e) -= k;
    }
    (*m)(n, n) = -2.;
  }
  a.Change_Choix_resolution(CHOLESKY, DIAGONAL);
  Vecteur equilibre(n);
  double moyenne = 0.;
  for (int i = 1; i < n; ++i) moyenne += std::cos(0.9 * i) / (n - 1);
  for (int i = 1; i < n; ++i) equilibre(i) = std::cos(0.9 * i) - moyenne;
  equilibre(n) = 1.;
  Vecteur x = equilibre;
  kvtest::CaptureCout([&] { a.Resol_systID(x); });
  EXPECT_LT(Residu(d, x, equilibre), 1e-12);
  Vecteur pousse = equilibre;
  pousse(2) += 1.;
  KV_EXPECT_EXCEPTION(a.Resol_systID(pousse), ErrResolve_system_lineaire,
                      "pb resolution CHOLESKY (stockage creux), la matrice est singuliere : le pivot de l'inconnue");
  pousse = equilibre;
  pousse(2) += 1.;
  KV_EXPECT_EXCEPTION(a.Simple_Resol_systID(pousse), ErrResolve_system_lineaire, "verifiez les conditions limites");
}

// The balance of a right-hand side along the null direction is judged against its largest
// term: the free chain of unit springs, pushed by +1 and -1 on its first two nodes (balanced)
// plus an unbalance u on its last one. At 1e-9 of the largest term the LU of the Cholesky
// refuses it, at 1e-11 it solves it, one-shot and prepared.
TEST(SolveurCreuxDirect, TheBalanceOfTheLUOfTheCholeskyIsJudgedBetweenTheRoundOffAndAFault)
{
  const int n = 12;
  Tableau<Tableau<int> > l(n - 1);
  for (int e = 1; e < n; ++e)
  {
    l(e).Change_taille(2);
    l(e)(1) = e;
    l(e)(2) = e + 1;
  }
  Mat_pleine d(n, n, 0.);
  for (int e = 1; e < n; ++e)
  {
    d(e, e) += 1.;
    d(e + 1, e + 1) += 1.;
    d(e, e + 1) -= 1.;
    d(e + 1, e) -= 1.;
  }
  const struct
  {
    double desequilibre;
    bool refuse;
  } cas[] = {{1e-9, true}, {1e-11, false}};
  for (const auto& c : cas)
  {
    Vecteur b(n);
    b(1) = 1.;
    b(2) = -1.;
    b(n) = c.desequilibre;
    for (bool prepare : {false, true})
    {
      Mat_creuse_CompCol a(n, n, l);
      for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - 1); j <= std::min(n, i + 1); ++j) a(i, j) = d(i, j);
      a.Change_Choix_resolution(CHOLESKY, DIAGONAL);
      Vecteur x = b;
      bool refus = false;
      std::string sortie;
      try
      {
        sortie = kvtest::CaptureCout([&] {
          if (prepare)
          {
            a.Preparation_resol();
            a.Simple_Resol_systID(x);
          }
          else
            a.Resol_systID(x);
        });
      }
      catch (const ErrResolve_system_lineaire&)
      {
        refus = true;
      }
      EXPECT_EQ(refus, c.refuse) << c.desequilibre << (prepare ? " prepare" : "") << sortie;
      if (!refus)
      {
        // the unbalance stays in the residual, nothing else
        const Vecteur r = d.Prod_mat_vec(x);
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(r(i), b(i), 1e-10) << c.desequilibre << " " << i;
      }
    }
  }
}

// Each node couples its two unknowns by an entry of order one off the diagonal, its
// neighbours weakly; the diagonal is tiny, once zero: well conditioned, but whichever
// diagonal pivot came first would lose every digit.
void Remplit_pivots_hors_diagonale(const Chaine& ch, Mat_abstraite& m, double asym)
{
  ch.Remplit(m, asym);
  for (int i = 1; i <= ch.n; ++i)
    for (int j = 1; j <= ch.n; ++j)
      if (std::abs((j + 1) / 2 - (i + 1) / 2) <= 1) m(i, j) *= 0.05;
  for (int i = 1; i <= ch.n; ++i) m(i, i) = i == 7 ? 0. : 1e-13;
  for (int k = 1; k <= ch.noeuds; ++k)
  {
    m(2 * k - 1, 2 * k) = 1. + 0.1 * k;
    m(2 * k, 2 * k - 1) = (1. + 0.1 * k) * (1. + asym);
  }
}

TEST(SolveurCreuxDirect, GaussTakesOffDiagonalPivotsWhereTheDiagonalIsZeroOrTooSmall)
{
  const Chaine ch(9);
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
  Mat_pleine d(ch.n, ch.n, 0.);
  const auto remplit = [&](Mat_abstraite& m, double asym) { Remplit_pivots_hors_diagonale(ch, m, asym); };
  ParaGlob para(3);
  for (double asym : {0., 0.2})
  {
    remplit(a, asym);
    remplit(d, asym);
    a.Change_Choix_resolution(GAUSS, DIAGONAL);
    Vecteur x = Essai(ch.n);
    para.Change_niveau_impression(3);  // the factorisation tells its pivots
    const std::string sortie = kvtest::CaptureCout([&] { a.Resol_systID(x); });
    para.Change_niveau_impression(2);
    EXPECT_LT(Residu(d, x, Essai(ch.n)), 1e-13) << asym;
    EXPECT_EQ(sortie.find(" 0 pivot(s) hors diagonale"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(" pivot(s) hors diagonale"), std::string::npos) << sortie;
  }
}

TEST(SolveurCreuxDirect, GaussSolvesAlikeInTheMatrixsIntegersAndInTheirSixtyFourBitCopy)
{
  // the limit on the estimated memory of the 32-bit form: the default, none, one Unit
  // (below any estimate: the 32-bit analysis is made again in 64 bits)
  const struct
  {
    double limite;
    const char* forme;
  } cas[] = {{2147483647., "entiers 32 bits"}, {0., "entiers 64 bits"}, {1., "entiers 64 bits"}};
  const Chaine ch(9);
  Mat_pleine d(ch.n, ch.n, 0.);
  Remplit_pivots_hors_diagonale(ch, d, 0.2);
  const Solveur_creux_direct::Bilan& bilan = Solveur_creux_direct::Bilan_processus();
  ParaGlob para(3);
  Vecteur premiere;
  for (const auto& c : cas)
  {
    const double avant = Solveur_creux_direct::Limite_lu_32_bits(c.limite);
    const long an0 = bilan.analyses;
    Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
    Remplit_pivots_hors_diagonale(ch, a, 0.2);
    a.Change_Choix_resolution(GAUSS, DIAGONAL);
    Vecteur x = Essai(ch.n);
    para.Change_niveau_impression(3);
    const std::string sortie = kvtest::CaptureCout([&] { a.Resol_systID(x); });
    para.Change_niveau_impression(2);
    Solveur_creux_direct::Limite_lu_32_bits(avant);
    EXPECT_NE(sortie.find(c.forme), std::string::npos) << c.limite << sortie;
    EXPECT_EQ(sortie.find(" 0 pivot(s) hors diagonale"), std::string::npos) << sortie;
    EXPECT_EQ(bilan.analyses - an0, 1) << c.limite;
    EXPECT_LT(Residu(d, x, Essai(ch.n)), 1e-13) << c.limite;
    if (premiere.Taille() == 0)
      premiere = x;
    else
      EXPECT_LT(EcartRelatif(x, premiere), 1e-14) << c.limite;
  }
}

// A 2D grid of k x k nodes with 2 unknowns each, an "element" per square: factors of some
// megabytes.
Tableau<Tableau<int> > Grille(int k)
{
  Tableau<Tableau<int> > l((k - 1) * (k - 1));
  int e = 0;
  for (int j = 0; j + 1 < k; ++j)
    for (int i = 0; i + 1 < k; ++i)
    {
      Tableau<int>& ddl = l(++e);
      ddl.Change_taille(8);
      const int noeuds[4] = {i + k * j, i + 1 + k * j, i + 1 + k * (j + 1), i + k * (j + 1)};
      for (int a = 0; a < 4; ++a)
        for (int c = 0; c < 2; ++c) ddl(2 * a + c + 1) = 2 * noeuds[a] + c + 1;
    }
  return l;
}

void Remplit_grille(Mat_abstraite& a, const Tableau<Tableau<int> >& l, double facteur)
{
  a.Initialise(0.);
  for (int e = 1; e <= l.Taille(); ++e)
    for (int p = 1; p <= 8; ++p)
      for (int q = 1; q <= 8; ++q)
      {
        const int i = l(e)(p), j = l(e)(q);
        a(i, j) += i == j ? 8. * facteur : -0.4 - 0.01 * ((i + j) % 5);
      }
}

TEST(SolveurCreuxDirect, TheNextFactorisationOfAPatternTakesTheMemoryOfThePrevious)
{
  const int k = 45, n = 2 * k * k;
  const Tableau<Tableau<int> > l = Grille(k);
  const Solveur_creux_direct::Bilan& bilan = Solveur_creux_direct::Bilan_processus();
  for (Enum_type_resolution_matri m : {GAUSS, CHOLESKY})
  {
    Mat_creuse_CompCol a(n, n, l);
    a.Change_Choix_resolution(m, DIAGONAL);
    for (double facteur : {1., 1.5, 2.})
    {
      Remplit_grille(a, l, facteur);
      Vecteur x = Essai(n);
      const long r0 = bilan.blocs_repris;
      kvtest::CaptureCout([&] { a.Resol_systID(x); });
      // the blocks given again hold the new factors only
      EXPECT_LT(Residu(a, x, Essai(n)), 1e-12) << Nom_resolution(m) << " " << facteur;
      // LU factors are made anew in the memory of the previous ones (Cholesky's factor
      // keeps its own storage)
      if (m == GAUSS && facteur > 1.)
      {
        EXPECT_GT(bilan.blocs_repris - r0, 0) << facteur;
      }
    }
  }
}

TEST(SolveurCreuxDirect, FactorsAreKeptWhileTheMatrixDoesNotChange)
{
  const Chaine ch(11);
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
  a.Change_Choix_resolution(CHOLESKY, DIAGONAL);
  const Solveur_creux_direct::Bilan& bilan = Solveur_creux_direct::Bilan_processus();
  const long an0 = bilan.analyses, f0 = bilan.factorisations;
  auto resout = [&] {
    Vecteur x = Essai(ch.n);
    kvtest::CaptureCout([&] { a.Resol_systID(x); });
    return x;
  };
  ch.Remplit(a);
  const Vecteur x1 = resout();
  EXPECT_EQ(bilan.analyses - an0, 1);
  EXPECT_EQ(bilan.factorisations - f0, 1);
  // the same values assembled again: the factors serve
  a.Initialise(0.);
  ch.Remplit(a);
  EXPECT_EQ(resout(), x1);
  EXPECT_EQ(bilan.factorisations - f0, 1);
  // one value changes by one unit in the last place: a new numeric factorisation only
  a(3, 3) = std::nextafter(a(3, 3), 100.);
  resout();
  EXPECT_EQ(bilan.analyses - an0, 1);
  EXPECT_EQ(bilan.factorisations - f0, 2);
  // the same pattern made again: the analysis is kept
  a.Change_taille(ch.n, ch.n, ch.Listes());
  ch.Remplit(a);
  EXPECT_EQ(resout(), x1);
  EXPECT_EQ(bilan.analyses - an0, 1);
  EXPECT_EQ(bilan.factorisations - f0, 3);
  // another pattern: a new analysis
  Tableau<Tableau<int> > l = ch.Listes();
  l.Change_taille(l.Taille() + 1);
  l(l.Taille()) = Tableau<int>(2);
  l(l.Taille())(1) = 1;
  l(l.Taille())(2) = ch.n;
  a.Change_taille(ch.n, ch.n, l);
  ch.Remplit(a);
  EXPECT_LT(EcartRelatif(resout(), x1), 1e-14);
  EXPECT_EQ(bilan.analyses - an0, 2);
}

TEST(SolveurCreuxDirect, TheAnalysisOfAMatrixGivenUpServesTheNextOfTheSamePattern)
{
  const Chaine ch(13);
  const Solveur_creux_direct::Bilan& bilan = Solveur_creux_direct::Bilan_processus();
  const long an0 = bilan.analyses;
  Vecteur premiere;
  for (int fois = 0; fois < 2; ++fois)
  {
    Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
    a.Change_Choix_resolution(GAUSS, DIAGONAL);
    ch.Remplit(a, 0.2 * fois);
    Vecteur x = Essai(ch.n);
    kvtest::CaptureCout([&] { a.Resol_systID(x); });
    Mat_pleine d(ch.n, ch.n, 0.);
    ch.Remplit(d, 0.2 * fois);
    EXPECT_LT(Residu(d, x, Essai(ch.n)), 1e-13);
  }
  EXPECT_EQ(bilan.analyses - an0, 1);
  // a matrix alive keeps its own: two at once have two analyses
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes()), b(ch.n, ch.n, ch.Listes());
  for (Mat_creuse_CompCol* m : {&a, &b})
  {
    m->Change_Choix_resolution(GAUSS, DIAGONAL);
    ch.Remplit(*m);
    kvtest::CaptureCout([&] { m->Preparation_resol(); });
  }
  Vecteur x = Essai(ch.n), y = Essai(ch.n);
  a.Simple_Resol_systID(x);
  b.Simple_Resol_systID(y);
  EXPECT_EQ(bilan.analyses - an0, 2);
  EXPECT_EQ(x, y);
}

TEST(SolveurCreuxDirect, AnExtensiblePatternTakesTheEntriesWrittenOutsideIt)
{
  const Chaine ch(6);
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
  Mat_pleine d(ch.n, ch.n, 0.);
  a.Motif_extensible(true);
  const int nnz = a.NumNonzeros();
  EXPECT_FALSE(a.Exista(0, ch.n - 1));
  EXPECT_TRUE(a.Existe(1, ch.n));
  EXPECT_FALSE(a.Existe(1, ch.n + 1));
  auto remplit = [&](Mat_abstraite& m) {
    ch.Remplit(m);
    m(1, ch.n) += 0.5;  // a coupling outside the lists, one side only
    m(ch.n, 1) += 0.5;
    m(2, ch.n - 1) = 0.25;
    m(ch.n - 1, 2) = 0.25;
  };
  remplit(a);
  remplit(d);
  // read before it joins: entry, row, column
  const Mat_creuse_CompCol& lue = a;
  EXPECT_EQ(lue(1, ch.n), 0.5);
  EXPECT_EQ(a.Ligne(1)(ch.n), 0.5);
  EXPECT_EQ(a.Colonne(ch.n)(1), 0.5);
  EXPECT_EQ(a.Nb_extensions_motif(), 0);
  // a copy holds them too
  Mat_creuse_CompCol copie(a);
  EXPECT_EQ(copie.NumNonzeros(), nnz + 4);
  EXPECT_EQ(copie(ch.n - 1, 2), 0.25);
  for (Enum_type_resolution_matri m : {CHOLESKY, GAUSS})
  {
    a.Change_Choix_resolution(m, DIAGONAL);
    Vecteur x = Essai(ch.n);
    kvtest::CaptureCout([&] { a.Resol_systID(x); });
    EXPECT_LT(Residu(d, x, Essai(ch.n)), 1e-13) << Nom_resolution(m);
  }
  EXPECT_EQ(a.Nb_extensions_motif(), 1);
  EXPECT_EQ(a.NumNonzeros(), nnz + 4);
  EXPECT_EQ(a.Prod_mat_vec(Essai(ch.n)), d.Prod_mat_vec(Essai(ch.n)));
  // assembled again in the grown pattern: nothing more joins
  a.Initialise(0.);
  remplit(a);
  Vecteur x = Essai(ch.n);
  kvtest::CaptureCout([&] { a.Resol_systID(x); });
  EXPECT_EQ(a.Nb_extensions_motif(), 1);
  // one entry alone joins with its mirror; the product of the iterative solvers sees it
  a(3, ch.n) = 0.125;
  EXPECT_EQ(a.Prod_mat_vec(Essai(ch.n))(3), [&] {
    d(3, ch.n) = 0.125;
    return d.Prod_mat_vec(Essai(ch.n))(3);
  }());
  EXPECT_EQ(a.NumNonzeros(), nnz + 6);
  EXPECT_TRUE(a.Exista(ch.n - 1, 2));
  EXPECT_EQ(a(ch.n, 3), 0.);
  EXPECT_EQ(a.Nb_extensions_motif(), 2);
}

TEST(SolveurCreuxDirect, ASubstitutionWithoutPreparationFactorisesTheValuesHeld)
{
  const Chaine ch(3);
  Mat_creuse_CompCol a(ch.n, ch.n, ch.Listes());
  Mat_pleine d(ch.n, ch.n, 0.);
  ch.Remplit(a);
  ch.Remplit(d);
  a.Change_Choix_resolution(CHOLESKY, DIAGONAL);
  Vecteur x = Essai(ch.n);
  kvtest::CaptureCout([&] { a.Simple_Resol_systID(x); });
  EXPECT_LT(Residu(d, x, Essai(ch.n)), 1e-13);
  // the factors held serve the next substitutions, whatever the values became
  a(1, 1) = 50.;
  Vecteur y = Essai(ch.n);
  a.Simple_Resol_systID(y);
  EXPECT_EQ(x, y);
  Vecteur court(ch.n - 1);
  KV_EXPECT_STOP(a.Simple_Resol_systID(court), "second membre de taille 5 pour une matrice creuse d'ordre 6");
}

// Threads of this process.
int Fils_du_processus()
{
  int n = 0;
  if (DIR* d = opendir("/proc/self/task"))
  {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

// Run in a process of its own: the library's threads, once started, stay for the process.
TEST(SolveurCreuxDirectFils, AFactorisationRunsInTheCallingThread)
{
  if (Fils_du_processus() == 0) GTEST_SKIP() << "no /proc/self/task";
  // a dense solve first: threads a BLAS may start on its first call are there before
  {
    const int nd = 300;
    Mat_pleine d(nd, nd);
    for (int i = 1; i <= nd; ++i)
      for (int j = 1; j <= nd; ++j) d(i, j) = i == j ? 2. * nd : 1. / (i + j);
    Vecteur x = Essai(nd);
    kvtest::CaptureCout([&] { d.Resol_systID(x); });
  }
  const int avant = Fils_du_processus();
  const int k = 90, n = 2 * k * k;
  const Tableau<Tableau<int> > l = Grille(k);
  for (Enum_type_resolution_matri m : {CHOLESKY, GAUSS})
  {
    Mat_creuse_CompCol a(n, n, l);
    a.Change_Choix_resolution(m, DIAGONAL);
    Remplit_grille(a, l, 1.);
    Vecteur x = Essai(n);
    kvtest::CaptureCout([&] { a.Resol_systID(x); });
    EXPECT_LT(Residu(a, x, Essai(n)), 1e-12) << Nom_resolution(m);
    EXPECT_EQ(Fils_du_processus(), avant) << Nom_resolution(m);
  }
}

}  // namespace creux_direct
