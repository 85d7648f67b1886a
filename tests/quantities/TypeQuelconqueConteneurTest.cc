/*
 * Checks the container that ties an identifier and a ddl code to a value it owns through a base
 * class pointer. The early tests fix when assignment clones a value, when it writes in place and
 * when it stops, then how a change of frame chooses its matrices. The later ones cover text: the
 * plain stream form, which needs a value of the right class already in the container, and the
 * restart form, which builds a new value through a factory. Damaged text has to stop with a
 * precise message.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_defaut.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab2_Grandeur_TenseurHH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "quantities/Tableau_Grandeur_quelconque.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"

namespace {

// Rotation by 90 degrees in the plane (1, 2) of dimension n.
Mat_pleine Rotation(int n)
{
  // Starts from zeros, so just the nonzero terms are set.
  Mat_pleine m(n, n, 0.);
  m(1, 2) = -1.;
  m(2, 1) = 1.;
  // Directions beyond the plane are left unchanged; for n = 2 the loop does not run.
  for (int i = 3; i <= n; ++i)
    m(i, i) = 1.;
  return m;
}

TEST(TypeQuelconque, EqualityComparesTheIdentifierOnly)
{
  TypeQuelconque a(CONTRAINTE_MISES, SIG11, Grandeur_scalaire_double(1.));
  // b differs from a in ddl code, value and active flag, and still compares equal.
  TypeQuelconque b(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(2.));
  b.Inactive();
  const TypeQuelconque c(CONTRAINTE_TRESCA, SIG11, Grandeur_scalaire_double(1.));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  // Ordering follows the identifier too: a and c hold the same ddl code and the same value.
  EXPECT_TRUE(a < c);
  EXPECT_FALSE(c < a);
}

TEST(TypeQuelconque, DefaultContainerTakesACloneOfAnySource)
{
  TypeQuelconque d;
  EXPECT_EQ(d.EnuTypeQuelconque().EnumTQ(), RIEN_TYPEQUELCONQUE);
  // A default container does hold a value object, of a neutral kind, unlike one built from an
  // identifier alone, which holds none.
  EXPECT_EQ(d.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere(), RIEN_TYPE_QUELCONQUE_PARTICULIER);
  TypeQuelconque source(CONTRAINTE_COURANTE, NU_DDL, Grandeur_TenseurHH(Tenseur2HH(1., 2., 3.)));
  source.Inactive();
  // The neutral value is replaced by a clone of another class, and identifier and inactive flag
  // come along.
  d = source;
  EXPECT_TRUE(d == source);
  EXPECT_FALSE(d.Activite());
  EXPECT_EQ(d.NbMaxiNumeroOrdre(), 3);
  EXPECT_EQ(d.GrandeurNumOrdre(3), 3.);
  // a clone, not a share
  static_cast<Grandeur_TenseurHH*>(source.Grandeur_pointee())->RefConteneurTenseur().Coor(1, 1) = 9.;
  // The source now holds 9 in that component; the earlier 1 shows two separate tensors.
  EXPECT_EQ(d.GrandeurNumOrdre(1), 1.);
}

TEST(TypeQuelconque, ContainerWithoutValueTakesACloneOnAssignment)
{
  // With no value there is no kind to compare, so the assignment takes a clone.
  TypeQuelconque nu(CONTRAINTE_MISES);
  const TypeQuelconque source(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(4.));
  nu = source;
  EXPECT_EQ(nu.GrandeurNumOrdre(1), 4.);
}

TEST(TypeQuelconque, AssignmentBetweenDifferentKindsIsRefused)
{
  TypeQuelconque scalaire(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(1.));
  const TypeQuelconque tenseur(CONTRAINTE_COURANTE, NU_DDL, Grandeur_TenseurHH(Tenseur2HH(1., 2., 3.)));
  KV_EXPECT_STOP(scalaire = tenseur,
                 "\n erreur d'affectation entre deux types quelconque qui sont de type different !! "
                 "PARTICULIER_SCALAIRE_DOUBLE et PARTICULIER_TENSEURHH ");
  const TypeQuelconque defaut;
  TypeQuelconque t2(tenseur);
  // A default container accepts a value of another kind, but as a source it is refused by a
  // container that holds a real one.
  KV_EXPECT_STOP(t2 = defaut, " et RIEN_TYPE_QUELCONQUE_PARTICULIER ");
}

TEST(TypeQuelconque, OperationsWithoutValueStopWithTheContainerMessage)
{
  const TypeQuelconque nu(CONTRAINTE_MISES);
  TypeQuelconque cible(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(1.));
  const char* message = "\n TypeQuelconque::Gestion_erreur()";
  // Having a value in the target does not help when the source has none.
  KV_EXPECT_STOP(cible = nu, message);
  KV_EXPECT_STOP(cible.ChangeGrandeur(nu), message);
  std::ostringstream os;
  KV_EXPECT_STOP(nu.Ecriture_entete_grandeur(os), message);
  KV_EXPECT_STOP(os << nu, message);
  TypeQuelconque nu2(CONTRAINTE_MISES);
  // The head is complete and a number follows, but the container has no value object that could
  // read it.
  std::istringstream is(" CONTRAINTE_MISES CONTRAINTE_MISES SCALAIRE NU_DDL PARTICULIER_SCALAIRE_DOUBLE 1.5 ");
  KV_EXPECT_STOP(is >> nu2, message);
}

TEST(TypeQuelconque, ChangeGrandeurReplacesTheValueWhenIdentifiersDiffer)
{
  TypeQuelconque a(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(1.));
  a.Inactive();
  const TypeQuelconque b(CONTRAINTE_TRESCA, SIG11, Grandeur_scalaire_double(5.));
  const TypeQuelconque::Grandeur* avant = a.Const_Grandeur_pointee();
  // With different identifiers, the identifier, the ddl code and the value are taken from b, while
  // a keeps its own active flag.
  a.ChangeGrandeur(b);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.Enum(), SIG11);
  EXPECT_EQ(a.GrandeurNumOrdre(1), 5.);
  EXPECT_FALSE(a.Activite());
  // The value taken over is a clone, so the two containers never own the same object.
  EXPECT_NE(a.Const_Grandeur_pointee(), b.Const_Grandeur_pointee());
  (void)avant;
  // same identifier: assigned in place; another class is then refused by the value
  TypeQuelconque c(CONTRAINTE_TRESCA, NU_DDL, Grandeur_scalaire_double(0.));
  // Remembered to show that, with equal identifiers, the value object stays in place and just its
  // content changes.
  const TypeQuelconque::Grandeur* place = c.Const_Grandeur_pointee();
  c.ChangeGrandeur(b);
  EXPECT_EQ(c.Const_Grandeur_pointee(), place);
  EXPECT_EQ(c.GrandeurNumOrdre(1), 5.);
  // no value yet: takes a clone
  TypeQuelconque nu(CONTRAINTE_TRESCA);
  nu.ChangeGrandeur(b);
  EXPECT_EQ(nu.GrandeurNumOrdre(1), 5.);
}

TEST(TypeQuelconque, ChangeOfFrameFollowsTheTimeAndSkipsGlobalQuantities)
{
  // Despite its name this matrix is all zeros: if the wrong gamma were picked, the results would
  // be 0 instead of 2 and 1.
  const Mat_pleine id2(2, 2, 0.);
  Mat_pleine un(2, 2, 0.);
  un(1, 1) = un(2, 2) = 1.;
  const Mat_pleine r = Rotation(2);
  // local, at tdt: gamma_tdt is used (gamma A gamma^T)
  TypeQuelconque local(contrainte_individuelle_a_chaque_loi_a_t, NU_DDL, Grandeur_TenseurHH(Tenseur2HH(1., 2., 0.)));
  // The three beta matrices come first, then the three gamma ones, in the order 0, t, tdt. Only
  // the last is a rotation. The quarter turn swaps the diagonal terms 1 and 2 and keeps the shear
  // at 0.
  local.Change_repere(un, un, un, id2, id2, r);
  EXPECT_DOUBLE_EQ(local.GrandeurNumOrdre(1), 2.);
  EXPECT_DOUBLE_EQ(local.GrandeurNumOrdre(2), 1.);
  EXPECT_DOUBLE_EQ(local.GrandeurNumOrdre(3), 0.);
  // global: untouched, even with matrices of the wrong size
  TypeQuelconque global(CONTRAINTE_COURANTE, NU_DDL, Grandeur_TenseurHH(Tenseur2HH(1., 2., 0.)));
  // For the 3D tensor further down, this matrix has the right size but wrong content, so using it
  // in place of a needed one would spoil the result.
  const Mat_pleine faux(3, 3, 7.);
  global.Change_repere(faux, faux, faux, faux, faux, faux);
  EXPECT_EQ(global.GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(global.GrandeurNumOrdre(2), 2.);
  // local at t: beta_t and gamma_t (BH: beta A gamma^T)
  TypeQuelconque bh(sigma_barre_BH_t, NU_DDL, Grandeur_TenseurBH(Tenseur3BH(1., 2., 3., 4., 5., 6., 7., 8., 9.)));
  Mat_pleine i3(3, 3, 0.);
  i3(1, 1) = i3(2, 2) = i3(3, 3) = 1.;
  const Mat_pleine r3 = Rotation(3);
  // The second matrix is beta at t and the fifth is gamma at t. With gamma as identity, the result
  // is the rotation times A.
  bh.Change_repere(faux, r3, faux, faux, i3, faux);
  // rows 1 and 2 exchanged, row 1 negated
  EXPECT_DOUBLE_EQ(bh.GrandeurNumOrdre(1), -4.);
  // Component 4 is row 2, column 1, and receives the former first row's 1; component 1 receives
  // minus the former 4.
  EXPECT_DOUBLE_EQ(bh.GrandeurNumOrdre(4), 1.);
  EXPECT_DOUBLE_EQ(bh.GrandeurNumOrdre(9), 9.);
}

TEST(TypeQuelconque, TextReadBackThroughTheHeadAndTheFactory)
{
  TypeQuelconque tq(contrainte_individuelle_a_chaque_loi_a_t, SIG11, Grandeur_TenseurHH(Tenseur2HH(1.5, -2., 0.25)));
  tq.Inactive();
  std::ostringstream os;
  os << tq;
  const std::string texte = os.str();
  // head then value text, which carries no dimension code
  EXPECT_NE(texte.find(" SIG11 PARTICULIER_TENSEURHH  "), std::string::npos) << texte;
  // The dimension belongs to the creation form, so this text alone cannot tell which tensor to
  // build.
  EXPECT_EQ(texte.find("dim="), std::string::npos);

  // into a container of the same class: value read in place, flag active
  TypeQuelconque relu(tq);
  // relu is a copy of tq, so it is reset first; otherwise the comparisons below would hold without
  // any reading.
  relu.Grandeur_pointee()->InitParDefaut();
  std::istringstream is(texte + " suite");
  is >> relu;
  // Both tq and its copy were inactive: reading sets the flag again, as the text does not restore
  // it.
  EXPECT_TRUE(relu.Activite());
  EXPECT_EQ(relu.Enum(), SIG11);
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(relu.GrandeurNumOrdre(n), tq.GrandeurNumOrdre(n));
  std::string mot;
  is >> mot;
  EXPECT_EQ(mot, "suite");

  // a new container: the head, then the creation text through the factory
  std::ostringstream creation;
  // The head is put together by hand in the order Lecture_un expects: identifier, ddl code, kind
  // of value.
  creation << tq.EnuTypeQuelconque() << " " << Nom_ddl(tq.Enum()) << " "
           << tq.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere() << " ";
  static_cast<const Grandeur_TenseurHH*>(tq.Const_Grandeur_pointee())->EcriturePourLectureAvecCreation(creation);
  std::istringstream ic(creation.str());
  // A container without a value is enough here, since only the head is read into it.
  TypeQuelconque tete(RIEN_TYPEQUELCONQUE);
  // Fills identifier and ddl code, leaves the stream at the start of the value, and returns the
  // kind the factory needs.
  const EnuTypeQuelParticulier code = tete.Lecture_un(ic);
  EXPECT_EQ(code, PARTICULIER_TENSEURHH);
  EXPECT_TRUE(tete == tq);
  // The caller owns the object the factory returns.
  TypeQuelconque::Grandeur* g = NevezGrandeurParticuliereEnLecture(code, ic);
  // The constructor clones *g, so the original must still be deleted afterwards.
  const TypeQuelconque nouveau(tete.EnuTypeQuelconque(), tete.Enum(), *g);
  delete g;
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(nouveau.GrandeurNumOrdre(n), tq.GrandeurNumOrdre(n));
}

TEST(TypeQuelconque, RestartFormRecreatesAnEqualQuantity)
{
  // one quantity of each family: a scalar, a tensor, tables of one and two indices
  Tab_Grandeur_TenseurHH tab(Tenseur2HH(1., 2., 3.), 2);
  // A symmetric 2D tensor has 3 components, so number 6 is the third component of the second
  // tensor.
  tab.Change_GrandeurNumOrdre(6, 0.1);
  // 1/3 here and 1/7 below have no short decimal form, so the exact comparisons hold only if the
  // text keeps enough digits.
  Tab_Grandeur_scalaire_double reels(Tableau<double>(3, 1. / 3.));
  std::vector<TypeQuelconque> quantites;
  quantites.emplace_back(CONTRAINTE_MISES, SIG11, Grandeur_scalaire_double(1. / 7.));
  quantites.emplace_back(CONTRAINTE_COURANTE, NU_DDL, Grandeur_TenseurHH(Tenseur2HH(1.5, -2., 0.25)));
  quantites.emplace_back(CONTRAINTE_COURANTE, NU_DDL, tab);
  quantites.emplace_back(CONTRAINTE_COURANTE, NU_DDL, Tab2_Grandeur_TenseurHH(Tenseur2HH(4., 5., 6.), 2, 1));
  quantites.emplace_back(CONTRAINTE_MISES, NU_DDL, reels);
  // a value the factory does not build is still read back from its own restart form
  quantites.emplace_back(CONTRAINTE_MISES, NU_DDL, Grandeur_Double_Nommer_indicer("sig_eq", 2.5, 3));
  quantites.emplace_back();  // a default value: the head alone
  for (const TypeQuelconque& q : quantites)
  {
    std::ostringstream os;
    q.Ecriture_avec_creation(os);
    SCOPED_TRACE(os.str());
    // The word after the record shows that reading consumes the record and nothing beyond it.
    std::istringstream is(os.str() + " fin");
    TypeQuelconque relu(NUM_NOEUD, NU_DDL, Grandeur_scalaire_entier(3.));  // any value is replaced
    // Made inactive so that the check on Activite proves reading sets the flag.
    relu.Inactive();
    relu.Lecture_avec_creation(is);
    EXPECT_TRUE(relu == q);
    EXPECT_TRUE(relu.Activite());
    EXPECT_EQ(relu.Enum(), q.Enum());
    const TypeQuelconque::Grandeur& a = *q.Const_Grandeur_pointee();
    const TypeQuelconque::Grandeur& b = *relu.Const_Grandeur_pointee();
    // Asserted first, because comparing components of two different kinds would mean nothing.
    ASSERT_EQ(b.Type_enumGrandeurParticuliere(), a.Type_enumGrandeurParticuliere());
    // The neutral value has no components to compare, so the checks on its head are enough.
    if (a.Type_enumGrandeurParticuliere() != RIEN_TYPE_QUELCONQUE_PARTICULIER)
    {
      ASSERT_EQ(b.NbMaxiNumeroOrdre(), a.NbMaxiNumeroOrdre());
      for (int n = 1; n <= a.NbMaxiNumeroOrdre(); ++n)
        EXPECT_EQ(b.GrandeurNumOrdre(n), a.GrandeurNumOrdre(n)) << n;
    }
    std::string mot;
    is >> mot;
    EXPECT_EQ(mot, "fin");
    std::ostringstream encore;  // names, indices and sizes come back too
    relu.Ecriture_avec_creation(encore);
    // Comparing the text a second time catches what component numbers do not show, such as the
    // name and index of the named real.
    EXPECT_EQ(encore.str(), os.str());
  }
}

TEST(TypeQuelconque, RestartFormRefusesAValueWithoutCreationTextOrOfAnotherKind)
{
  // This kind cannot be recreated from text: writing stops here, just as the factory stops for its
  // code.
  const Tableau_Grandeur_quelconque mixte(Grandeur_scalaire_double(1.), 2);
  std::ostringstream os;
  KV_EXPECT_STOP(EcritureGrandeurPourLectureAvecCreation(os, mixte),
                 "\nErreur : pas de texte de creation pour une grandeur de type PARTICULIER_TABLEAU_QUELCONQUE");
  // a record whose value does not fit the identifier's kind: a scalar's head, a tensor
  std::ostringstream tete;
  TypeQuelconque(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_double(1.)).Ecriture_avec_creation(tete);
  std::string texte = tete.str();
  // Cuts the scalar's head before its kind and appends the tensor kind, so the identifier no
  // longer fits the value.
  texte = texte.substr(0, texte.find("PARTICULIER_SCALAIRE_DOUBLE")) + "PARTICULIER_TENSEURHH ";
  std::ostringstream tenseur;
  EcritureGrandeurPourLectureAvecCreation(tenseur, Grandeur_TenseurHH(Tenseur2HH(1., 2., 3.)));
  // The tensor text itself is well formed; the refusal comes from comparing its kind with the one
  // the identifier expects.
  std::istringstream faux(texte + tenseur.str());
  TypeQuelconque q;
  KV_EXPECT_STOP(q.Lecture_avec_creation(faux), " n'est pas identique au type quelconque transmis !! ");
}

// Restart fuzz input: a scalar table announcing 666,666,662 entries and holding none. The
// table is sized as its entries are read: the first missing one stops the reading.
TEST(TypeQuelconque, HugeScalarTableCountStopsOnTheFirstMissingEntry)
{
  std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/bi_typequelconque_tableau_scalaires");
  // An unopened file would also make the reading fail, so it is ruled out first.
  ASSERT_TRUE(f.is_open());
  TypeQuelconque q(NUM_NOEUD, NU_DDL, Grandeur_scalaire_entier(3.));
  // The expected message comes from the scalar reader missing its d= keyword, which shows that
  // reading reached the entries before stopping.
  KV_EXPECT_STOP(q.Lecture_avec_creation(f),
                 "\n erreur en lecteur, on attendait le mot cle: d= \n operator >> (istream & ent, Grandeur_scalaire_double & a)");
  // the value held before is kept (and the half-read one released: no leak)
  EXPECT_EQ(q.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere(), PARTICULIER_SCALAIRE_ENTIER);
  EXPECT_EQ(q.GrandeurNumOrdre(1), 3.);
}

// Vector texts with a damaged size: refused before anything is sized from it.
TEST(Grandeur_Vecteur, CreationTextWithADamagedSizeIsRefused)
{
  struct Cas { const char* texte; const char* attendu; };
  // The first text announces two billion components and gives one, so reading stops at component
  // 2. In the second the vector is complete, but its own size 2 contradicts the 3 announced before
  // it.
  const Cas cas[] = {
      {" Grandeur_Vecteur= 2000000000 Vecteur  taille= 2000000000 1 ",
       "\n erreur en lecture d'un Vecteur de taille 2000000000, la composante 2 manque "},
      {" Grandeur_Vecteur= 3 Vecteur  taille= 2 1 2 ",
       "\n erreur en lecture, la taille lue 3 est differente de celle du vecteur 2\n Grandeur_Vecteur::Grandeur_Vecteur(istream & ent)"},
  };
  for (const Cas& c : cas)
  {
    std::istringstream is(c.texte);
    KV_EXPECT_STOP(NevezGrandeurParticuliereEnLecture(PARTICULIER_VECTEUR, is), c.attendu);
  }
}

TEST(TypeQuelconque, HeaderLineOfAColumnGroup)
{
  const TypeQuelconque tq(CONTRAINTE_COURANTE, NU_DDL, Grandeur_TenseurHH(Tenseur2HH(1., 2., 3.)));
  std::ostringstream os;
  tq.Ecriture_entete_grandeur(os);
  // The trailing 3 is the number of components of a symmetric 2D tensor, hence the number of
  // columns in the group.
  EXPECT_NE(os.str().find(" TYPE_SIMPLE TENSEURHH  3 "), std::string::npos) << os.str();
}

TEST(TypeQuelconque, DefaultValueWritesOnlyTheHead)
{
  const TypeQuelconque d;
  std::ostringstream os;
  // Two outputs are watched: os receives the head, while the message about the missing value goes
  // to standard output.
  const std::string sortie = kvtest::CaptureCout([&] { os << d; });
  EXPECT_NE(sortie.find("\n ostream & operator << (.."), std::string::npos);
  const std::string texte = os.str();
  const std::string fin = "RIEN_TYPE_QUELCONQUE_PARTICULIER  ";
  // Guards the subtraction below: sizes are unsigned, so a shorter text would wrap to a huge
  // position and substr would throw.
  ASSERT_GE(texte.size(), fin.size());
  EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
  // Starts at 1 so that a 0 afterwards can come only from the call.
  double x = 1.;
  const std::string avert = kvtest::CaptureCout([&] { x = d.GrandeurNumOrdre(1); });
  EXPECT_EQ(x, 0.);
  EXPECT_NE(avert.find("\n GrandeurNumOrdre(.."), std::string::npos);
}

TEST(NevezGrandeur, CodeOneReadsNothingAndCodesWithoutReaderStop)
{
  std::istringstream is("reste");
  // The neutral kind has no text, so the stream must stay untouched and the next word must still
  // be readable.
  TypeQuelconque::Grandeur* g = NevezGrandeurParticuliereEnLecture(RIEN_TYPE_QUELCONQUE_PARTICULIER, is);
  EXPECT_EQ(g->Type_enumGrandeurParticuliere(), RIEN_TYPE_QUELCONQUE_PARTICULIER);
  delete g;
  std::string mot;
  is >> mot;
  EXPECT_EQ(mot, "reste");
  for (EnuTypeQuelParticulier code :
       {PARTICULIER_BASE_B, PARTICULIER_TABLEAU_BASE_B, PARTICULIER_TABLEAU_QUELCONQUE,
        PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER})
  {
    // Nothing to read, and the expected message names the code, so the stop is due to the code and
    // not to faulty text.
    std::istringstream vide("");
    KV_EXPECT_STOP(delete NevezGrandeurParticuliereEnLecture(code, vide),
                   "\nErreur : valeur incorrecte du type EnuTypeQuelParticulier " + NomTypeQuelParticulier(code));
  }
}

TEST(NevezGrandeur, WrongCreationTextStops)
{
  // The text is complete, but for a BB tensor while the code asks for HH: the leading keyword is
  // checked against the code.
  std::istringstream is(" Grandeur_TenseurBB= dim= 2 Tenseur2BB 1 2 3 ");
  KV_EXPECT_STOP(delete NevezGrandeurParticuliereEnLecture(PARTICULIER_TENSEURHH, is),
                 "\n erreur en lecteur, on attendait le mot cle: Grandeur_TenseurHH= ");
  // Here the class keyword is right and the dimension keyword is missing, so reading stops one
  // step later.
  std::istringstream sans_dim(" Grandeur_TenseurHH= 2 Tenseur2HH 1 2 3 ");
  KV_EXPECT_STOP(delete NevezGrandeurParticuliereEnLecture(PARTICULIER_TENSEURHH, sans_dim),
                 "\n erreur en lecteur, on attendait le mot cle: dim= ");
}

}  // namespace
