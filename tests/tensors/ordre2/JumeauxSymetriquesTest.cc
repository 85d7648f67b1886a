/*
 * Runs the symmetric tensor classes of dimensions 1 to 3 through one typed test and one table of
 * faulty calls. The typed test follows a tensor through copy, construction from a temporary,
 * assignment and transposition, watching the address of its block and the number of links on its
 * chain of temporaries. The table runs each faulty call, captures what it prints and searches that
 * for the expected text. Temporaries outlive the expression that made them, so the typed test and
 * each case of the table finish with LibereTenseur.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KvTestSupport.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/ErrInverseSinguliere.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

// The symmetric twins of one body: each keeps its own name in its texts and the copy and
// assignment semantics of a class of its own.

namespace jumeaux_symetriques {

// Compile-time description of one class for the typed test: the class itself, the chain that holds
// the temporaries of its variance, and its sizes.
template <class T, class Maillons, int n>
struct Jumeau
{
  using Type = T;
  static int NbMaillon() { return Maillons::NbMaillon(); }
  static constexpr int dim = n;
  // Length of the stored block t: a symmetric tensor keeps n(n+1)/2 components, so 1, 3 or 6.
  // Loops over t must stop there, not at n*n.
  static constexpr int nb = n == 1 ? 1 : n == 2 ? 3 : 6;
};

// Holds no state and has no TearDown, so a test that leaves temporaries on a chain must release
// them itself.
template <class J>
class Jumeaux : public ::testing::Test
{
};

using LesJumeaux = ::testing::Types<Jumeau<Tenseur1BB, LesMaillonsBB, 1>, Jumeau<Tenseur1HH, LesMaillonsHH, 1>,
                                    Jumeau<Tenseur2BB, LesMaillonsBB, 2>, Jumeau<Tenseur2HH, LesMaillonsHH, 2>,
                                    Jumeau<Tenseur3BB, LesMaillonsBB, 3>, Jumeau<Tenseur3HH, LesMaillonsHH, 3>>;
TYPED_TEST_SUITE(Jumeaux, LesJumeaux);

// The order of the steps matters: the counts checked below depend on which earlier statement left
// a temporary and which one freed it.
TYPED_TEST(Jumeaux, CopyHasItsOwnBlockAndAssignmentFreesTheTemporaries)
{
  using T = typename TypeParam::Type;
  T a(2.);
  // Different values in each slot make a misplaced component visible; halves are exact in binary,
  // so the comparisons can use EXPECT_EQ.
  for (int k = 0; k < TypeParam::nb; ++k) a.t[k] = k + 0.5;
  T b(a);
  EXPECT_NE(b.t, a.t);
  for (int k = 0; k < TypeParam::nb; ++k) EXPECT_EQ(b.t[k], a.t[k]);
  T c(a * 2.);  // from the base: here a temporary of the variance
  EXPECT_EQ(c.Dimension(), TypeParam::dim);
  EXPECT_EQ(c(1, 1), 1.);
  // Constructing c copied the product but left it on the chain; this shows there is something for
  // the next assignment to free.
  EXPECT_GT(TypeParam::NbMaillon(), 0);
  // Assignment must copy values into the block b already has. A changed address would mean that
  // the block was replaced or shared with c.
  const double* avant = b.t;
  b = c;  // the class's own assignment goes through the virtual one
  EXPECT_EQ(b.t, avant);
  EXPECT_EQ(b(1, 1), 1.);
  // The source c is a named tensor, yet the assignment still emptied the chain of the variance,
  // including the a * 2. left by the construction of c.
  EXPECT_EQ(TypeParam::NbMaillon(), 0);
  T& r = (b = a);
  EXPECT_EQ(&r, &b);
  EXPECT_EQ(b(1, 1), 0.5);
  // Needs a constructor from the base that is not explicit. The value checked is a(1, 1) = 0.5,
  // which transposition leaves in place.
  T d = a.Transpose();  // copy-initialisation from the base
  EXPECT_EQ(d(1, 1), 0.5);
  LibereTenseur();
}

// Each message names its own twin (or its own base), with the twin's own wording.
TEST(JumeauxTextes, EveryTwinNamesItself)
{
  // a singular inverse throws ErrInverseSinguliere, the other faults stop the run
  struct Cas { std::function<void()> f; const char* texte; const char* absent; };
  // The off-diagonal values 1 and 1.001 differ by only 0.001, and the cases below expect that to
  // be refused as non symmetric. Both tensors are captured by reference, so they must stay
  // declared before the table and outlive it.
  Tenseur_ns3BB nsBB(0., 1., 0., 1.001, 0., 0., 0., 0., 0.);
  Tenseur_ns3HH nsHH(0., 1., 0., 1.001, 0., 0., 0., 0., 0.);
  const Cas cas[] = {
      {[] { Tenseur1BB(1.) + Tenseur2BB(1.); }, "tenseurs BB *****  dimension de l'argument = 1\nTenseur1BB::operator + ( etc..", nullptr},
      {[] { Tenseur1HH(1.) + Tenseur2HH(1.); }, "tenseurs HH *****  dimension de l'argument = 1\nTenseur1HH::operator + ( etc..", nullptr},
      {[] { Tenseur1BB A(Tenseur2BB(1.)); }, "Tenseur1BB::Tenseur1BB ( etc..", nullptr},
      {[] { Tenseur1HH A(Tenseur2HH(1.)); }, "Tenseur1HH::Tenseur1HH ( etc..", nullptr},
      {[] { Tenseur1BB(0.).Inverse(); }, "nulle !\nTenseur1BB::Inverse() \n", nullptr},
      {[] { Tenseur1HH(1.) * CoordonneeB(2); }, "\n Tenseur1HH::operator *\n", nullptr},
      {[] { Tenseur2BB(1.) - Tenseur1BB(1.); }, "\nTenseur2BB::operator - ( etc..", nullptr},
      {[] { Tenseur2HH(1.) -= Tenseur1HH(1.); }, "\nTenseur2HH::operator -= ( etc..", nullptr},
      {[] { Tenseur2BB A(Tenseur1BB(1.)); },
       "\n erreur constructeur de copie: Tenseur2BB (const  TenseurBB & B) B= Tenseur1BB 1 ", nullptr},
      {[] { Tenseur2HH A(Tenseur1HH(1.)); }, "\nTenseur2HH::Tenseur2HH( etc..", nullptr},
      {[] { Tenseur2BB(1.)(3, 1); }, " i = 3, j = 1\nTenseurBB::OPERATOR() ( const int, const int )  const\n", nullptr},
      {[] { Tenseur2HH(1.)(3, 1); }, " i = 3, j = 1\nTenseurHH::OPERATOR() ( const int, const int ) const \n", nullptr},
      {[] { Tenseur2BB(1.).Coor(0, 1); }, "\nTenseurBB::Coor(int,int ) \n", nullptr},
      {[] { Tenseur2BB(1.).Inverse(); }, "nul !\nTenseur2BB::Inverse() \nTenseur2BB 1 1 1 ", nullptr},
      {[] { Tenseur2HH(1.).Inverse(); }, "nul !\nTenseur2HH::Inverse() \n", "Tenseur2HH 1"},
      {[] { Tenseur2BB(1.) * CoordonneeH(3); }, "\n Tenseur2BB::operator *\n", nullptr},
      {[] { Tenseur3BB(1.) == Tenseur1BB(1.); }, "\nTenseur3BB::operator == ( etc..", nullptr},
      {[] { Tenseur3HH(1.) && Tenseur1BB(1.); }, "\nTenseur3HH::operator && ( etc..", nullptr},
      {[] { Tenseur3BB(1.) && Tenseur1HH(1.); }, "\nTenseur3BB::operator && ( etc..", nullptr},
      {[] { Tenseur3BB A(Tenseur2BB(1.)); }, "\n erreur de dimension, elle devrait etre = 3 \n Tenseur3BB::Tenseur3BB ( TenseurBB &) ", nullptr},
      {[&] { Tenseur3BB A(nsBB); }, "erreur d'affectation, tenseur non symetrique, Tenseur3BB::Tenseur3BB ( TenseurBB &)", nullptr},
      {[&] { Tenseur3BB(1.) -= nsBB; }, "erreur d'affectation, tenseur non symetrique, Tenseur3BB::operator -= ( etc..", nullptr},
      {[&] { Tenseur3HH(1.) += nsHH; }, "erreur d'affectation, tenseur non symetrique, Tenseur3HH::operator += ( etc..", nullptr},
      {[] { Tenseur3BB(1.)(1, 4); }, " i = 1, j = 4\nTenseur3BB::OPERATOR() (int,int ) \n", nullptr},
      {[] { Tenseur3BB(1.).Inverse(); }, "nul !\nTenseur3BB::Inverse() \n", "Tenseur3BB 1"},
      {[] { Tenseur3HH(1.).Inverse(); }, "nul !\nTenseur3HH::Inverse() \n", "Tenseur3HH 1"},
      {[] { Tenseur3HH(1.) * CoordonneeB(2); }, "\n Tenseur3HH::operator *\n", nullptr},
  };
  for (const Cas& c : cas) {
    // The kind of fault is read from the expected text, trailing space included, so a new inverse
    // case must keep "::Inverse() " in its text to be run as a throwing one. Tenseur2BB(1.) is
    // singular because every component is 1: 1*1 - 1*1 = 0.
    const bool inverse = std::string(c.texte).find("::Inverse() ") != std::string::npos;
    kvtest::ResultatArret r;
    if (inverse)
      r.arrete = kvtest::Leve<ErrInverseSinguliere>(c.f, &r.sortie);
    else
      r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << c.texte;
    // A search and not an equality: texte is only a part of what is printed, and the failure
    // message shows both strings in full.
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << "expected [" << c.texte << "]\nprinted [" << r.sortie << "]";
    if (c.absent != nullptr) {
      EXPECT_EQ(r.sortie.find(c.absent), std::string::npos) << r.sortie;
    }
    // Clears what this case left on the chains, so that the next one does not start with its
    // temporaries.
    LibereTenseur();
  }
}

}  // namespace
