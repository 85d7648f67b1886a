// Inversion of second-order tensors by the method of the active control parameters:
// CRAMER by default or without parameters, LU_EQUILIBRE when the controls ask for it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "geometry/ErrInverseSinguliere.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace {

// Control parameters whose inversion method is `methode`, obtained the way a run gets
// them: a restart record of the defaults with the method's line changed, read back.
void ChoisirMethode(ParaAlgoControle& p, const std::string& methode)
{
  std::ostringstream sort;
  ParaAlgoControle().Ecriture_base_info_Para(sort, 1);
  std::string texte = sort.str();
  const std::string cle = "TYPE_CALNUM_INVERSION_METRIQUE CRAMER";
  const std::size_t pos = texte.find(cle);
  ASSERT_NE(pos, std::string::npos);
  texte.replace(pos, cle.size(), "TYPE_CALNUM_INVERSION_METRIQUE " + methode);
  std::istringstream ent(texte);
  kvtest::CaptureCout([&] { p.Lecture_base_info_Para(ent, 1); });
  std::ostringstream lu;
  lu << p.Type_calnum_inversion_metrique();
  ASSERT_EQ(lu.str(), methode + " ");
}

// A ParaGlob whose active controls use the given method.
class Methode : public ::testing::Test
{
 protected:
  void Activer(const std::string& methode)
  {
    ChoisirMethode(controle, methode);
    para.ChangeParaAlgoControleActifs(&controle);
  }
  void TearDown() override { LibereTenseur(); }
  ParaGlob para;
  ParaAlgoControle controle;
};


// One tensor of each class: its dimension, its inverse's reader and the product
// A A^-1 read through the classes' own contraction (must be the identity).
struct Cas
{
  const char* nom;
  int dim;
  std::function<std::vector<double>()> inverse;  // the n x n components of the inverse, row by row
  std::function<std::vector<double>()> produit;  // A times its inverse, row by row
};

template <class R>
std::vector<double> Composantes(const R& r, int n)
{
  std::vector<double> v;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) v.push_back(r(i, j));
  return v;
}

// Symmetric positive-definite data of sizes 2 and 3, and non-symmetric regular ones.
const Tenseur2HH& A2HH() { static const Tenseur2HH a(4., 3., 1.); return a; }
const Tenseur2BB& A2BB() { static const Tenseur2BB a(4., 3., 1.); return a; }
const Tenseur3HH& A3HH() { static const Tenseur3HH a(4., 5., 6., 1., 2., 0.5); return a; }
const Tenseur3BB& A3BB() { static const Tenseur3BB a(4., 5., 6., 1., 2., 0.5); return a; }

std::vector<Cas> TousLesCas()
{
  return {
      {"Tenseur2HH", 2, [] { return Composantes(A2HH().Inverse(), 2); },
       [] { return Composantes(A2HH() * A2HH().Inverse(), 2); }},
      {"Tenseur2BB", 2, [] { return Composantes(A2BB().Inverse(), 2); },
       [] { return Composantes(A2BB() * A2BB().Inverse(), 2); }},
      {"Tenseur2BH", 2, [] { Tenseur2BH a(1., 4., 3., 2.); return Composantes(a.Inverse(), 2); },
       [] { Tenseur2BH a(1., 4., 3., 2.); return Composantes(a * a.Inverse(), 2); }},
      {"Tenseur2HB", 2, [] { Tenseur2HB a(1., 4., 3., 2.); return Composantes(a.Inverse(), 2); },
       [] { Tenseur2HB a(1., 4., 3., 2.); return Composantes(a * a.Inverse(), 2); }},
      {"Tenseur_ns2HH", 2, [] { Tenseur_ns2HH a(1., 4., 3., 2.); return Composantes(a.Inverse(), 2); },
       [] { Tenseur_ns2HH a(1., 4., 3., 2.); return Composantes(a * a.Inverse(), 2); }},
      {"Tenseur_ns2BB", 2, [] { Tenseur_ns2BB a(1., 4., 3., 2.); return Composantes(a.Inverse(), 2); },
       [] { Tenseur_ns2BB a(1., 4., 3., 2.); return Composantes(a * a.Inverse(), 2); }},
      {"Tenseur3HH", 3, [] { return Composantes(A3HH().Inverse(), 3); },
       [] { return Composantes(A3HH() * A3HH().Inverse(), 3); }},
      {"Tenseur3BB", 3, [] { return Composantes(A3BB().Inverse(), 3); },
       [] { return Composantes(A3BB() * A3BB().Inverse(), 3); }},
      {"Tenseur3BH", 3,
       [] { Tenseur3BH a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a.Inverse(), 3); },
       [] { Tenseur3BH a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a * a.Inverse(), 3); }},
      {"Tenseur3HB", 3,
       [] { Tenseur3HB a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a.Inverse(), 3); },
       [] { Tenseur3HB a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a * a.Inverse(), 3); }},
      {"Tenseur_ns3HH", 3,
       [] { Tenseur_ns3HH a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a.Inverse(), 3); },
       [] { Tenseur_ns3HH a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a * a.Inverse(), 3); }},
      {"Tenseur_ns3BB", 3,
       [] { Tenseur_ns3BB a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a.Inverse(), 3); },
       [] { Tenseur_ns3BB a(0., 2., 1., 1., 0., 3., 2., 1., 0.); return Composantes(a * a.Inverse(), 3); }},
  };
}

TEST_F(Methode, LuAndCramerGiveTheSameInverseForEveryClass)
{
  Activer("CRAMER");
  std::vector<std::vector<double>> cramer;
  for (const Cas& c : TousLesCas()) cramer.push_back(c.inverse());
  LibereTenseur();
  Activer("LU_EQUILIBRE");
  const std::vector<Cas> cas = TousLesCas();
  for (std::size_t n = 0; n < cas.size(); ++n) {
    const std::vector<double> lu = cas[n].inverse();
    ASSERT_EQ(lu.size(), cramer[n].size());
    for (std::size_t k = 0; k < lu.size(); ++k) EXPECT_NEAR(lu[k], cramer[n][k], 1e-14) << cas[n].nom << " " << k;
    // and A times the LU inverse is the identity
    const std::vector<double> p = cas[n].produit();
    for (int i = 0; i < cas[n].dim; ++i)
      for (int j = 0; j < cas[n].dim; ++j)
        EXPECT_NEAR(p[i * cas[n].dim + j], i == j ? 1. : 0., 1e-14) << cas[n].nom << " " << i << j;
    LibereTenseur();
  }
}

TEST_F(Methode, LuNeedsPivotExchangesWhereCramerDoesNot)
{
  // zero diagonal: the elimination must exchange rows in both steps
  Activer("LU_EQUILIBRE");
  Tenseur3BH a(0., 1., 0., 0., 0., 1., 1., 0., 0.);
  const TenseurBH& inv = a.Inverse();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(inv(i, j), a(j, i)) << i << j;
  // the 2D symmetric block [[1,2],[2,3]] has the inverse [[-3,2],[2,-1]]
  const TenseurBB& inv2 = Tenseur2HH(1., 3., 2.).Inverse();
  EXPECT_NEAR(inv2(1, 1), -3., 1e-14);
  EXPECT_NEAR(inv2(2, 2), -1., 1e-14);
  EXPECT_NEAR(inv2(1, 2), 2., 1e-14);
}

TEST_F(Methode, LuResultRegistersOneTemporaryOfTheResultVariance)
{
  Activer("LU_EQUILIBRE");
  A3HH().Inverse();
  EXPECT_EQ(LesMaillonsBB::NbMaillon(), 1);
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  Tenseur3BH(2., 0., 0., 0., 3., 0., 0., 0., 4.).Inverse();
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 1);
}

TEST_F(Methode, LuOnASingularMatrixFailsInsideTheMatrixRoutine)
{
  Activer("LU_EQUILIBRE");
  const char* trois = "\n erreur *** la matrice 3x3 est singuliere et ne peut pas etre inversee";
  const char* deux = "\n erreur *** la matrice 2x2 est singuliere et ne peut pas etre inversee";
  // a null row, then two equal rows (no negligible row: caught by the pivots)
  KV_EXPECT_EXCEPTION(Tenseur3BH(1., 2., 3., 0., 0., 0., 0., 1., 1.).Inverse(), ErrInverseSinguliere, trois);
  KV_EXPECT_EXCEPTION(Tenseur3BH(1., 2., 3., 1., 2., 3., 0., 1., 1.).Inverse(), ErrInverseSinguliere, trois);
  KV_EXPECT_EXCEPTION(Tenseur_ns3HH(1., 2., 3., 1., 2., 3., 0., 1., 1.).Inverse(), ErrInverseSinguliere, trois);
  KV_EXPECT_EXCEPTION(Tenseur3HH(1., 1., 1., 1., 1., 1.).Inverse(), ErrInverseSinguliere, trois);
  KV_EXPECT_EXCEPTION(Tenseur2BH(1., 4., 2., 2.).Inverse(), ErrInverseSinguliere, deux);
  KV_EXPECT_EXCEPTION(Tenseur2BB(1., 1., 1.).Inverse(), ErrInverseSinguliere, deux);
}

TEST_F(Methode, BothMethodsJudgeTheDeterminantAgainstTheScale)
{
  // a regular tensor of small components: its determinant 1e-17 is no reason to stop
  for (const char* m : {"CRAMER", "LU_EQUILIBRE"}) {
    Activer(m);
    const TenseurBH& inv = Tenseur3BH(1e-6, 0., 0., 0., 1e-6, 0., 0., 0., 1e-5).Inverse();
    EXPECT_NEAR(inv(1, 1), 1e6, 1e-6) << m;
    EXPECT_NEAR(inv(3, 3), 1e5, 1e-7) << m;
    LibereTenseur();
  }
  // a tensor of large components whose determinant 10 is 1e-17 of its scale has no inverse
  Activer("CRAMER");
  KV_EXPECT_EXCEPTION(Tenseur3BH(1e6, 0., 0., 0., 1e6, 0., 0., 0., 1e-11).Inverse(), ErrInverseSinguliere,
                      "\nErreur : le determinant du tenseur est nul !\nTenseur3BH::Inverse() \n");
  LibereTenseur();
  Activer("LU_EQUILIBRE");
  KV_EXPECT_EXCEPTION(Tenseur3BH(1e6, 0., 0., 0., 1e6, 0., 0., 0., 1e-11).Inverse(), ErrInverseSinguliere,
                      "\nErreur : le determinant du tenseur est nul !\nTenseur3BH::Inverse() \n");
}

// n x n components, row by row.
using Matrice = std::vector<double>;

// The inverse, by the active method, of the tensor of class T whose components are m.
template <class T>
Matrice InverseDe(const Matrice& m, int n)
{
  T a;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a.Coor(i + 1, j + 1) = m[i * n + j];
  const auto& inv = a.Inverse();
  Matrice r(n * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) r[i * n + j] = inv(i + 1, j + 1);
  return r;
}

Matrice Fois(const Matrice& m, double s)
{
  Matrice r(m);
  for (double& x : r) x *= s;
  return r;
}

struct Classe
{
  const char* nom;
  int n;
  bool symetrique;
  Matrice (*inverse)(const Matrice&, int);
};

const Classe kClasses[] = {
    {"Tenseur1HH", 1, true, &InverseDe<Tenseur1HH>},       {"Tenseur1BB", 1, true, &InverseDe<Tenseur1BB>},
    {"Tenseur1BH", 1, true, &InverseDe<Tenseur1BH>},       {"Tenseur1HB", 1, true, &InverseDe<Tenseur1HB>},
    {"Tenseur2HH", 2, true, &InverseDe<Tenseur2HH>},       {"Tenseur2BB", 2, true, &InverseDe<Tenseur2BB>},
    {"Tenseur2BH", 2, false, &InverseDe<Tenseur2BH>},      {"Tenseur2HB", 2, false, &InverseDe<Tenseur2HB>},
    {"Tenseur_ns2HH", 2, false, &InverseDe<Tenseur_ns2HH>}, {"Tenseur_ns2BB", 2, false, &InverseDe<Tenseur_ns2BB>},
    {"Tenseur3HH", 3, true, &InverseDe<Tenseur3HH>},       {"Tenseur3BB", 3, true, &InverseDe<Tenseur3BB>},
    {"Tenseur3BH", 3, false, &InverseDe<Tenseur3BH>},      {"Tenseur3HB", 3, false, &InverseDe<Tenseur3HB>},
    {"Tenseur_ns3HH", 3, false, &InverseDe<Tenseur_ns3HH>}, {"Tenseur_ns3BB", 3, false, &InverseDe<Tenseur_ns3BB>},
};

// Regular data of each dimension (the general classes get a non-symmetric one).
Matrice Reguliere(int n, bool symetrique)
{
  switch (n) {
    case 1: return {3.};
    case 2: return symetrique ? Matrice{4., 1., 1., 3.} : Matrice{1., 4., 3., 2.};
    default:
      return symetrique ? Matrice{4., 1., 0.5, 1., 5., 2., 0.5, 2., 6.} : Matrice{0., 2., 1., 1., 0., 3., 2., 1., 0.};
  }
}

// Tensors that must be refused, symmetric so that every class can hold them.
std::vector<std::pair<const char*, Matrice>> Singulieres(int n)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  switch (n) {
    case 1: return {{"zero", {0.}}, {"NaN", {nan}}};
    case 2:
      return {{"rank 1", {1., 2., 2., 4.}},
              {"determinant 1e-17 of the scale", {1., 0., 0., 1e-17}},
              {"rows dependent up to round-off", {0.1, 0.3, 0.3, 0.9}},
              {"NaN", {4., 1., 1., nan}}};
    default:
      return {{"rank 2", {1., 1., 0., 1., 1., 0., 0., 0., 1.}},
              {"determinant 1e-17 of the scale", {1., 0., 0., 0., 1., 0., 0., 0., 1e-17}},
              {"rows dependent up to round-off", {0.1, 0.2, 0.3, 0.2, 0.5, 0.7, 0.3, 0.7, 1.}},
              {"NaN", {4., 1., 0.5, 1., nan, 2., 0.5, 2., 6.}},
              {"NaN as first component", {nan, 1., 0.5, 1., 5., 2., 0.5, 2., 6.}},
              {"infinite component", {4., 1., inf, 1., 5., 2., inf, 2., 6.}},
              {"negative zeros", {-0., -0., -0., -0., -0., -0., -0., -0., -0.}}};
  }
}

// Every class, by both methods, from components of 1e-12 to 1e12: a regular tensor is
// inverted (A A^-1 = I) and a singular, nearly singular or NaN one stops the run.
TEST_F(Methode, SingularityDoesNotDependOnTheScale)
{
  for (const char* methode : {"CRAMER", "LU_EQUILIBRE"}) {
    Activer(methode);
    const bool cramer = std::string(methode) == "CRAMER";
    for (const Classe& c : kClasses) {
      const int n = c.n;
      for (double echelle : {1e-12, 1e-6, 1., 1e6, 1e12}) {
        std::ostringstream nomFlux;
        nomFlux << methode << " " << c.nom << " scale " << echelle;
        const std::string nom = nomFlux.str();
        const Matrice a = Fois(Reguliere(n, c.symetrique), echelle);
        Matrice inv;
        const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { inv = c.inverse(a, n); });
        ASSERT_FALSE(r.arrete) << nom << "\n" << r.sortie;
        for (int i = 0; i < n; ++i)
          for (int j = 0; j < n; ++j) {
            double p = 0.;
            for (int k = 0; k < n; ++k) p += a[i * n + k] * inv[k * n + j];
            EXPECT_NEAR(p, i == j ? 1. : 0., 1e-14) << nom << " " << i << j;
          }
        LibereTenseur();
        for (const auto& sing : Singulieres(n)) {
          const std::string cas = nom + " " + sing.first;
          std::string sortie;
          EXPECT_TRUE(kvtest::Leve<ErrInverseSinguliere>([&] { c.inverse(Fois(sing.second, echelle), n); }, &sortie))
              << cas;
          const bool determinant = sortie.find(n == 1 ? "\nErreur : la coordonnee du tenseur est nulle !\n"
                                                      : "\nErreur : le determinant du tenseur est nul !\n") !=
                                   std::string::npos;
          // LU fails inside the matrix routine where its pivots catch the fault
          const bool pivot = sortie.find("est singuliere et ne peut pas etre inversee") != std::string::npos;
          EXPECT_TRUE(determinant || (!cramer && pivot)) << cas << "\n" << sortie;
          if (cramer || determinant) {
            EXPECT_NE(sortie.find(std::string(c.nom) + "::Inverse() \n"), std::string::npos) << cas << "\n" << sortie;
          }
          LibereTenseur();
        }
      }
    }
  }
}

TEST_F(Methode, AnyOtherMethodStopsNamingIt)
{
  Activer("GAUSS");
  const std::string texte = "\nErreur **** : la methode de resolution de l'inversion de tenseur GAUSS  n'est pas implante \n";
  KV_EXPECT_STOP(A3HH().Inverse(), texte + "Tenseur3HH::Inverse() \n");
  KV_EXPECT_STOP(Tenseur2BH(1., 4., 3., 2.).Inverse(), texte + "Tenseur2BH::Inverse() \n");
  KV_EXPECT_STOP(Tenseur_ns2BB(1., 4., 3., 2.).Inverse(), texte + "Tenseur_ns2BB::Inverse() \n");
}

TEST(MethodeSansControles, CramerWithoutParametersOrWithoutActiveControls)
{
  ASSERT_EQ(ParaGlob::param, nullptr);
  // no ParaGlob: CRAMER, whose determinant test refuses a singular tensor (LU would fail
  // inside the matrix routine, with its own message)
  const char* cramer = "\nErreur : le determinant du tenseur est nul !\n";
  KV_EXPECT_EXCEPTION(Tenseur3BH(1., 2., 3., 1., 2., 3., 0., 1., 1.).Inverse(), ErrInverseSinguliere, std::string(cramer) + "Tenseur3BH::Inverse() \n");
  ParaGlob para;
  para.ChangeParaAlgoControleActifs(nullptr);
  KV_EXPECT_EXCEPTION(Tenseur3HH(1., 1., 1., 1., 1., 1.).Inverse(), ErrInverseSinguliere, std::string(cramer) + "Tenseur3HH::Inverse() \n");
  const TenseurBB& inv = Tenseur3HH(2., 4., 8., 0., 0., 0.).Inverse();
  EXPECT_EQ(inv(1, 1), 0.5);
  EXPECT_EQ(inv(3, 3), 0.125);
  LibereTenseur();
}

// The in-place inverse of a symmetric 3D covariant tensor: the bits of Inverse() for both
// methods and for data of several scales, no temporary registered, and the same stop on a
// singular tensor.
std::uint64_t Bits_inverse(double x)
{
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

TEST_F(Methode, InPlaceInverseHasTheBitsOfTheTemporaryOne)
{
  const Tenseur3BB donnees[] = {A3BB(), Tenseur3BB(1e-6, 2e-6, 3e-6, 1e-7, -2e-7, 5e-8),
                                Tenseur3BB(1e4, 3e3, 7e3, -2e3, 1e3, 4e2), Tenseur3BB(1., 1., 1., 0., 0., 0.)};
  const struct
  {
    const char* methode;
    const char* arret;  // the message of a singular tensor
  } methodes[] = {{"CRAMER", "\nErreur : le determinant du tenseur est nul !\nTenseur3BB::Inverse() \n"},
                  {"LU_EQUILIBRE", "\n erreur *** la matrice 3x3 est singuliere et ne peut pas etre inversee"}};
  for (const auto& mt : methodes)
  {
    const char* m = mt.methode;
    Activer(m);
    for (const Tenseur3BB& a : donnees)
    {
      Tenseur3HH dans(-1.);
      a.Inverse_dans(dans);
      EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0) << m;
      const TenseurHH& inv = a.Inverse();
      for (int k = 0; k < 6; ++k) EXPECT_EQ(Bits_inverse(dans.t[k]), Bits_inverse(inv.t[k])) << m << " " << k;
      LibereTenseur();
    }
    Tenseur3HH res;
    KV_EXPECT_EXCEPTION(Tenseur3BB(1., 1., 1., 1., 1., 1.).Inverse_dans(res), ErrInverseSinguliere, mt.arret);
  }
}

}  // namespace
