// The messages of the general 3D fourth-order tensors when they stop the run: every
// message names its own class and the variances of its operands, the same text for
// both twins of a pair once B and H are exchanged.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FauxTenseurQ.h"
#include "KvTestSupport.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

namespace messages_q3gene {

using namespace kvtest;

// B and H exchanged: the text of the other twin.
std::string Miroir(std::string texte)
{
  // Each character is tested once, so a B turned into H is not turned back, as two successive
  // replacements would do. BBHH becomes HHBB and aBB becomes aHH; applying the function twice
  // restores the text.
  for (char& c : texte) c = c == 'B' ? 'H' : (c == 'H' ? 'B' : c);
  return texte;
}

// The action is stored and runs only when Verifie calls it, so whatever it uses must still exist
// by then. The lambdas of the tables capture nothing, which is why their operands are static.
struct Cas
{
  std::function<void()> action;
  std::string texte;  // written for the twin whose first pair is BB
};

// Operands of each twin: second-order tensors of the variances XX and YY (2D and 3D) and
// stand-ins of code 33 for the fourth-order operands, named by their variance.
template <class Q> struct Jeu;
// X and Y stand for the two variances, X being that of the first pair of the class under test. The
// tables can thus be written once in these names and instantiated for both twins.
template <> struct Jeu<TenseurQ3geneBBBB>
{
  using XX = TenseurBB; using YY = TenseurHH; using X2 = Tenseur2BB; using Y2 = Tenseur2HH; using X3 = Tenseur3BB; using Y3 = Tenseur3HH;
  using FXXXX = FauxBBBB; using FYYXX = FauxHHBB; using FYYYY = FauxHHHH; using FXXYY = FauxBBHH;
  static constexpr bool miroir = false;
};
template <> struct Jeu<TenseurQ3geneHHHH>
{
  using XX = TenseurHH; using YY = TenseurBB; using X2 = Tenseur2HH; using Y2 = Tenseur2BB; using X3 = Tenseur3HH; using Y3 = Tenseur3BB;
  using FXXXX = FauxHHHH; using FYYXX = FauxBBHH; using FYYYY = FauxBBBB; using FXXYY = FauxHHBB;
  static constexpr bool miroir = true;
};
// A mixed class shares the set of the pure class with the same first pair: BBHH takes that of
// BBBB, with miroir false, and HHBB that of HHHH, with miroir true.
template <> struct Jeu<TenseurQ3geneBBHH> : Jeu<TenseurQ3geneBBBB> {};
template <> struct Jeu<TenseurQ3geneHHBB> : Jeu<TenseurQ3geneHHHH> {};

// Q cannot be deduced from the argument and must be given by the caller. It serves only to decide
// whether the expected texts are mirrored before each action is run and its stop message checked.
template <class Q>
void Verifie(const std::vector<Cas>& cas)
{
  for (const Cas& c : cas) {
    const std::string texte = Jeu<Q>::miroir ? Miroir(c.texte) : c.texte;
    // Adds the expected text to a failure report, since all the cases of a table fail from the
    // same source line.
    SCOPED_TRACE(texte);
    KV_EXPECT_STOP(c.action(), texte);
  }
  LibereTenseur();
  LibereTenseurQ();
}

// What both pairs stop on alike, N being the class (written for a first pair BB).
template <class Q, class FSoi>
std::vector<Cas> CasCommuns(const std::string& N)
{
  // Not const, because some actions modify it. Being static in a template, there is one such
  // tensor for each class tested.
  static Q A;
  // Has the variance of Q but reports code 33 instead of 30, so the type code alone must cause the
  // stop. Its components can be read up to index 3, but its own operators fail the test if called.
  static const FSoi W(33, 3);
  // The divisors 0 and 1e-40 show that a tiny non-zero value stops too. The indices 4 and 0 lie
  // just outside 1 to 3, at different positions. For the constructor, the last four letters of N
  // give the operand's class: TenseurQ3geneBBBB leads to TenseurBBBB.
  return {{[] { (void)(A + W); }, N + "::operator + ( etc.."},
          {[] { A += W; }, N + "::operator += ( etc.."},
          {[] { (void)(A - W); }, N + "::operator - ( etc.."},
          {[] { A -= W; }, N + "::operator -= ( etc.."},
          {[] { A = W; }, N + "::operator = ( etc.."},
          {[] { (void)(A == W); }, N + "::operator == ( etc.."},
          {[] { (void)(A / 0.); }, "\n erreur le diviseur est trop petit = 0\n " + N + "::operator / ( const double & b) "},
          {[] { A /= 1e-40; }, "\n " + N + "::operator /= ( const double & b) "},
          {[] { A.Change(4, 1, 1, 1, 1.); }, N + "::Change(int i, int j, int k, int l, .. ) ou operator() "},
          {[] { A.ChangePlus(1, 1, 0, 1, 1.); }, N + "::Change(int i, int j, int k, int l, .. ) ou operator() "},
          {[] { (void)A(1, 1, 1, 4); }, N + "::Change(int i, int j, int k, int l, .. ) ou operator() "},
          {[] { Q B(W); }, "\n erreur de dimension, elle devrait etre = 30 \n " + N + "::" + N + " ( Tenseur" +
                               N.substr(N.size() - 4) + " &) "}};
}

template <class Q>
class MessagesQ3gene : public ::testing::Test
{
};
using LesQ3gene = ::testing::Types<TenseurQ3geneBBBB, TenseurQ3geneHHHH>;
TYPED_TEST_SUITE(MessagesQ3gene, LesQ3gene);

TYPED_TEST(MessagesQ3gene, NameTheClassAndTheOperands)
{
  using Q = TypeParam;
  using J = Jeu<Q>;
  // The name is that of the BB twin even when Q is the HHHH class; Verifie mirrors the whole text,
  // class name included.
  Verifie<Q>(CasCommuns<Q, typename J::FXXXX>("TenseurQ3geneBBBB"));
  static const Q A;
  static const typename J::X2 x2;
  static const typename J::Y2 y2;
  static const typename J::X3 x3;
  // Seen as any second-order tensor, so that the constructor from any kind is the one called.
  static const typename J::XX& a2 = x2;
  static const typename J::XX& a3 = x3;
  // The pairs that meet in a contraction have opposite variances. A is XXXX, so an operand on the
  // right must begin with YY (yx, yy) and one given to Prod_gauche must end with YY (xy, yy). The
  // variances are thus right and only the code 33 is refused.
  static const typename J::FYYXX yx(33, 3);
  static const typename J::FYYYY yy(33, 3);
  static const typename J::FXXYY xy(33, 3);
  const std::string N = "TenseurQ3geneBBBB";
  // The kinds 0 and 4 lie on either side of the accepted ones. x3 reaches the constructor for 3D
  // tensors and a3 the one for any kind, as their two signatures in the texts show. With a valid
  // kind, 1 or 2, the check of the operands is reached, and the place of the 2D operand decides
  // between "premier" and "second".
  Verifie<Q>({
      {[] { (void)(A && y2); }, N + "::operator && ( const TenseurHH & aHH)"},
      {[] { (void)A.Prod_gauche(y2); }, N + "::Prod_gauche( const TenseurHH & F)"},
      {[] { (void)(A && yx); }, N + "::operator && ( const TenseurHHBB & F)"},
      {[] { (void)(A && yy); }, N + "::operator && ( const TenseurHHHH & F)"},
      {[] { (void)A.Prod_gauche(xy); }, N + "::Prod_gauche( const TenseurBBHH & F)"},
      {[] { (void)A.Prod_gauche(yy); }, N + "::Prod_gauche( const TenseurHHHH & F)"},
      {[] { Q B(4, x3, x3); }, N + "::" + N + "(int cas, const Tenseur3BB & a3BB, const Tenseur3BB & b3BB)"},
      {[] { Q B(0, a3, a3); },
       N + "::" + N + "(int cas, const TenseurBB & aBB, const TenseurBB & bBB)"},
      {[] { Q B(1, a2, a3); }, "produit tensoriel a partir d'un premier tenseur non symétriques \n" + N + "::" + N +
                                   "(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);"},
      {[] { Q B(2, a3, a2); }, "produit tensoriel a partir d'un second tenseur non symétriques \n" + N + "::" + N +
                                   "(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);"},
      {[] { (void)Q::Prod_tensoriel(x2, x3); }, "\n produit tensoriel a partir d'un premier tenseur non symétriques \n" +
                                                    N + "::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)"},
      {[] { (void)Q::Prod_tensoriel_barre(x3, x2); }, "\n produit tensoriel a partir d'un second tenseur non symétriques \n" +
                                                          N + "::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)"},
      {[] { (void)Q::Prod_tensoriel_under_barre(x2, x2); },
       N + "::Prod_tensoriel_under_barre(const TenseurBB & aBB, const TenseurBB & bBB)"},
  });
}

template <class Q>
class MessagesQ3geneMixte : public ::testing::Test
{
};
using LesQ3geneMixtes = ::testing::Types<TenseurQ3geneBBHH, TenseurQ3geneHHBB>;
TYPED_TEST_SUITE(MessagesQ3geneMixte, LesQ3geneMixtes);

TYPED_TEST(MessagesQ3geneMixte, NameTheClassAndTheOperands)
{
  using Q = TypeParam;
  using J = Jeu<Q>;
  // The operand of the common cases must have the variance of Q itself, here XXYY rather than
  // XXXX.
  Verifie<Q>(CasCommuns<Q, typename J::FXXYY>("TenseurQ3geneBBHH"));
  static const Q A;
  static const typename J::X2 x2;
  static const typename J::Y2 y2;
  static const typename J::X3 x3;
  static const typename J::Y3 y3;
  // References to the base classes again select the constructor for any kind; here the second
  // operand has the other variance, so b2 and b3 are needed as well.
  static const typename J::XX& a2 = x2;
  static const typename J::XX& a3 = x3;
  static const typename J::YY& b2 = y2;
  static const typename J::YY& b3 = y3;
  // A is XXYY here, so its last pair calls for a right operand beginning with XX (xx, xy), while
  // Prod_gauche still needs one ending with YY (xy, yy).
  static const typename J::FXXXX xx(33, 3);
  static const typename J::FYYYY yy(33, 3);
  static const typename J::FXXYY xy(33, 3);
  const std::string N = "TenseurQ3geneBBHH";
  // The second-order operand of && is x2 here and y2 in the pure classes, for the same reason. The
  // constructor takes no kind, so its only stops are a wrong first operand (a2, b3) and a wrong
  // second one (a3, b2). For HHBB, the mirrored text announces aHH and bBB.
  Verifie<Q>({
      {[] { (void)(A && x2); }, N + "::operator && ( const TenseurBB & aBB)"},
      {[] { (void)A.Prod_gauche(y2); }, N + "::Prod_gauche( const TenseurHH & F)"},
      {[] { (void)(A && xx); }, N + "::operator && ( const TenseurBBBB & F)"},
      {[] { (void)(A && xy); }, N + "::operator && ( const TenseurBBHH & F)"},
      {[] { (void)A.Prod_gauche(xy); }, N + "::Prod_gauche( const TenseurBBHH & F)"},
      {[] { (void)A.Prod_gauche(yy); }, N + "::Prod_gauche( const TenseurHHHH & F)"},
      {[] { Q B(a2, b3); }, "produit tensoriel a partir d'un premier tenseur non symétriques \n" + N + "::" + N +
                                "(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);"},
      {[] { Q B(a3, b2); }, "produit tensoriel a partir d'un second tenseur non symétriques \n" + N + "::" + N +
                                "(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);"},
      {[] { (void)Q::Prod_tensoriel(x3, y2); }, "\n produit tensoriel a partir d'un second tenseur non symétriques \n" +
                                                    N + "::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)"},
  });
}

}  // namespace
