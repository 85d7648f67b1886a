#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "enums/Ddl_etendu.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/NevezGrandeur.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace {

Mat_pleine Diagonale(double a, double b)
{
  Mat_pleine m(2, 2, 0.);
  m(1, 1) = a;
  m(2, 2) = b;
  return m;
}

// Every numbered component of two values agrees.
void ExpectMemesComposantes(const TypeQuelconque::Grandeur& a, const TypeQuelconque::Grandeur& b)
{
  ASSERT_EQ(a.Type_enumGrandeurParticuliere(), b.Type_enumGrandeurParticuliere());
  ASSERT_EQ(a.NbMaxiNumeroOrdre(), b.NbMaxiNumeroOrdre());
  for (int n = 1; n <= a.NbMaxiNumeroOrdre(); ++n)
    EXPECT_EQ(a.GrandeurNumOrdre(n), b.GrandeurNumOrdre(n)) << "n = " << n;
}

TEST(Grandeur_Tenseur, NumberingFollowsTheStorageOfEachClass)
{
  struct Cas
  {
    std::function<TypeQuelconque::Grandeur*()> cree;
    int nb;
    std::vector<std::pair<int, double>> valeurs;  // number, expected component
  };
  // components chosen so that (i, j) holds 10 i + j
  const std::vector<Cas> cas = {
      {[] { return new Grandeur_TenseurHH(Tenseur3HH(11., 22., 33., 21., 32., 31.)); }, 6,
       {{1, 11.}, {2, 22.}, {3, 33.}, {4, 21.}, {5, 32.}, {6, 31.}}},
      {[] { return new Grandeur_TenseurBB(Tenseur_ns3BB(11., 12., 13., 21., 22., 23., 31., 32., 33.)); }, 9,
       {{1, 11.}, {2, 12.}, {4, 21.}, {9, 33.}}},
      {[] { return new Grandeur_TenseurBH(Tenseur3BH(11., 12., 13., 21., 22., 23., 31., 32., 33.)); }, 6,
       {{1, 11.}, {6, 23.}, {9, 33.}}},
      {[] { return new Grandeur_TenseurHB(Tenseur2HB(11., 22., 21., 12.)); }, 3, {{3, 21.}, {4, 12.}}},
      {[] { return new Grandeur_TenseurHH(Tenseur2HH(11., 22., 12.)); }, 3, {{1, 11.}, {2, 22.}, {3, 12.}}},
      {[] { return new Grandeur_TenseurHH(Tenseur1HH(11.)); }, 1, {{5, 11.}}},  // any n is (1, 1)
  };
  for (const Cas& c : cas)
  {
    std::unique_ptr<TypeQuelconque::Grandeur> g(c.cree());
    EXPECT_EQ(g->NbMaxiNumeroOrdre(), c.nb);
    for (const auto& v : c.valeurs)
    {
      EXPECT_EQ(g->GrandeurNumOrdre(v.first), v.second) << "n = " << v.first;
      g->Change_GrandeurNumOrdre(v.first, -v.second);
      EXPECT_EQ(g->GrandeurNumOrdre(v.first), -v.second);
    }
  }
  Grandeur_TenseurHH sym(Tenseur3HH(11., 22., 33., 21., 32., 31.));
  KV_EXPECT_STOP(sym.GrandeurNumOrdre(7), "composante inexistante");
}

TEST(Grandeur_Tenseur, RawOutputWritesTheLowerTriangleOrEverything)
{
  std::ostringstream sym, ns, mixte;
  Grandeur_TenseurHH(Tenseur3HH(11., 22., 33., 21., 32., 31.)).Grandeur_brut(sym, 3);
  EXPECT_EQ(sym.str(), " 11  21  22  31  32  33 ");
  Grandeur_TenseurBB(Tenseur_ns3BB(11., 12., 13., 21., 22., 23., 31., 32., 33.)).Grandeur_brut(ns, 3);
  EXPECT_EQ(ns.str(), " 11  12  13  21  22  23  31  32  33 ");
  Grandeur_TenseurBH(Tenseur3BH(11., 12., 13., 21., 22., 23., 31., 32., 33.)).Grandeur_brut(mixte, 3);
  EXPECT_EQ(mixte.str(), " 11  21  22  31  32  33 ");
}

TEST(Grandeur_Tenseur, ChangeOfFrameUsesTheMatricesOfEachVariance)
{
  // beta = diag(2, 3), gamma = diag(5, 7): component (i, j) is multiplied by L_ii R_jj
  const Mat_pleine beta = Diagonale(2., 3.), gamma = Diagonale(5., 7.);
  Grandeur_TenseurHH hh(Tenseur2HH(1., 1., 1.));
  Grandeur_TenseurBB bb(Tenseur2BB(1., 1., 1.));
  Grandeur_TenseurBH bh(Tenseur2BH(1., 1., 1., 1.));
  Grandeur_TenseurHB hb(Tenseur2HB(1., 1., 1., 1.));
  for (TypeQuelconque::Grandeur* g : std::vector<TypeQuelconque::Grandeur*>{&hh, &bb, &bh, &hb})
    g->Change_repere(beta, gamma);
  EXPECT_DOUBLE_EQ(hh.RefConteneurTenseur()(1, 1), 25.);
  EXPECT_DOUBLE_EQ(hh.RefConteneurTenseur()(1, 2), 35.);
  EXPECT_DOUBLE_EQ(hh.RefConteneurTenseur()(2, 2), 49.);
  EXPECT_DOUBLE_EQ(bb.RefConteneurTenseur()(1, 1), 4.);
  EXPECT_DOUBLE_EQ(bb.RefConteneurTenseur()(1, 2), 6.);
  EXPECT_DOUBLE_EQ(bb.RefConteneurTenseur()(2, 2), 9.);
  EXPECT_DOUBLE_EQ(bh.RefConteneurTenseur()(1, 2), 14.);
  EXPECT_DOUBLE_EQ(bh.RefConteneurTenseur()(2, 1), 15.);
  EXPECT_DOUBLE_EQ(hb.RefConteneurTenseur()(1, 2), 15.);
  EXPECT_DOUBLE_EQ(hb.RefConteneurTenseur()(2, 1), 14.);

  // a full rotation keeps the invariants of a symmetric tensor
  Mat_pleine r(2, 2, 0.);
  const double c = 0.6, s = 0.8;
  r(1, 1) = c; r(1, 2) = -s; r(2, 1) = s; r(2, 2) = c;
  Grandeur_TenseurHH t(Tenseur2HH(3., 1., 0.5));
  t.Change_repere(r, r);
  EXPECT_NEAR(t.GrandeurNumOrdre(1) + t.GrandeurNumOrdre(2), 4., 1e-14);
  EXPECT_NEAR(t.GrandeurNumOrdre(1) * t.GrandeurNumOrdre(2) - t.GrandeurNumOrdre(3) * t.GrandeurNumOrdre(3),
              3. - 0.25, 1e-14);

  const Mat_pleine trois(3, 3, 1.);
  KV_EXPECT_STOP(hh.Change_repere(beta, trois), "\nErreur : la nouvelle base doit etre de dimension 2 !\n");
}

TEST(Grandeur_Tenseur, DefaultConstructorWarnsAndHoldsAOneDimensionalZero)
{
  std::unique_ptr<Grandeur_TenseurBB> g;
  const std::string sortie = kvtest::CaptureCout([&] { g.reset(new Grandeur_TenseurBB); });
  EXPECT_NE(sortie.find("\n erreur! ce constructeur ne doit pas etre utilise !!"
                        "\n Grandeur_TenseurBB::Grandeur_TenseurBB()"),
            std::string::npos);
  EXPECT_EQ(g->RefConteneurTenseur().Dimension(), 1);
  EXPECT_EQ(g->GrandeurNumOrdre(1), 0.);
}

TEST(Grandeur_Tenseur, AssignmentAcrossVariancesIsRefused)
{
  Grandeur_TenseurHH hh(Tenseur2HH(1., 1., 1.));
  const Grandeur_TenseurBB bb(Tenseur2BB(1., 1., 1.));
  TypeQuelconque::Grandeur& g = hh;
  KV_EXPECT_STOP(g = bb, "\n erreur a l'affectation: type de l'objet: \n Grandeur_TenseurHH::operator = (..");
  KV_EXPECT_STOP(g += bb, "\n erreur sur le : type de l'objet: \n Grandeur_TenseurHH::operator+= (..");
  const Grandeur_TenseurHH autre(Tenseur2HH(4., 5., 6.));
  g.Affectation_numerique(autre);
  EXPECT_EQ(hh.GrandeurNumOrdre(3), 6.);
}

// Creation texts of every class read back through the factory.
TEST(NevezGrandeur, CreationTextsReadBackIntoEqualValues)
{
  Grandeur_BaseH base(3, 2);
  base.Change_GrandeurNumOrdre(2, 0.1);
  Grandeur_Vecteur vecteur(3);
  vecteur.ConteneurVecteur()(2) = 1. / 3.;
  Grandeur_Vecteur_Nommer nomme("vitesse", 2, nullptr);
  nomme.ConteneurVecteur()(1) = -2.5;
  std::vector<std::unique_ptr<TypeQuelconque::Grandeur>> valeurs;
  valeurs.emplace_back(new Grandeur_TenseurHH(Tenseur3HH(0.1, 2., 3., 4., 5., 6.)));
  valeurs.emplace_back(new Grandeur_TenseurHH(Tenseur_ns3HH(1., 2., 3., 4., 5., 6., 7., 8., 1. / 7.)));
  valeurs.emplace_back(new Grandeur_TenseurBB(Tenseur2BB(1., 2., 3.)));
  valeurs.emplace_back(new Grandeur_TenseurBH(Tenseur3BH(1., 2., 3., 4., 5., 6., 7., 8., 9.)));
  valeurs.emplace_back(new Grandeur_TenseurHB(Tenseur2HB(1., 2., 3., 4.)));
  valeurs.emplace_back(new Grandeur_coordonnee(Coordonnee(1., 2. / 3.)));
  valeurs.emplace_back(vecteur.New_idem_grandeur());
  valeurs.emplace_back(nomme.New_idem_grandeur());
  valeurs.emplace_back(base.New_idem_grandeur());
  valeurs.emplace_back(new Grandeur_scalaire_double(0.1));
  valeurs.emplace_back(new Grandeur_scalaire_entier(-7.));
  valeurs.emplace_back(new Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(SIG11), 0.3), "bord"));
  for (const auto& v : valeurs)
  {
    std::ostringstream os;
    os << " ";  // the text follows other words in a record
    switch (v->Type_enumGrandeurParticuliere())
    {
      case PARTICULIER_TENSEURHH: static_cast<Grandeur_TenseurHH&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_TENSEURBB: static_cast<Grandeur_TenseurBB&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_TENSEURBH: static_cast<Grandeur_TenseurBH&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_TENSEURHB: static_cast<Grandeur_TenseurHB&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_COORDONNEE: static_cast<Grandeur_coordonnee&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_VECTEUR: static_cast<Grandeur_Vecteur&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_VECTEUR_NOMMER:
        static_cast<Grandeur_Vecteur_Nommer&>(*v).EcriturePourLectureAvecCreation(os);
        break;
      case PARTICULIER_BASE_H: static_cast<Grandeur_BaseH&>(*v).EcriturePourLectureAvecCreation(os); break;
      case PARTICULIER_SCALAIRE_DOUBLE:
        static_cast<Grandeur_scalaire_double&>(*v).EcriturePourLectureAvecCreation(os);
        break;
      case PARTICULIER_SCALAIRE_ENTIER:
        static_cast<Grandeur_scalaire_entier&>(*v).EcriturePourLectureAvecCreation(os);
        break;
      case PARTICULIER_DDL_ETENDU: static_cast<Grandeur_Ddl_etendu&>(*v).EcriturePourLectureAvecCreation(os); break;
      default: FAIL();
    }
    os << " fin";
    std::istringstream is(os.str());
    std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(v->Type_enumGrandeurParticuliere(), is));
    SCOPED_TRACE(os.str());
    ExpectMemesComposantes(*relu, *v);
    if (v->Nom_ref() != nullptr)
    {
      EXPECT_EQ(*relu->Nom_ref(), *v->Nom_ref());
    }
    std::string mot;
    is >> mot;
    EXPECT_EQ(mot, "fin");
  }
}

TEST(Grandeur_scalaire, RealsAreWrittenAtTheComputationPrecision)
{
  std::ostringstream os;
  Grandeur_scalaire_double(0.1).Ecriture_grandeur(os);
  EXPECT_EQ(os.str(), " 0.10000000000000001 ");
}

TEST(Grandeur_Ddl_etendu, KeywordTextAndArithmetic)
{
  Grandeur_Ddl_etendu a(Ddl_etendu(Ddl_enum_etendu(SIG11), 1.5), "bord");
  std::ostringstream os;
  os << a;
  EXPECT_EQ(os.str().find(" Grandeur_Ddl_etendu= "), 0u);
  EXPECT_NE(os.str().find(" nom_ref: bord "), std::string::npos);
  Grandeur_Ddl_etendu b;
  std::istringstream is(os.str());
  is >> b;
  EXPECT_EQ(*b.Nom_ref(), "bord");
  EXPECT_EQ(b.GrandeurNumOrdre(1), 1.5);
  b += a;
  EXPECT_EQ(b.GrandeurNumOrdre(1), 3.);
  b.Change_GrandeurNumOrdre(2, 4.);
  EXPECT_EQ(b.GrandeurNumOrdre(1), 0.);
  std::ostringstream brut;
  a.Grandeur_brut(brut, 3);
  EXPECT_EQ(brut.str(), " 1.5 ");
  const Grandeur_Ddl_etendu autre(Ddl_etendu(Ddl_enum_etendu(SIG22), 1.), "x");
  KV_EXPECT_STOP(b += autre, "\n *** erreur d'affectation void operator+= (const Ddl_enum_etendu& c)\n this: ");
}

TEST(Grandeur_coordonnee, NumberingOutsideTheDimension)
{
  Grandeur_coordonnee c(Coordonnee(1., 2., 3.));
  EXPECT_EQ(c.NbMaxiNumeroOrdre(), 3);
  EXPECT_EQ(c.GrandeurNumOrdre(0), 0.);
  EXPECT_EQ(c.GrandeurNumOrdre(4), 0.);
  c.Change_GrandeurNumOrdre(4, 9.);
  EXPECT_EQ(c.GrandeurNumOrdre(3), 3.);
  const Mat_pleine m(3, 3, 0.);
  KV_EXPECT_STOP(c.Change_repere(m, m), "\n **** non implante !!! \n Grandeur_coordonnee::Change_repere(");
  std::ostringstream valeur;
  c.Ecriture_grandeur(valeur);
  EXPECT_EQ(valeur.str().find("Grandeur_coordonnee="), std::string::npos);
}

TEST(Grandeur_Vecteur_Nommer, TheFunctionIsSharedAndKeptOnAssignment)
{
  Fonction_nD* f1 = reinterpret_cast<Fonction_nD*>(0x10);  // never called
  Fonction_nD* f2 = reinterpret_cast<Fonction_nD*>(0x20);
  const Grandeur_Vecteur_Nommer a("a", 2, f1);
  const std::unique_ptr<TypeQuelconque::Grandeur> clone(a.New_idem_grandeur());
  EXPECT_EQ(static_cast<Grandeur_Vecteur_Nommer&>(*clone).Fct(), f1);
  Grandeur_Vecteur_Nommer b("b", 3, f2);
  static_cast<TypeQuelconque::Grandeur&>(b) = a;
  EXPECT_EQ(*b.Nom_ref(), "a");
  EXPECT_EQ(b.Fct(), f2);
  EXPECT_EQ(b.NbMaxiNumeroOrdre(), 2);
  const Grandeur_Vecteur v(2);
  KV_EXPECT_STOP(static_cast<TypeQuelconque::Grandeur&>(b) += v, "\n erreur sur le : type de l'objet: ");
  KV_EXPECT_STOP(b.Change_GrandeurNumOrdre(3, 1.), "\nErreur : composante inexistante !\nVECTEUR::OPERATOR() (int ) \n");
}

TEST(Grandeur_BaseH, NumberingVectorAfterVector)
{
  Grandeur_BaseH b(3, 2);
  EXPECT_EQ(b.NbMaxiNumeroOrdre(), 6);
  b.Change_GrandeurNumOrdre(4, 5.);
  EXPECT_EQ(b.RefConteneurBaseH()(2)(1), 5.);
  EXPECT_EQ(b.GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(b.GrandeurNumOrdre(5), 1.);
  KV_EXPECT_STOP(b.GrandeurNumOrdre(7),
                 "\n erreur d'acces a la grandeur de numero d'ordre 7 seules sont accessibles les grandeurs "
                 "de numeros entre 1 et 6\n Grandeur_BaseH::GrandeurNumOrdre(int num)");
  KV_EXPECT_STOP(b.Change_GrandeurNumOrdre(0, 1.), "\n Grandeur_BaseH::Change_GrandeurNumOrdre(...");
}

TEST(Grandeur_BaseH, ChangeOfFrameUsesGammaOnly)
{
  Grandeur_BaseH b(2, 2);
  const Mat_pleine beta(5, 5, 1.);  // not used, whatever its size
  b.Change_repere(beta, Diagonale(2., 3.));
  EXPECT_EQ(b.GrandeurNumOrdre(1), 2.);
  EXPECT_EQ(b.GrandeurNumOrdre(4), 3.);
  // from a base with more vectors, only as many as the target has
  Grandeur_BaseH petite(2, 1);
  petite.Affectation_numerique(b);
  EXPECT_EQ(petite.NbMaxiNumeroOrdre(), 2);
  EXPECT_EQ(petite.GrandeurNumOrdre(1), 2.);
}

// A name is one word of the creation text: an empty one or one with a blank would be read
// back as another field, so writing it is refused.
TEST(Grandeurs, CreationTextRefusesANameThatIsNotOneWord)
{
  struct Cas
  {
    const char* classe;
    std::function<void(std::ostream&, const std::string&)> ecrire;
  };
  const std::vector<Cas> cas = {
      {"Grandeur_Double_Nommer_indicer",
       [](std::ostream& s, const std::string& n) { Grandeur_Double_Nommer_indicer(n, 1., 2).EcriturePourLectureAvecCreation(s); }},
      {"Grandeur_Ddl_etendu",
       [](std::ostream& s, const std::string& n) {
         Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(SIG11), 1.), n).EcriturePourLectureAvecCreation(s);
       }},
      {"Grandeur_Vecteur_Nommer",
       [](std::ostream& s, const std::string& n) { Grandeur_Vecteur_Nommer(n, 2, nullptr).EcriturePourLectureAvecCreation(s); }},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.classe);
    for (const char* nom : {"", "deux mots"})
    {
      std::ostringstream os;
      KV_EXPECT_STOP(c.ecrire(os, nom), std::string("\n erreur en ecriture, le nom de reference doit etre un seul mot: '") +
                                            nom + "'\n " + c.classe + "::EcriturePourLectureAvecCreation(..");
    }
    std::ostringstream bon;  // one word: written and read back by the factory
    c.ecrire(bon, "nom_1");
    EXPECT_NE(bon.str().find(" nom_1 "), std::string::npos) << bon.str();
  }
}

}  // namespace
