/*
 * Checks the text form of the second-order tensors, the messages that misuse produces, and the
 * factories, tensor products and shared constants that go with them. Components and captured
 * output are compared with exact values and strings, so a change of a single space in a message
 * shows here. Calls expected to stop run inside KV_EXPECT_STOP or kvtest::ExecuteJusquArret, after
 * which the test carries on and can inspect what was printed or left behind. Tensor products are
 * registered in a list that LibereTenseur empties, so references to them must not be used after
 * that call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/ErrInverseSinguliere.h"
#include "tensors/ordre2/NevezTenseur.h"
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

// Number of stored components of a code, for the HH and BB classes.
int NbStocke(int code) { return code == 1 ? 1 : code == 2 ? 3 : code == -2 ? 4 : code == 3 ? 6 : 9; }

// Fills the stored components with values that 17 digits must restore exactly.
template <class T>
void RemplitStock(T& A, int n)
{
  // Even k gives a value near 33333.4 and odd k one such as 0.2 - 3.3e-8. Neither has a short
  // decimal form, so a writer limited to a few digits would fail the exact comparison made after
  // reading.
  for (int k = 0; k < n; ++k) A.t[k] = (k + 1) * 0.1 + 1. / 3. * (k % 2 ? -1e-7 : 1e5);
}

// Takes ownership of A and B and deletes both, so each call needs two separate tensors from the
// factories. n must be the stored count of the class behind the pointer, because t is indexed
// directly.
template <class T>
void VerifieAllerRetour(T* A, T* B, int n, const std::string& nom)
{
  RemplitStock(*A, n);
  std::ostringstream sort;
  A->Ecriture(sort);
  // One character beyond the name is compared: for "Tenseur1HH" the first 11 characters must be
  // the name and the space that separates it from the components.
  EXPECT_EQ(sort.str().substr(0, nom.size() + 1), nom + " ");
  std::istringstream entree(sort.str());
  B->Lecture(entree);
  for (int k = 0; k < n; ++k) EXPECT_EQ(B->t[k], A->t[k]) << nom << " " << k;
  delete A;
  delete B;
}

TEST(Texte, EveryClassRoundTripsAtSeventeenDigits)
{
  // A negative code selects the non-symmetric class, which stores every component: -2 stores 4
  // values where 2 stores 3.
  struct Cas { int code; const char* hh; const char* bb; };
  for (const Cas& c : {Cas{1, "Tenseur1HH", "Tenseur1BB"}, Cas{2, "Tenseur2HH", "Tenseur2BB"},
                       Cas{3, "Tenseur3HH", "Tenseur3BB"}, Cas{-2, "Tenseur_ns2HH", "Tenseur_ns2BB"},
                       Cas{-3, "Tenseur_ns3HH", "Tenseur_ns3BB"}}) {
    VerifieAllerRetour(NevezTenseurHH(c.code), NevezTenseurHH(c.code), NbStocke(c.code), c.hh);
    VerifieAllerRetour(NevezTenseurBB(c.code), NevezTenseurBB(c.code), NbStocke(c.code), c.bb);
  }
  const char* bh[] = {"Tenseur1BH", "Tenseur2BH", "Tenseur3BH"};
  const char* hb[] = {"Tenseur1HB", "Tenseur2HB", "Tenseur3HB"};
  for (int code = 1; code <= 3; ++code) {
    // The mixed classes store all their components, 4 in 2D and 9 in 3D. NbStocke would give 3 and
    // 6 for these codes and leave part of the storage unchecked.
    const int n = code == 1 ? 1 : code == 2 ? 4 : 9;
    VerifieAllerRetour(NevezTenseurBH(code), NevezTenseurBH(code), n, bh[code - 1]);
    VerifieAllerRetour(NevezTenseurHB(code), NevezTenseurHB(code), n, hb[code - 1]);
  }
}

TEST(Texte, ExactTextsAndStreamOperators)
{
  std::ostringstream s;
  s << Tenseur2HH(2., 3., 1.) << "|" << Tenseur2BH(1., 2., 3., 4.) << "|" << Tenseur1HB(0.5);
  // Each component is followed by a space, the last one included, which explains the space before
  // each bar.
  EXPECT_EQ(s.str(), "Tenseur2HH 2 3 1 |Tenseur2BH 1 2 3 4 |Tenseur1HB 0.5 ");
  Tenseur1BB a(0.1), b;
  std::stringstream flux;
  flux << a;
  flux >> b;
  EXPECT_EQ(b(1, 1), 0.1);
}

TEST(Texte, MissingOrNonFiniteComponentStopsNamingIt)
{
  struct Cas { const char* texte; const char* message; };
  // The messages count components from 1 and quote the word as it was written. 1e999 is well
  // formed but exceeds the range of a double, so it is refused like inf and nan.
  const Cas cas[] = {
      {"Tenseur3BB 1 2 inf 4 5 6", "la composante 3 sur 6 n'est pas un reel fini: inf du tenseur Tenseur3BB"},
      {"Tenseur3BB 1 2 3 4 5 1e999", "la composante 6 sur 6 n'est pas un reel fini: 1e999 du tenseur Tenseur3BB"},
      {"Tenseur3BB 1 2 nan 4 5 6", "la composante 3 sur 6 n'est pas un reel fini: nan du tenseur Tenseur3BB"},
      {"Tenseur3BB 1 2 3", "la composante 4 sur 6 manque du tenseur Tenseur3BB"},
  };
  for (const Cas& c : cas) {
    Tenseur3BB bb;
    std::istringstream entree(c.texte);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { bb.Lecture(entree); });
    EXPECT_TRUE(r.arrete) << c.texte;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << r.sortie;
  }
}

TEST(Texte, AnotherClassNameStopsNamingIt)
{
  // The reading call is stored with its text, so one table can drive three tensor types through
  // both Lecture and operator >>. The lambdas hold references, so the tensors must be declared
  // before the table and outlive it.
  struct Cas { const char* texte; std::function<void(std::istream&)> lit; };
  Tenseur2HH hh;
  Tenseur3BH bh;
  Tenseur1BB bb;
  const Cas cas[] = {
      {"Tenseur2BB 1 2 3", [&](std::istream& e) { hh.Lecture(e); }},
      {"Tenseur3HB 1 2 3 4 5 6 7 8 9", [&](std::istream& e) { e >> bh; }},
      {"Tenseur1HH 1", [&](std::istream& e) { bb.Lecture(e); }},
  };
  for (const Cas& c : cas) {
    std::istringstream entree(c.texte);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { c.lit(entree); });
    EXPECT_TRUE(r.arrete) << c.texte;
    // Keeps the word before the first space, "Tenseur2BB" for the first case. Each text in the
    // table therefore needs a space, otherwise strchr returns null.
    const std::string lu(c.texte, std::strchr(c.texte, ' '));
    EXPECT_NE(r.sortie.find("erreur en lecture d'un tenseur: on attendait le mot cle "), std::string::npos) << r.sortie;
    // The newline after the word ensures that the message quotes the class name alone, without the
    // components that follow it.
    EXPECT_NE(r.sortie.find(" et on a lu: " + lu + "\n"), std::string::npos) << r.sortie;
  }
}

// A dimension mismatch stops the run, whatever the variance.
TEST(Messages, ContravariantMismatchStopsAsTheOtherVariances)
{
  // The number in the text is the dimension of the left operand: 2 for this sum, and 3 for the HB
  // product below.
  KV_EXPECT_STOP(Tenseur2HH(1.) + Tenseur1HH(1.),
                 " \n erreur de calcul sur les tenseurs HH *****  dimension de l'argument = 2\nTenseur2HH::operator + ( etc..");
  KV_EXPECT_STOP(Tenseur1HH(1.) += Tenseur3HH(1.), "Tenseur1HH::operator += ( etc..");
  KV_EXPECT_STOP(Tenseur2BB(1.) += Tenseur3BB(1.), "tenseurs BB *****  dimension de l'argument = 2\nTenseur2BB::operator += ( etc..");
  KV_EXPECT_STOP(Tenseur2BH(1.) + Tenseur3BH(1.), "tenseurs BH *****  dimension de l'argument = 2\nTenseur2BH::operator + ( etc..");
  KV_EXPECT_STOP(Tenseur3HB(1.) * Tenseur2HB(1.), "tenseurs HB *****  dimension de l'argument = 3\nTenseur3HB::operator * ( etc..");
  KV_EXPECT_STOP(Tenseur_ns3HH(1.) && Tenseur2BB(1.), "Tenseur_ns3HH::operator && ( etc..");
  KV_EXPECT_STOP(Tenseur_ns2HH(1.) -= Tenseur1HH(1.), "Tenseur_ns2HH::operator -= ( etc..");
  KV_EXPECT_STOP(Tenseur3HH(1.) != Tenseur2HH(1.), "Tenseur3HH::operator != ( etc..");
}

TEST(Messages, ANonSymmetricArgumentOfA3DSymmetricTensorStops)
{
  // The pair (1,2) and (2,1) holds 1 and 1.001, an asymmetry far above round-off.
  Tenseur_ns3HH B(0., 1., 0., 1.001, 0., 0., 0., 0., 0.);
  // Must be read before the stopped construction, as the later comparison is against this count.
  const size_t blocs = listdouble6().size();
  KV_EXPECT_STOP(Tenseur3HH A(B), "erreur d'affectation, tenseur non symetrique, Tenseur3HH::Tenseur3HH ( TenseurHH &)");
  EXPECT_EQ(listdouble6().size(), blocs);  // the stopped constructor left no block behind
  Tenseur3HH A(1.);
  KV_EXPECT_STOP(A += B, "erreur d'affectation, tenseur non symetrique, Tenseur3HH::operator += ( etc..");
  // Tenseur3HH(1.) fills the off-diagonal places with 1 as well, so finding 1 here shows that the
  // refused sum left this component alone.
  EXPECT_EQ(A(1, 2), 1.);
  // an assignment stores the symmetric part
  A = B;
  // The mean of 1 and 1.001.
  EXPECT_DOUBLE_EQ(A(1, 2), 1.0005);
}

TEST(Messages, ConstructorsFromAnotherDimensionStop)
{
  KV_EXPECT_STOP(Tenseur3HH A(Tenseur2HH(1.)), "\n erreur de dimension, elle devrait etre = 3 \n Tenseur3HH::Tenseur3HH ( TenseurHH &) ");
  // This message ends with the refused tensor in its text form, "Tenseur1HH 1 ", so it also
  // depends on how that class is written.
  KV_EXPECT_STOP(Tenseur2HH A(Tenseur1HH(1.)), "\n erreur constructeur de copie: Tenseur2HH (const  TenseurHH & B) B= Tenseur1HH 1 ");
  KV_EXPECT_STOP(Tenseur_ns3HH A(Tenseur_ns2HH(1.)), "\n Tenseur_ns3HH::Tenseur_ns3HH ( TenseurHH &) ");
  KV_EXPECT_STOP(Tenseur1BH A(Tenseur2BH(1.)), "Tenseur1BH::Tenseur1BH ( etc..");
}

TEST(Messages, IndexErrorsNameThePair)
{
  // Indices run from 1 to the dimension. The cases cover 0 below the range and 4 or 3 above it, in
  // either position.
  KV_EXPECT_STOP(Tenseur3HH(1.).Coor(0, 1), "\nErreur : composante inexistante !\n i = 0, j = 1\nTenseur3HH::Coor(int,int ) \n");
  KV_EXPECT_STOP(Tenseur3BH(1.)(2, 4), " i = 2, j = 4\nTenseur3BH::OPERATOR() (int,int ) \n");
  KV_EXPECT_STOP(Tenseur2HH(1.).Coor(3, 1), " i = 3, j = 1\nTenseurHH::Coor(int,int ) \n");
  KV_EXPECT_STOP(Tenseur1HH(1.).Coor(1, 2), "\nErreur : composante 1,2  inexistante !\nTenseur1HH::OPERATOR() (int,int ) \n");
  KV_EXPECT_STOP(Tenseur1BB(1.)(2, 1), "\nErreur : composante  2,1  inexistante !\n Tenseur1BB::OPERATOR() (int,int ) \n");
  KV_EXPECT_STOP(Tenseur3BH::idx_i(10), "composante inexistante");
}

TEST(Messages, OneDimensionalInverseOfAZeroComponent)
{
  EXPECT_EQ(Tenseur1HH(4.).Inverse()(1, 1), 0.25);
  // A null component raises an exception that a caller can catch instead of stopping the run,
  // hence the different macro.
  KV_EXPECT_EXCEPTION(Tenseur1HH(0.).Inverse(), ErrInverseSinguliere, "\nErreur : la coordonnee du tenseur est nulle !\nTenseur1HH::Inverse() \n");
  // a small component is not a null one: one dimension has no scale to compare with
  EXPECT_DOUBLE_EQ(Tenseur1HH(0.25e-17).Inverse()(1, 1), 4e17);
  LibereTenseur();
}

TEST(Fabriques, CodesClassesAndCopies)
{
  std::unique_ptr<TenseurHH> a(NevezTenseurHH(-1, 2.5)), b(NevezTenseurHH(1, 2.5));
  EXPECT_EQ(a->Dimension(), 1);
  EXPECT_EQ((*b)(1, 1), 2.5);
  std::unique_ptr<TenseurBB> c(NevezTenseurBB(-3, 0.));
  // The base pointer does not show which class was built, so the cast checks that the sign of the
  // code led to the non-symmetric one.
  EXPECT_NE(dynamic_cast<Tenseur_ns3BB*>(c.get()), nullptr);
  Tenseur_ns2HH n(1., 2., 3., 4.);
  std::unique_ptr<TenseurHH> copie(NevezTenseurHH(n));
  EXPECT_NE(dynamic_cast<Tenseur_ns2HH*>(copie.get()), nullptr);
  EXPECT_TRUE(*copie == n);
  // Writing to the copy must leave n alone: the two may not share their storage.
  copie->Coor(1, 2) = 9.;
  EXPECT_EQ(n(1, 2), 4.);
  std::unique_ptr<TenseurBH> m(NevezTenseurBH(Tenseur3BH(1.)));
  EXPECT_EQ(m->Dimension(), 3);
  // The mixed factory has no negative codes, whereas -2 is a valid code for HH and BB.
  KV_EXPECT_STOP(NevezTenseurBH(-2, 0.), " erreur d'allocation de nouveau tenseurBH \n");
  KV_EXPECT_STOP(NevezTenseurHH(4, 0.), " erreur d'allocation de nouveau tenseurHH \n");
}

TEST(Fabriques, TensorProductsByDimension)
{
  TenseurHH& p = Produit_tensorielHH(CoordonneeH(2.), CoordonneeH(3.));
  EXPECT_EQ(p.Dimension(), 1);
  EXPECT_EQ(p(1, 1), 6.);
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 1);
  // From here p refers to a released tensor and must not be read.
  LibereTenseur();
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  TenseurHH& q = Produit_tensorielHH(CoordonneeH(1., 2.), CoordonneeH(1., 2.));
  EXPECT_EQ(q.Dimension(), 2);
  EXPECT_EQ(q(1, 2), 2.);
  // Different vectors give a non-symmetric product, reported as dimension -2, while equal vectors
  // gave 2 above. The storage order is 11, 22, 21, 12: 1*3, 2*4, 2*3, 1*4.
  TenseurHH& r = Produit_tensorielHH(CoordonneeH(1., 2.), CoordonneeH(3., 4.));
  EXPECT_EQ(r.Dimension(), -2);
  EXPECT_EQ(std::vector<double>(r.t, r.t + 4), (std::vector<double>{3., 8., 6., 4.}));
  TenseurBH& s = Produit_tensorielBH(CoordonneeB(2.), CoordonneeH(3.));
  EXPECT_EQ(s(1, 1), 6.);
  TenseurHB& u = Produit_tensorielHB(CoordonneeH(1., 2.), CoordonneeB(3., 4.));
  EXPECT_EQ(u(2, 1), 6.);
  LibereTenseur();
  KV_EXPECT_STOP(Tenseur2HH::Prod_tensoriel(CoordonneeH(1., 2.), CoordonneeH(1., 2., 3.)),
                 "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =2 3\n Tenseur2HH::Prod_tensoriel( etc..");
}

TEST(Constantes, IdentitiesZerosAndTheMixedIdentityTable)
{
  // The three tables show three storage orders: the symmetric 3D class puts its diagonal first,
  // the mixed 3D class goes row by row, and the mixed 2D class starts with 11 and 22.
  EXPECT_EQ(std::vector<double>(IdHH3().t, IdHH3().t + 6), (std::vector<double>{1., 1., 1., 0., 0., 0.}));
  EXPECT_EQ(std::vector<double>(IdHB3().t, IdHB3().t + 9), (std::vector<double>{1., 0., 0., 0., 1., 0., 0., 0., 1.}));
  EXPECT_EQ(std::vector<double>(IdBH2().t, IdBH2().t + 4), (std::vector<double>{1., 1., 0., 0.}));
  EXPECT_EQ(IdBB1()(1, 1), 1.);
  EXPECT_EQ(ZeroHB3().MaxiComposante(), 0.);
  // Comparing addresses checks that repeated calls return the same object and not a new one each
  // time.
  EXPECT_EQ(&IdHH2(), &IdHH2());
  ConstantesTenseur(3);
  // The table must point to the shared identity itself, and its entry for dimension 2 must be
  // usable after a call made for dimension 3.
  EXPECT_EQ(Id_dim_HB(2), &IdHB2());
  EXPECT_EQ(Id_dim_HB(2)->Dimension(), 2);
  EXPECT_EQ((*Id_dim_HB(2))(2, 2), 1.);
  KV_EXPECT_STOP(ConstantesTenseur(0), " \n cas actuellement non traite \n sp : ConstantesTenseur(int dim) \n");
}

}  // namespace
