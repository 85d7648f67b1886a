// Tchamwa calculation: parameters of the command file and their refusals, restart block
// (a block of another type keeps the command file's values), factory and copy, variable
// factor of the moderated variants, refusal of contact by those variants, XML schema, the
// step proposed by the contact.

#include <algorithm>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SousTypesVides.h"
#include "algorithms/explicit/AlgoriTchamwa.h"
#include "conditions/LesCondLim.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
// Opens the members the tests look at.
class TchamwaOuvert : public AlgoriTchamwa
{
 public:
  using AlgoriTchamwa::AlgoriTchamwa;
  using AlgoriTchamwa::acceleration_t;
  using AlgoriTchamwa::coef_X_Gt;
  using AlgoriTchamwa::Correction_pade;
  using AlgoriTchamwa::vitesse_t;
  using AlgoriTchamwa::vitesse_tdt;
  using AlgoriTchamwa::X_t;
  using AlgoriTchamwa::X_tdt;
  using AlgoriTchamwa::deltat;
  using AlgoriTchamwa::deltat_critique;
  using AlgoriTchamwa::deltat_critique_repris;
  using AlgoriTchamwa::deltat_repris;
  using AlgoriTchamwa::dt2_X_Gt;
  using AlgoriTchamwa::dt_V_Gt;
  using AlgoriTchamwa::degre_deno_;
  using AlgoriTchamwa::degre_num_;
  using AlgoriTchamwa::n_;
  using AlgoriTchamwa::nom_CGamma_pourVarPhi;
  using AlgoriTchamwa::pa;
  using AlgoriTchamwa::type4_inc_deb_;
  using AlgoriTchamwa::type4_inc_deplace_;
  using AlgoriTchamwa::valmax_;
  using AlgoriTchamwa::valmin_;
};

// Fixture that writes a command file and a mesh, lets the reader of c consume them, then builds
// the algorithm from that same reader. Tests that expect normal reading call Construit. Those that
// expect a stop, or go through the factory, call Prepare alone and build the object themselves.
// Each Construit replaces algo, so values needed from the previous object must be copied
// beforehand.
class Tchamwa : public ::testing::Test
{
 protected:
  // Declared before algo, hence destroyed after it: the algorithm is built from the reader that c
  // holds.
  Calcul c;
  std::unique_ptr<TchamwaOuvert> algo;
  // Text printed while the algorithm and its control section were read, kept so that a failed
  // assertion can show it.
  std::string sortie;
  // The command file: the type record, then texte, then the control sections; the mesh
  // (cube.kor) a bar of one hexahedron unless given.
  void Prepare(const std::string& texte, const std::string& controle = "", const std::string& maillage = "")
  {
    // The command file below names cube.kor, so the mesh has to be on disk before the reading
    // starts.
    RepertoireTemporaire::Ecrire("cube.kor", maillage.empty() ? Barre("cube", 1, 0.) : maillage);
    // texte sits between the type record and the word controle, so an empty texte stands for a
    // command file without a parameter block.
    c.Prepare("< cube.kor\ndynamique_explicite_tchamwa\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    // The mesh comes first in the command file and must be consumed before the constructor of the
    // algorithm reads its own block from the same reader. The printed text is dropped.
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte, const std::string& controle = "", const std::string& maillage = "")
  {
    Prepare(texte, controle, maillage);
    // Both readings advance the same reader, in the order of the command file: the constructor
    // takes the parameter block, then Lecture_paraAlgoControle takes the control section. Swapping
    // them would make each one meet the other's keywords.
    sortie = kvtest::CaptureCout([&] {
      algo = std::make_unique<TchamwaOuvert>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
};

// ------------------------------------------------------------------ command file

TEST_F(Tchamwa, ParametresLus)
{
  struct Cas
  {
    // Text placed after the type record; the other fields are the values expected once it is read.
    const char* bloc;
    double phi;
    int type;
    const char* courbe;
    int n;
    double valmin, valmax;
  };
  // The first row has no block and so fixes the defaults: phi 1.01, type 1, no curve, n_ 0, bounds
  // 0 and 1.e16. The later rows change only what they spell out. The second row gives the type
  // without phi, the third phi without the type, so either one can be left out.
  const Cas cas[] = {
      {"", 1.01, 1, "", 0, 0., 1.e16},
      {"PARA_TYPE_DE_CALCUL\n typeCalEqui= 1", 1.01, 1, "", 0, 0., 1.e16},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.05", 1.05, 1, "", 0, 0., 1.e16},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.03  typeCalEqui= 2  CGamma_pourVarPhi= fonc", 1.03, 2, "fonc", 0, 0., 1.e16},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.03  typeCalEqui= 2  CGamma_pourVarPhi= fonc n_= 4  valmin_= 1.e1 valmax_= 1.e3",
       1.03, 2, "fonc", 4, 10., 1000.},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.02  typeCalEqui= 3 degre_num_ 1 degre_deno_ 2", 1.02, 3, "", 0, 0., 1.e16},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.02  typeCalEqui= 4 CGamma_pourVarPhi= g type4_inc_deb_ 2 type4_inc_deplace_ 3",
       1.02, 4, "g", 0, 0., 1.e16},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    EXPECT_DOUBLE_EQ(algo->Phi(), k.phi) << k.bloc;
    // coef_X_Gt is derived from phi and must follow it: phi= 1.05 gives 0.55, the default 1.01
    // gives 0.51.
    EXPECT_DOUBLE_EQ(algo->coef_X_Gt, k.phi - 0.5) << k.bloc;
    EXPECT_EQ(algo->TypeCalEqui(), k.type) << k.bloc;
    EXPECT_EQ(algo->nom_CGamma_pourVarPhi, k.courbe) << k.bloc;
    EXPECT_EQ(algo->n_, k.n) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->valmin_, k.valmin) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->valmax_, k.valmax) << k.bloc;
    // the control section was read after the block
    EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos) << k.bloc;
  }
  // The table above does not compare the degrees; here both are checked, with the pair 1 - 1.
  Construit("PARA_TYPE_DE_CALCUL\n phi= 1.02  typeCalEqui= 3 degre_num_ 1 degre_deno_ 1");
  EXPECT_EQ(algo->degre_num_, 1);
  EXPECT_EQ(algo->degre_deno_, 1);
  // For type 4 the curve name is optional: the reading goes straight from the type to
  // type4_inc_deb_ and the name stays empty.
  Construit("PARA_TYPE_DE_CALCUL\n phi= 1.  typeCalEqui= 4 type4_inc_deb_ 2 type4_inc_deplace_ 3");
  EXPECT_DOUBLE_EQ(algo->type4_inc_deb_, 2.);
  EXPECT_DOUBLE_EQ(algo->type4_inc_deplace_, 3.);
  EXPECT_TRUE(algo->nom_CGamma_pourVarPhi.empty());
}

TEST_F(Tchamwa, ParametresRefuses)
{
  struct Cas
  {
    const char* bloc;
    // Part of the printed text that must be found; the whole output is not compared.
    const char* message;
  };
  // Each row is right up to its fault, so that the reading reaches the check concerned. The first
  // two rows also carry the expected keyword further along the line, which shows that it must
  // stand in its place and not merely be present. Both ends of the type range are tried from
  // outside, with 0 and 5.
  const Cas cas[] = {
      {"phi 1.01 phi=", "\n on attendait le mot : phi= , au lieu de phi"},
      {"phi= 1.01 type typeCalEqui= 1", "\n on attendait le mot : typeCalEqui= , au lieu de type"},
      {"typeCalEqui= 5", "\n on attendait une valeur comprise entre 1 et 4 au lieu de: 5"},
      {"typeCalEqui= 0", "\n on attendait une valeur comprise entre 1 et 4 au lieu de: 0"},
      {"typeCalEqui= 2 courbe= f", "\n on attendait le mot : CGamma_pourVarPhi= , au lieu de courbe="},
      {"typeCalEqui= 2 CGamma_pourVarPhi= f n= 3 n_= 3", "\n on attendait le mot : n_= , au lieu de n="},
      {"typeCalEqui= 2 CGamma_pourVarPhi= f n_= 3 valmin= 1 valmax_= 2",
       "\n on attendait les mots : valmin_= et valmax_=, au lieu de valmin= 1"},
      {"typeCalEqui= 2 CGamma_pourVarPhi= f n_= 3 valmin_= -1 valmax_= 2",
       "\n alors que l'on a lue valmax= 2 valmin= -1"},
      {"typeCalEqui= 3 degre_num_ 1 degre_deno_ 3", "seul les degres de pade 1 - 1 ou 1 - 2 sont actuellement implante"},
      {"typeCalEqui= 3 degre_num_ 2 degre_deno_ 1", "seul les degres de pade 1 - 1 ou 1 - 2 sont actuellement implante"},
      {"typeCalEqui= 3 degre_nu 1", "\n erreur en lecture du mot cle degre_num_ on a lu  degre_nu"},
      {"typeCalEqui= 4 type4_inc_deb_ 1 deplace 2", "\n erreur en lecture du mot cle type4_inc_deplace_ on a lu  deplace"},
  };
  for (const Cas& k : cas)
  {
    // Prepare and not Construit: the stop happens inside the constructor, which must therefore run
    // under ExecuteJusquArret below.
    Prepare(std::string("PARA_TYPE_DE_CALCUL\n ") + k.bloc);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { TchamwaOuvert a(true, kSansSousType, kSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << k.bloc;
    EXPECT_NE(r.sortie.find(k.message), std::string::npos) << k.bloc << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find("AlgoriTchamwa::lecture_Parametres"), std::string::npos) << k.bloc;
  }
}

// ------------------------------------------------------------------ restart block

TEST_F(Tchamwa, BlocDeReprise)
{
  struct Cas
  {
    const char* bloc;
    // Exact text of the block, spaces included. The curve keyword has no equals sign here, unlike
    // in the command file, and the Pade degrees of variant 3 are not part of the block.
    const char* ecrit;
  };
  const Cas cas[] = {
      {"PARA_TYPE_DE_CALCUL\n phi= 1.05", " phi= 1.05 typeCalEqui= 1 "},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.03  typeCalEqui= 2  CGamma_pourVarPhi= fonc",
       " phi= 1.03 typeCalEqui= 2  CGamma_pourVarPhi fonc"},
      // variant 4 carries its curve as variant 2 does
      {"PARA_TYPE_DE_CALCUL\n phi= 1.02  typeCalEqui= 4 CGamma_pourVarPhi= g type4_inc_deb_ 0 type4_inc_deplace_ 0",
       " phi= 1.02 typeCalEqui= 4  CGamma_pourVarPhi g"},
      {"PARA_TYPE_DE_CALCUL\n phi= 1.  typeCalEqui= 3 degre_num_ 1 degre_deno_ 2", " phi= 1 typeCalEqui= 3 "},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    std::ostringstream sort;
    algo->Ecrit_Base_info_Parametre(sort, 1);
    EXPECT_EQ(sort.str(), k.ecrit) << k.bloc;
    // With 3 as second argument nothing is written, whereas 1 gives the parameters and 2, in the
    // next test, the time steps.
    std::ostringstream rien;
    algo->Ecrit_Base_info_Parametre(rien, 3);
    EXPECT_TRUE(rien.str().empty());
    // Copied now because the Construit below destroys this algorithm.
    const double phi = algo->Phi();
    const int type = algo->TypeCalEqui();
    const std::string courbe = algo->nom_CGamma_pourVarPhi;

    // The new algorithm starts from the defaults, phi 1.01 and type 1, so the values of the row
    // can only come from the block read next.
    Construit("");
    std::istringstream ent(sort.str());
    algo->Lecture_Base_info_Parametre(ent, 1, true);
    EXPECT_DOUBLE_EQ(algo->Phi(), phi) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->coef_X_Gt, phi - 0.5) << k.bloc;
    EXPECT_EQ(algo->TypeCalEqui(), type) << k.bloc;
    EXPECT_EQ(algo->nom_CGamma_pourVarPhi, courbe) << k.bloc;
  }
}

// The record of an increment carries the step in use and the last critical step.
TEST_F(Tchamwa, PasDeTempsDansLesIncrements)
{
  Construit("");
  // Two different values, so that an exchange of the two steps on writing or reading would show.
  algo->deltat = 1.5e-06;
  algo->deltat_critique = 2.25e-06;
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 2);
  EXPECT_EQ(sort.str(), " deltat_en_cours= 1.5e-06 deltat_critique= 2.25e-06 ");
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 2, true);
  // The steps read back land in the _repris members, which are the ones to look at after a
  // restart.
  EXPECT_DOUBLE_EQ(algo->deltat_repris, 1.5e-06);
  EXPECT_DOUBLE_EQ(algo->deltat_critique_repris, 2.25e-06);
  // a record of another type gives no step
  std::istringstream vide;
  // The previous read left both values non-zero, so the zeros prove that this call resets them.
  // Nothing is taken from the stream, which is empty.
  algo->Lecture_Base_info_Parametre(vide, 2, false);
  EXPECT_EQ(algo->deltat_repris, 0.);
  EXPECT_EQ(algo->deltat_critique_repris, 0.);
  // In order: a wrong keyword, a step of zero, a negative critical step, and a record cut before
  // the critical step. All four end in the same message.
  for (const char* faute : {" deltat= 1.5e-06 deltat_critique= 2e-06 ", " deltat_en_cours= 0 deltat_critique= 2e-06 ",
                            " deltat_en_cours= 1e-06 deltat_critique= -1 ", " deltat_en_cours= 1e-06 "})
  {
    std::istringstream mauvais(faute);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 2, true); });
    EXPECT_TRUE(r.arrete) << faute;
    EXPECT_NE(r.sortie.find("\n erreur en lecture du pas de temps de l'algorithme explicite: tchamwa"), std::string::npos)
        << r.sortie;
  }
}

TEST_F(Tchamwa, RepriseDUnAutreTypeGardeLesValeursLues)
{
  Construit("PARA_TYPE_DE_CALCUL\n phi= 1.04  typeCalEqui= 2  CGamma_pourVarPhi= fonc n_= 3 valmin_= 1 valmax_= 5");
  std::istringstream vide;
  // With false as last argument the parameter record leaves everything as read from the command
  // file, whereas the increment record of the previous test resets its steps to zero. The stream
  // is empty, so an attempt to read the block would find no keyword.
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_DOUBLE_EQ(algo->Phi(), 1.04);
  EXPECT_DOUBLE_EQ(algo->coef_X_Gt, 0.54);
  EXPECT_EQ(algo->TypeCalEqui(), 2);
  EXPECT_EQ(algo->nom_CGamma_pourVarPhi, "fonc");
  EXPECT_EQ(algo->n_, 3);
}

TEST_F(Tchamwa, BlocDeRepriseRefuse)
{
  Construit("");
  // The type obeys the same range, 1 to 4, as in the command file. The last row uses the command
  // file's spelling of the curve keyword, with its equals sign, which the restart block refuses.
  const std::pair<const char*, const char*> fautes[] = {
      {" ph= 1.01 typeCalEqui= 1 ", "\n on attendait le mot : phi= , au lieu de ph="},
      {" phi= 1.01 type= 1 ", "\n on attendait le mot : typeCalEqui= , au lieu de type="},
      {" phi= 1.01 typeCalEqui= 7 ", "\n on attendait une valeur comprise entre 1 et 4 au lieu de: 7"},
      {" phi= 1.01 typeCalEqui= 2  CGamma_pourVarPhi= f", " on attendait CGamma_pourVarPhi et on a lue CGamma_pourVarPhi="},
  };
  for (const auto& f : fautes)
  {
    std::istringstream mauvais(f.first);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
    EXPECT_TRUE(r.arrete) << f.first;
    EXPECT_NE(r.sortie.find(f.second), std::string::npos) << r.sortie;
  }
}

// ------------------------------------------------------------------ factory, copy, schema

TEST_F(Tchamwa, FabriqueEtCopie)
{
  Prepare("PARA_TYPE_DE_CALCUL\n phi= 1.02  typeCalEqui= 3 degre_num_ 1 degre_deno_ 2");
  std::unique_ptr<Algori> a;
  // The factory reads the parameter block from the reader just as the constructor does, so Prepare
  // must have left it there unread.
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_explicite_tchamwa, true, kSansSousType, kSansFlag, *c.lec)); });
  // An assertion that ends the test, because the static_casts further down rely on this type.
  ASSERT_NE(dynamic_cast<AlgoriTchamwa*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  EXPECT_EQ(s1.str(), s2.str());
  // the copy's phi is its own entry
  std::istringstream ent(" phi= 1.2 typeCalEqui= 1 ");
  // Reading a block into the copy changes only the copy: its phi goes from 1.02 to 1.2 while the
  // original stays at 1.02. A phi shared between the two objects would fail the last check.
  copie->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_DOUBLE_EQ(static_cast<AlgoriTchamwa*>(copie.get())->Phi(), 1.2);
  EXPECT_DOUBLE_EQ(static_cast<AlgoriTchamwa*>(a.get())->Phi(), 1.02);
}

TEST_F(Tchamwa, SchemaXML)
{
  Construit("");
  {
    // The inner scope closes the stream, so the text is flushed to disk before Lire opens the
    // file.
    std::ofstream sort("schema.xsd");
    algo->SchemaXML_Algori(sort, XML_TYPE_GLOBAUX);
    // This second call must add nothing; the count of line ends below would otherwise exceed 19.
    algo->SchemaXML_Algori(sort, XML_ACTION_INTERACTIVE);
  }
  const std::string texte = RepertoireTemporaire::Lire("schema.xsd");
  // Position 0 means that nothing precedes the heading, which itself begins with a line end.
  EXPECT_EQ(texte.find("\n <!--  ********** algorithme dynamique explicite de Tchamwa ********************  -->"),
            0u);
  for (const char* nom : {"\"INIT\"", "\"EXECUTION\"", "\"FIN_ALGO_EXPLI\""})
    EXPECT_NE(texte.find(std::string("\n<xs:complexType name=") + nom + " >"), std::string::npos) << nom;
  // One line end for the heading and six for each of the three types, 19 in all.
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 1 + 3 * 6);
}

// ------------------------------------------------------------------ variable factor

TEST(TchamwaPhiVariable, PhiModifie)
{
  struct Cas
  {
    int n;
    double v, valmin, valmax, attendu;
  };
  const double phi = 1.05;
  // With n at 0 the factor stays phi. Otherwise it is phi up to valmin, 1 from valmax on, and
  // linear between: 505 lies (505 - 10) / 990 = 0.5 of the way, which gives 1.025. When the bounds
  // are equal, reaching them gives 1. In the last row the factor drops by only 5e-14, still more
  // than the tolerance of 1e-14.
  const Cas cas[] = {
      {0, 500., 10., 1000., phi},                             // no mean
      {3, 5., 10., 1000., phi},                               // below valmin
      {3, 10., 10., 1000., phi},                              // at valmin
      {3, 1000., 10., 1000., 1.},                             // at valmax
      {3, 2000., 10., 1000., 1.},                             // above
      {3, 505., 10., 1000., 1. + 0.5 * (phi - 1.)},           // half-way
      {3, 7., 7., 7., 1.},                                    // equal bounds, no division
      {3, 6.9, 7., 7., phi},
      {3, 1.e4, 0., 1.e16, phi - (phi - 1.) * 1.e4 / 1.e16},  // default bounds
  };
  for (const Cas& k : cas)
    EXPECT_NEAR(AlgoriTchamwa::Phi_modifie(phi, k.n, k.v, k.valmin, k.valmax), k.attendu, 1e-14)
        << k.n << " " << k.v << " " << k.valmin << " " << k.valmax;
}

// The Pade correction of variant 3, degrees 1-1: X(t+dt) = (X + a dt) / (1 + b dt) with
// a = V - G X / (2 V), b = -G / (2 V), its velocity the derivative in dt; a null velocity or
// a null denominator keeps the values of the plain scheme.
TEST_F(Tchamwa, CorrectionDePade)
{
  Construit("PARA_TYPE_DE_CALCUL\n phi= 1.  typeCalEqui= 3 degre_num_ 1 degre_deno_ 1");
  struct Cas
  {
    double X, V, G;
    bool corrige;
  };
  const double dt = 0.1;
  // First row worked out: a = 0.5 and b = -0.5, so the numerator is 1.05 and the denominator 0.95,
  // giving a position of about 1.10526 and a velocity of 1 / 0.9025, about 1.10803. In the last
  // row G is 20, so b = -10 and 1 + b dt vanishes. The second row has a negative velocity, which
  // is corrected like a positive one.
  const Cas cas[] = {
      {1., 1., 1., true},
      {2., -0.5, 3., true},
      {1., 0., 1., false},          // no velocity
      {1., 1., 2. / dt, false},     // 1 + b dt = 0
  };
  const int n = static_cast<int>(sizeof(cas) / sizeof(cas[0]));
  // The correction works component by component, each row of the table being one degree of
  // freedom, so the five vectors need the same size.
  for (Vecteur* v : {&algo->X_t, &algo->vitesse_t, &algo->acceleration_t, &algo->X_tdt, &algo->vitesse_tdt})
    v->Change_taille(n);
  // Vecteur is indexed from 1 and the table from 0, hence cas[i - 1].
  for (int i = 1; i <= n; ++i)
  {
    algo->X_t(i) = cas[i - 1].X;
    algo->vitesse_t(i) = cas[i - 1].V;
    algo->acceleration_t(i) = cas[i - 1].G;
    // Marker values that no corrected row produces: finding them unchanged afterwards proves that
    // the component was skipped.
    algo->X_tdt(i) = -7.;  // the values of the plain scheme
    algo->vitesse_tdt(i) = -8.;
  }
  // The step is set by hand because Correction_pade is called directly, without the step
  // management that would otherwise provide it.
  algo->deltat = dt;
  algo->Correction_pade();
  for (int i = 1; i <= n; ++i)
  {
    const Cas& k = cas[i - 1];
    if (!k.corrige)
    {
      EXPECT_EQ(algo->X_tdt(i), -7.) << i;
      EXPECT_EQ(algo->vitesse_tdt(i), -8.) << i;
      continue;
    }
    const double a = k.V - k.G * k.X / (2. * k.V), b = -k.G / (2. * k.V);
    const double den = 1. + b * dt, num = k.X + a * dt;
    EXPECT_NEAR(algo->X_tdt(i), num / den, 1e-14) << i;
    // Quotient rule applied to num / den, whose derivatives in dt are a and b.
    EXPECT_NEAR(algo->vitesse_tdt(i), (a * den - b * num) / (den * den), 1e-13) << i;
  }
}

TEST_F(Tchamwa, VariantesAPhiVariableRefusentLeContact)
{
  Construit("PARA_TYPE_DE_CALCUL\n phi= 1.01  typeCalEqui= 2  CGamma_pourVarPhi= fonc",
            "DELTAt 1.\npara_contact\n CONTACT_TYPE 1\n");
  // Precondition of the test: unless the control section really switched contact on, the calls
  // below would have nothing to refuse.
  ASSERT_EQ(algo->pa.ContactType(), 1) << sortie;
  LesCondLim condlim;
  // Both variants are called on the same object, read with typeCalEqui= 2: the refusal and the
  // number it prints depend on the method called, not on the type read.
  for (int variante : {2, 4})
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      // Most arguments are null, so the refusal has to come before the calculation uses them. The
      // mesh, the references and the limit conditions are real objects.
      if (variante == 2)
        algo->Calcul_Equilibre2(nullptr, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &condlim, nullptr, nullptr);
      else
        algo->Calcul_Equilibre4(nullptr, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &condlim, nullptr, nullptr);
    });
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find("l'algorithme de Tchamwa avec typeCalEqui= " + std::to_string(variante) +
                            " ne traite ni le contact ni les conditions lineaires, or on a: CONTACT_TYPE 1"),
              std::string::npos)
        << r.sortie;
    EXPECT_NE(r.sortie.find("AlgoriTchamwa::Calcul_Equilibre" + std::to_string(variante)), std::string::npos);
  }
}

// ------------------------------------------------------------------ step proposed by the contact

// A mesh without elements: no stability limit, so only the proposal moves the step.
TEST_F(Tchamwa, PasProposeParLeContact)
{
  Construit("PARA_TYPE_DE_CALCUL\n phi= 1.01", "DELTAt 1.e-3\nDELTAtMINI 1.e-6",
            "nom_maillage point\nnoeuds\n1 NOEUDS\n1 0 0 0\nelements\n0 ELEMENTS\n");
  LesMaillages* mails = c.mails.get();
  const double coef_X_Gt = algo->coef_X_Gt;
  struct Cas
  {
    // A proposal of 0 counts as none, and one equal to or above the current 1.e-3 leaves the step
    // alone. Only a smaller one is taken, down to and including the minimum of 1.e-6.
    double propose, pas;  // the proposal, the step it leaves
    bool change;
  } cas[] = {{0., 1.e-3, false}, {2.e-3, 1.e-3, false}, {1.e-3, 1.e-3, false}, {4.e-4, 4.e-4, true},
             {1.e-6, 1.e-6, true}};
  for (const Cas& k : cas)
  {
    bool change = false;
    kvtest::CaptureCout([&] {
      // An accepted proposal also lowers the step held by pa, so each row must restore 1.e-3
      // before starting again.
      algo->pa.Modif_Deltat(1.e-3);
      // Starting call, with no proposal, which sets up the step; the next call carries the
      // proposal, and its return value tells whether the step changed.
      algo->Gestion_pas_de_temps(true, mails, 1, 0.);
      change = algo->Gestion_pas_de_temps(false, mails, 3, k.propose);
    });
    EXPECT_EQ(change, k.change) << k.propose;
    EXPECT_EQ(algo->deltat, k.pas) << k.propose;
    EXPECT_EQ(algo->pa.Deltat(), k.pas) << k.propose;
    // the coefficients of the scheme follow the step
    EXPECT_EQ(algo->dt_V_Gt, k.pas) << k.propose;
    // For the step 4.e-4 this is 1.6e-7 * 0.51 = 8.16e-8. A coefficient left over from the old
    // step would give 5.1e-7.
    EXPECT_DOUBLE_EQ(algo->dt2_X_Gt, k.pas * k.pas * coef_X_Gt) << k.propose;
  }
  // under the smallest step allowed the calculation stops
  kvtest::CaptureCout([&] {
    // The last row left the step at 1.e-6, so it is restored here too. This part runs outside
    // ExecuteJusquArret, so that the stop can only come from the proposal below.
    algo->pa.Modif_Deltat(1.e-3);
    algo->Gestion_pas_de_temps(true, mails, 1, 0.);
  });
  // 5.e-7 is smaller than the current step, so it would be taken, but it lies under DELTAtMINI.
  // The calculation stops rather than raising the step to the minimum.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { algo->Gestion_pas_de_temps(false, mails, 3, 5.e-7); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("modification du pas de temps  impossible, le nouveau pas de temps calcule est plus petit "
                          "que le pas de temps mini limite: 1e-06"),
            std::string::npos)
      << r.sortie;
}
}  // namespace
